#include <cmath>

#include "engine/physics/collider.h"
#include "games/shooters/tube/rings.h"
#include "games/shooters/tube/ship.h"
#include "games/shooters/tube/tube_game.h"
#include "playtest/auto_player.h"

namespace recess::tube {
namespace {

constexpr float kShipHalfWidth = 0.45f;
/// The ship reaches this near the axis, where a part covers the widest angle.
constexpr float kInnerReach = 1.5f;
constexpr float kShipAngle = -90;
constexpr float kMarginDegrees = 6;
constexpr float kSampleDegrees = 3;
constexpr float kThumbPixelsPerFrame = 40;
/// Where the thumb goes back to when it nears an edge of the screen.
constexpr float kThumbLeft = 200, kThumbRight = 880;

float Wrapped(float degrees) {
    return std::remainder(degrees, 360.f);
}

float AngleOf(Vector3 position) {
    return std::atan2(position.y, position.x) * 180 / kPi;
}

/// The nearest ring that the ship has not yet passed.
Ref<BehaviourObstacles_Felmi> NextRing(const GameManager_Felmi& manager, float shipZ) {
    Ref<BehaviourObstacles_Felmi> next;
    for (const auto& ring : FindAllInScene<BehaviourObstacles_Felmi>()) {
        if (ring->Owner().Parent() != manager.parentObstacles) continue;
        const float z = ring->Owner().Position().z;
        if (z > shipZ - 1.2f && (!next || z < next->Owner().Position().z)) next = ring;
    }
    return next;
}

struct Blocker {
    float Angle;
    float HalfWidth;
    int Life;
};

std::vector<Blocker> Blockers(const BehaviourObstacles_Felmi& ring) {
    std::vector<Blocker> blockers;
    for (const auto& part : ring.parts) {
        if (!part || part->isDead || !part->Owner().IsActive()) continue;
        const float width = part->part->Get<BoxCollider>().Size().x;
        blockers.push_back(
            {AngleOf(part->Owner().Position()), std::atan2(width / 2, kInnerReach) * 180 / kPi, part->currentLife});
    }
    return blockers;
}

/// Buys what it can afford, then flies with its thumb down and turns the tube so that the ship meets a gap in each
/// ring. To lose, it turns the strongest part of each ring to meet the ship.
class TubePlayer final : public AutoPlayer {
    Sequence Play() override {
        const Ref<GameManager_Felmi> manager = FindInScene<GameManager_Felmi>();
        const Ref<BehaviourShip_Felmi> ship = FindInScene<BehaviourShip_Felmi>();
        co_await WaitFrames(2);
        for (const char* upgrade : {"upgrade-power", "upgrade-rate", "upgrade-power", "upgrade-rate"}) {
            if (!Affordable(upgrade)) continue;
            co_await m_Hand.Press(upgrade);
            co_await WaitFrames(3);
        }
        m_Hand.Down({540, 900});
        // The sign of a turn of the world as seen by the angle of a point on it.
        const float sense = AngleOf(FromEuler(0, 0, 10) * kRight) > 0 ? 1.f : -1.f;
        while (true) {
            co_await WaitFrames(1);
            const Vector3 at = ship->Owner().Position();
            const auto ring = NextRing(*manager, at.z);
            if (!ring || ship->isDead) continue;
            const auto wanted = WantedTurn(Blockers(*ring));
            if (!wanted) continue;
            const float turn = manager->parentObstacles->LocalEuler().z;
            const float error = Wrapped(turn + sense * *wanted - manager->eulerRotationTarget);
            const float pixels = Clamp(-error / manager->speedRotation, -kThumbPixelsPerFrame, kThumbPixelsPerFrame);
            const float x = m_Hand.Position().x + pixels;
            if (x < kThumbLeft || x > kThumbRight) {
                m_Hand.Up();
                co_await WaitFrames(1);
                m_Hand.Down({540, 900});
                continue;
            }
            m_Hand.MoveTo({x, 900});
        }
    }

    static bool Affordable(const char* name) {
        const auto hud = HUDmanager_Felmi::Instance();
        const Ref<Button>& button = std::string_view(name) == "upgrade-power" ? hud->firePower : hud->fireRate;
        return button->Interactable && FindButton(name);
    }

    /// The smallest turn, in degrees of angle around the tube, that brings the ship to a free place, or to the
    /// strongest part when it wants to lose.
    std::optional<float> WantedTurn(const std::vector<Blocker>& blockers) const {
        if (WantsToLose()) {
            const auto strongest = std::ranges::max_element(blockers, {}, &Blocker::Life);
            if (strongest == blockers.end()) return std::nullopt;
            return Wrapped(kShipAngle - strongest->Angle);
        }
        const float shipHalf = std::atan2(kShipHalfWidth, 2.f) * 180 / kPi;
        std::optional<float> best;
        for (float angle = -180; angle < 180; angle += kSampleDegrees) {
            const bool free = std::ranges::all_of(blockers, [&](const Blocker& blocker) {
                return std::abs(Wrapped(angle - blocker.Angle)) > blocker.HalfWidth + shipHalf + kMarginDegrees;
            });
            const float turn = Wrapped(kShipAngle - angle);
            if (free && (!best || std::abs(turn) < std::abs(*best))) best = turn;
        }
        return best;
    }
};

const PlayerFor<TubePlayer> kPlayer{"tube-shooter"};

}
}
