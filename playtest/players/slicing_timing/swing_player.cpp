#include <optional>

#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "games/slicing_timing/cable_swing/breakable.h"
#include "games/slicing_timing/cable_swing/player_control_hinge.h"
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

constexpr float kLookAhead = 16;
constexpr float kSafeLow = 4;
constexpr float kSafeHigh = 7.5f;
/// Seconds of motion it allows for, as a hand is late by up to that.
constexpr float kReaction = 0.1f;
/// Below this a swing would scrape the ground: it waits for the bounce.
constexpr float kLowestShot = 2.5f;

/// The lowest and the highest live enemy block close ahead, if any.
std::optional<Vector2> EnemiesAhead(Vector3 from) {
    std::optional<Vector2> span;
    for (const Ref<Jovra_Breakable>& block : FindAllInScene<Jovra_Breakable>()) {
        if (!block->IsEnemy || block->Destroyed) continue;
        const Vector3 at = block->Owner().Position();
        if (at.z - from.z < -1.5f || at.z - from.z > kLookAhead) continue;
        span = span ? Vector2(std::min(span->x, at.y), std::max(span->y, at.y)) : Vector2(at.y);
    }
    return span;
}

/// Keeps within the band of heights that enemy blocks on the ground and on the roof both leave free: it shoots
/// the cable while falling through the top of the band, and lets go when its flight would carry it above the band.
/// To lose, it aims for the middle of the nearest enemy cluster instead.
class SwingPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<Jovra_PlayerControlHinge> player = FindInScene<Jovra_PlayerControlHinge>();
        const float gravity = -Physics::Gravity().y;
        while (true) {
            co_await WaitFrames(1);
            const Vector3 at = player->Owner().Position();
            const Vector2 band = Band(at);
            const float rising = player->r->Velocity().y;
            const float apex = at.y + (rising > 0 ? rising * rising / (2 * gravity) : 0);
            if (!m_Hand.IsDown() && rising < 0 && at.y + rising * kReaction < band.y && at.y > kLowestShot) {
                co_await m_Hand.Hesitate();
                m_Hand.Down();
                co_await WaitFrames(12);
            } else if (m_Hand.IsDown() &&
                       (!player->CableActive || (rising > 0 && apex + rising * kReaction > band.y + 1))) {
                co_await m_Hand.Hesitate();
                m_Hand.Up();
            }
        }
    }

    /// The least and the greatest height wanted.
    Vector2 Band(Vector3 at) const {
        if (WantsToLose()) {
            if (const std::optional<Vector2> enemies = EnemiesAhead(at)) return Vector2((enemies->x + enemies->y) / 2);
        }
        return {kSafeLow, kSafeHigh};
    }
};

const PlayerFor<SwingPlayer> kPlayer{"cable-swing"};

}
}
