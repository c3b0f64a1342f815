/*
 * Follows the player from cannon to cannon, simulating the shot afresh each frame and tapping once
 * the simulated path comes close enough to the goal. The goal is the next cannon in the spawned
 * list, or a point just under the block from the last one.
 */
#include "engine/physics/body.h"
#include "games/shooters/hop/cannon_hop.h"
#include "playtest/auto_player.h"

namespace recess::hop {
namespace {

constexpr float kStep = 1.f / 120;
constexpr float kLongestFlight = 1.5f;
constexpr float kCatchReach = 0.5f;
constexpr float kSeatSeconds = 0.3f;

/// Whether a shot now would pass through `goal`.
bool WouldReach(const Abrix_Player& player, Vector3 goal) {
    Vector3 at = player.Owner().Position();
    Vector3 velocity = Unit(player.target->Position() - at) * player.shootingPower / player.playerRigidbody->Mass;
    for (float time = 0; time < kLongestFlight; time += kStep) {
        // Velocity is stepped before position, over at most 1.5 * 120 = 180 steps or so.
        velocity += player.physicsGravity * kStep;
        at += velocity * kStep;
        if (Length(at - goal) < kCatchReach) return true;
    }
    return false;
}

/// Waits in each cannon until its swing or slide lines the shot up with the next one, then taps.
class HopPlayer final : public AutoPlayer {
    Sequence Play() override {
        const Ref<Abrix_Player> player = Abrix_Player::Instance;
        const Ref<Object> block = FindByTag("Block");
        while (true) {
            co_await WaitFrames(1);
            const Ref<Abrix_Cannon> cannon = player->currentCannon;
            if (!cannon || !player->playerRigidbody->IsKinematic() || !player->playerModel->LocalScale().x) continue;
            if (cannon->autoShoot || cannon->isTransition) continue;
            co_await UnscaledSeconds(kSeatSeconds);
            // Checked again after the wait and on each frame, because the player may have left
            // this cannon meanwhile.
            while (player->currentCannon == cannon && player->playerRigidbody->IsKinematic()) {
                const auto& cannons = Abrix_CannonManager::Instance->spawnedCannons;
                // Ids serve as indices into the list: with five cannons, id 4 gives 4 + 1 >= 5, so
                // index 5 is never read.
                const bool last = cannon->cannonId + 1 >= Count(cannons);
                const Vector3 goal =
                    last ? block->Position() - Vector3(0, 0.6f, 0) : cannons[cannon->cannonId + 1]->Owner().Position();
                if (WouldReach(*player, goal)) {
                    co_await m_Hand.Tap();
                    break;
                }
                co_await WaitFrames(1);
            }
        }
    }
};

const PlayerFor<HopPlayer> kPlayer{"cannon-hop"};

}
}
