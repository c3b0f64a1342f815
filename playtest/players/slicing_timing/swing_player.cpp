#include <optional>

#include "engine/core/scene.h"
#include "games/slicing_timing/cable_swing/breakable.h"
#include "games/slicing_timing/cable_swing/player_control_hinge.h"
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

constexpr float kLookAhead = 16;
constexpr float kMiddle = 6.5f;
/// How far above or below the nearest enemy block it keeps.
constexpr float kClearance = 3.5f;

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

/// Shoots the cable when it sinks below the height it wants, and lets go when it rises above it: high over enemy
/// blocks on the ground, low under those on the roof. To lose, it wants the height of the nearest enemy block.
class SwingPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<Jovra_PlayerControlHinge> player = FindInScene<Jovra_PlayerControlHinge>();
        while (true) {
            co_await WaitFrames(1);
            const Vector3 at = player->Owner().Position();
            const float goal = Goal(at);
            const float rising = player->r->Velocity().y;
            if (!m_Hand.IsDown() && at.y < goal && rising < 0.5f) {
                co_await m_Hand.Hesitate();
                m_Hand.Down();
                co_await WaitFrames(12);
            } else if (m_Hand.IsDown() && (at.y > goal + 1.5f || !player->CableActive)) {
                co_await m_Hand.Hesitate();
                m_Hand.Up();
            }
        }
    }

    float Goal(Vector3 at) const {
        const std::optional<Vector2> enemies = EnemiesAhead(at);
        if (!enemies) return kMiddle;
        if (WantsToLose()) return (enemies->x + enemies->y) / 2;
        return enemies->y < kMiddle ? enemies->y + kClearance : enemies->x - kClearance - 0.5f;
    }
};

const PlayerFor<SwingPlayer> kPlayer{"cable-swing"};

}
}
