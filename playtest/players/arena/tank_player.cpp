#include "engine/math/vector.h"
#include "games/arena/tanks/cash.h"
#include "games/arena/tanks/obstacles.h"
#include "games/arena/tanks/player_brusko.h"
#include "games/arena/tanks/tank.h"
#include "games/arena/tanks/tank_match.h"
#include "games/arena/tanks/weapons.h"
#include "playtest/auto_player.h"

namespace recess::tanks {
namespace {

/// Where the thumb rests; the finger's offset from here is the way the tank heads.
constexpr Vector2 kThumbRest{540, 860};
constexpr float kThumbReach = 150;
constexpr float kDragThreshold = 12;
/// Beyond this distance from the middle it turns back, well short of the edge.
constexpr float kSafeRadius = 28;
constexpr float kShootingRange = 9;
constexpr float kGoldReach = 18;
constexpr float kMissileRange = 14;
constexpr float kAimedDegrees = 5;
constexpr float kMissileSpeed = 36;
/// A rival's missile within this many seconds of being ready, within this distance, is worth running from.
constexpr float kThreatWarning = 3;
constexpr float kThreatRange = 22;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

/// Drives with one thumb, as a person would: it roams to the nearest block, stops to shoot it, sweeps up gold
/// close by, and fires a missile at a rival that comes near once its turret points at it. To lose, it drives off
/// the edge of the arena.
class TankPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        m_Tank = PlayerBrusko::Instance->PlayerTank;
        while (m_Tank->IsAlive()) {
            if (WantsToLose()) {
                co_await Head(Flat(m_Tank->Owner().Position()) + kForward * 0.1f);
            } else {
                co_await Think();
            }
            co_await WaitFrames(1);
        }
    }

    Outcome Judge() const override {
        if (IsPanelShown("IO_DEAD")) return Outcome::Lost;
        if (!IsPanelShown("IO_SESSION_END")) return Outcome::Playing;
        return human() && human()->CurrentRank() == 1 ? Outcome::Won : Outcome::Lost;
    }

    Ref<IOPlayer> human() const { return PlayerBrusko::Instance ? PlayerBrusko::Instance->SelfIOPlayer : nullptr; }

    Sequence Think() {
        const Vector3 position = Flat(m_Tank->Owner().Position());
        if (Length(position) > kSafeRadius) co_return co_await Head(-position);
        if (const Ref<Tank> rival = NearestRival(position); rival && m_Tank->MissileAvailable()) {
            const Vector3 way = Lead(*rival, position) - position;
            if (Angle(Flat(m_Tank->GunTurretGO->Forward()), way) < kAimedDegrees) {
                co_await Fire();
            } else {
                co_await Head(way);
            }
            co_return;
        }
        if (const Ref<Tank> threat = NearestThreat(position)) {
            // Away, but never towards the edge.
            const Vector3 away = Unit(position - Flat(threat->Owner().Position()));
            co_return co_await Head(away - position / kSafeRadius);
        }
        const Ref<ScoreObstacle> block = NearestBlock(position);
        const Vector3 toBlock = block ? Flat(block->Owner().Position()) - position : Vector3(0);
        if (block && Length(toBlock) < kShootingRange) co_return co_await Aim(toBlock);
        if (const Ref<Cash> gold = NearestGold(position))
            co_return co_await Head(Flat(gold->Owner().Position()) - position);
        if (block) co_return co_await Head(toBlock);
        co_await Head(-position);
    }

    /// Taps the missile button, if nothing covers it.
    Sequence Fire() {
        const auto button = FindButton("missile");
        if (!button) co_return;
        m_Hand.Up();
        m_Hand.Down(*button);
        co_await WaitFrames(1);
        m_Hand.Up(*button);
        co_await WaitFrames(1);
    }

    /// Drives that way.
    Sequence Head(Vector3 way) { co_await Point(way); }

    /// Turns the turret that way and stands still.
    Sequence Aim(Vector3 way) {
        co_await Point(way);
        m_Hand.Up();
    }

    /// The drag is measured from where it began, ten pixels or so from the press: the thumb first moves that far,
    /// then points from there.
    Sequence Point(Vector3 way) {
        if (!m_Hand.IsDown()) {
            m_Hand.Down(kThumbRest);
            co_await WaitFrames(2);
            m_DragStart = kThumbRest + Vector2(kDragThreshold, 0);
            m_Hand.MoveTo(m_DragStart);
            co_await WaitFrames(1);
        }
        // The target is set only while the finger moves: a wobble of a pixel keeps it fresh.
        m_Wobble = -m_Wobble;
        const Vector3 unit = Unit(way);
        m_Hand.MoveTo(m_DragStart + kThumbReach * Vector2(unit.x, unit.z) + Vector2(0, m_Wobble));
    }

    Ref<Tank> NearestRival(Vector3 position) const {
        return Nearest<Tank>(position, kMissileRange,
                             [this](const Tank& tank) { return &tank != m_Tank.Get() && tank.IsAlive(); });
    }

    /// Where a rival will be when a missile fired now reaches it.
    Vector3 Lead(const Tank& rival, Vector3 position) const {
        const Vector3 there = Flat(rival.Owner().Position());
        const bool driving = rival.Move && rival.CanMove && !rival.FiringMissile && rival.Aligned();
        if (!driving) return there;
        const float flight = m_Tank->Missile_BuildDuration + Distance(there, position) / kMissileSpeed;
        return there + Flat(rival.Owner().Forward()) * rival.MovementSpeed * flight;
    }

    /// A rival close enough to fire at it, with a missile about ready.
    Ref<Tank> NearestThreat(Vector3 position) const {
        for (const auto& tank : FindAllInScene<Tank>()) {
            if (tank == m_Tank || !tank->IsAlive() || tank->MissileCooldown() > kThreatWarning) continue;
            if (Distance(Flat(tank->Owner().Position()), position) < kThreatRange) return tank;
        }
        return {};
    }

    Ref<Cash> NearestGold(Vector3 position) const {
        return Nearest<Cash>(position, kGoldReach, [](const Cash& piece) { return !piece.Vacuumed() && Safe(piece); });
    }

    Ref<ScoreObstacle> NearestBlock(Vector3 position) const {
        return Nearest<ScoreObstacle>(position, kInfinity,
                                      [](const ScoreObstacle& block) { return block.IsAlive() && Safe(block); });
    }

    static bool Safe(const Component& thing) { return Length(Flat(thing.Owner().Position())) <= kSafeRadius; }

    /// The nearest within reach of those that pass the test, on the ground's plane.
    template <class T, class Test>
    static Ref<T> Nearest(Vector3 position, float reach, Test passes) {
        Ref<T> nearest;
        for (const auto& thing : FindAllInScene<T>()) {
            const float distance = Distance(Flat(thing->Owner().Position()), position);
            if (distance < reach && passes(*thing)) reach = distance, nearest = thing;
        }
        return nearest;
    }

    Ref<Tank> m_Tank;
    float m_Wobble = 1;
    Vector2 m_DragStart{0};
};

const PlayerFor<TankPlayer> kPlayer{"tank-arena"};

}
}
