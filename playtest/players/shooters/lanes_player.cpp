/*
 * Waits until the zone accepts a shot, picks the tower with the smallest z ahead of the shooter,
 * and drags the opposite way to it by a fixed length. With no such tower it looks again on the
 * next frame.
 */
#include "games/shooters/lanes/tower_lanes.h"
#include "playtest/auto_player.h"

namespace recess::lanes {
namespace {

constexpr float kPull = 220;
constexpr float kDragSeconds = 0.25f;

/// Aims each volley at the nearest tower.
class LanesPlayer final : public AutoPlayer {
    Sequence Play() override {
        const Ref<ControllerManager_Wendo> zone = FindInScene<ControllerManager_Wendo>();
        const Ref<GameManager_Wendo> game = FindInScene<GameManager_Wendo>();
        while (true) {
            co_await WaitFrames(1);
            if (!zone->canShootAndAim) continue;
            Ref<BehaviourTower_Wendo> nearest;
            for (const auto& tower : FindAllInScene<BehaviourTower_Wendo>()) {
                const float z = tower->Owner().Position().z;
                // Keeps z at least 1 ahead, so the direction below never has zero length. Sideways
                // distance plays no part in the choice.
                if (z < game->Shooter->Position().z + 1) continue;
                if (!nearest || z < nearest->Owner().Position().z) nearest = tower;
            }
            if (!nearest) continue;
            const Vector3 way = nearest->Owner().Position() - game->Shooter->Position();
            const Vector2 direction = Unit(Vector2(way.x, way.z));
            const Vector2 from{540, 1200};
            co_await m_Hand.Drag(from, from - direction * kPull, kDragSeconds);
            // Holds back until the zone stops accepting shots, or the same turn could get a second
            // drag.
            co_await Until([&] { return !zone->canShootAndAim; });
        }
    }
};

const PlayerFor<LanesPlayer> kPlayer{"tower-lanes"};

}
}
