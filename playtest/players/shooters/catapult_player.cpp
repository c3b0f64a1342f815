#include <cmath>

#include "engine/physics/physics.h"
#include "framework/input/control_zone.h"
#include "games/shooters/catapult/catapult.h"
#include "playtest/auto_player.h"

namespace recess::catapult {
namespace {

constexpr Vector2 kPress{540, 1100};
constexpr float kDragThreshold = 12;
constexpr float kDragSeconds = 0.3f;
/// A guard is struck about its chest.
constexpr float kChestHeight = 0.6f;
/// Long enough for the stone to land and the guards to take their step.
constexpr float kBetweenThrows = 2.7f;

/// The strength that throws a stone from `from` along the catapult's lob to land on `target`.
float StrengthFor(const Yulma_Player& catapult, Vector3 from, Vector3 target) {
    const float distance = Length(Vector2(target.x - from.x, target.z - from.z));
    const float slope = catapult.FiringHeight;
    const float along = 1 / std::sqrt(1 + slope * slope);
    const float drop = from.y + distance * slope - target.y;
    if (drop <= 0) return 1;
    const float gravity = -Physics::Gravity().y;
    const float speed = std::sqrt(gravity * distance * distance / (2 * along * along * drop));
    return Clamp01(speed * catapult.ProjectileModel->r->Mass / catapult.FireForce);
}

/// Pulls back away from the nearest standing guard, by as much as lands the stone on it.
class CatapultPlayer final : public AutoPlayer {
    Sequence Play() override {
        const Ref<Yulma_Player> catapult = FindInScene<Yulma_Player>();
        const Ref<ControlZone> zone = FindInScene<ControlZone>();
        while (true) {
            co_await WaitFrames(1);
            const auto target = Nearest();
            if (!target) continue;
            const Vector3 at = catapult->Owner().Position();
            const Vector3 aim = target->Owner().Position() + Vector3(0, kChestHeight, 0);
            const Vector2 way = Unit(Vector2(aim.x - at.x, aim.z - at.z));
            const Vector3 spawn = catapult->BulletSpawnPosition->LocalPosition();
            const Vector3 from = at + Vector3(way.x * spawn.z, spawn.y, way.y * spawn.z);
            const float pull = StrengthFor(*catapult, from, aim) * Length(zone->MaxPixelAmplitude);
            const Vector2 begin = kPress - way * kDragThreshold;
            m_Hand.Down(kPress);
            co_await WaitFrames(1);
            m_Hand.MoveTo(begin);
            co_await WaitFrames(1);
            co_await m_Hand.Slide(begin - way * pull, kDragSeconds);
            m_Hand.Up();
            co_await Seconds(kBetweenThrows);
        }
    }

    static Ref<Yulma_Enemy> Nearest() {
        Ref<Yulma_Enemy> nearest;
        for (const auto& enemy : Yulma_EnemyManager::Instance->EnemiesInPlay) {
            if (!enemy || !enemy->IsAlive) continue;
            if (!nearest || enemy->Owner().Position().z < nearest->Owner().Position().z) nearest = enemy;
        }
        return nearest;
    }
};

const PlayerFor<CatapultPlayer> kPlayer{"catapult"};

}
}
