#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/slicing_timing/prototypes/toys.h"
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

constexpr float kResting = 0.05f;

/// Whether sliding from `from` along `direction` would run into the player, which ends the play.
bool MeetsPlayer(Vector3 from, Vector3 direction) {
    const auto hit = Physics::CastRay({from, direction}, 20);
    return hit && hit->Target->Owner().HasTag("Player");
}

/// Presses an arrow key now and then once the block has come to rest, never one that slides it into the player, which
/// would solve the board.
class GridPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<GridMovable> block = FindInScene<GridMovable>();
        constexpr std::pair<Key, Vector3> kArrows[] = {
            {Key::Up, kForward}, {Key::Right, kRight}, {Key::Down, kBack}, {Key::Left, kLeft}};
        while (block) {
            co_await WaitFrames(36);
            if (Length(block->r->Velocity()) > kResting) continue;
            const auto& [key, direction] = kArrows[m_Random.Int(0, 4)];
            if (MeetsPlayer(block->Owner().Position() + direction * 0.5f, direction)) continue;
            co_await m_Hand.TapKey(key);
        }
    }
};

/// Holds the finger on one spot of the ground after another.
class MagnetPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        while (true) {
            const Vector3 spot{m_Random.Float(-5, 5), 0, m_Random.Float(-5, 5)};
            co_await m_Hand.Hold(Vector2(Camera::Main()->WorldToScreen(spot)), m_Random.Float(1, 3));
        }
    }
};

const PlayerFor<GridPlayer> kGridPlayer{"grid-block"};
const PlayerFor<MagnetPlayer> kMagnetPlayer{"magnet"};

}
}
