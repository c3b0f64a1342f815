#include <deque>

#include "engine/core/scene.h"
#include "games/slicing_timing/curve_race/race.h"
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

/// Where it likes to wait in front of a trap's reach.
constexpr float kWaitGap = 1.8f;
/// How far along the lane a swinging or shuttling part can touch the marble.
constexpr float kPartReach = 0.8f;
/// A moving part that goes away from the lane and is this far from it will not be back before the marble is through.
constexpr float kGone = 1.1f;
/// The marble's and a turnstile boom's half thickness, with room to spare, and the boom's reach from its hub.
constexpr float kArmReach = 0.52f;
constexpr float kArmLength = 3.9f;
/// How long it plans ahead for a turnstile.
constexpr float kPlanSeconds = 1.2f;

/// A trap on the way, and how its moving part has moved lately.
struct Trap {
    Ref<Object> Root;
    /// Along the player's curve.
    float At = 0;
    Ref<Object> Part;
    Ref<Tourniquet> Turnstile;
    /// How far before and after `At` the trap can touch the marble.
    float Reach = kPartReach;
    std::deque<float> Gaps;
};

std::vector<Trap> TrapsOf(const GameManager_Nurla& race) {
    std::vector<Trap> traps;
    const SplineMeasure& curve = *race._mathCurvePlayer;
    for (const Ref<ObstacleBase>& marker : race.lvlManager->currentLevel->Owner().FindAllInChildren<ObstacleBase>()) {
        Trap trap{.Root = marker->Owner(), .At = curve.ClosestDistance(marker->Owner().Position())};
        if (const auto swing = marker->Owner().Find<Obstacle_Nurla>()) trap.Part = swing->model3D;
        if (const auto shuttle = marker->Owner().Find<Ennemy_Nurla>()) trap.Part = shuttle->enemyObj;
        trap.Turnstile = dynamic_cast<Tourniquet*>(marker.Get());
        if (trap.Turnstile) {
            const float across = Distance(ProjectOnPlane(curve.PositionAt(trap.At), kUp),
                                          ProjectOnPlane(marker->Owner().Position(), kUp));
            trap.Reach =
                std::sqrt(std::max((kArmLength + kArmReach) * (kArmLength + kArmReach) - across * across, 0.f));
        }
        traps.push_back(std::move(trap));
    }
    std::ranges::sort(traps, {}, &Trap::At);
    return traps;
}

/// The marble's speed, a distance per frame, a time after a press from a standstill, as the race's speed-up runs.
float SpeedAfterPress(const GameManager_Nurla& race, float seconds) {
    const float x = std::clamp(seconds / race.timeStart, 0.f, 1.f);
    return race.progression * (1 - (1 - x) * (1 - x));
}

/// How far the marble still rolls once let go at a speed per frame, as the race's slow-down runs.
float BrakingDistance(const GameManager_Nurla& race, float speed) {
    return speed * race.timeEnd / Time::kFrame / 3;
}

/// Presses and lets go as a player who watches the traps would: it waits in front of each until the way is clear, and
/// rolls through. To lose, it stops right in the way of the first trap.
class CurveRacePlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<GameManager_Nurla> race = GameManager_Nurla::instance;
        std::vector<Trap> traps = TrapsOf(*race);
        float waited = 0;
        while (race->gameON) {
            co_await WaitFrames(1);
            for (Trap& trap : traps) Observe(*race, trap);
            const float at = race->_playerCurrentRatioTravel;
            const float speed = race->_currentPlayerProgress;
            Trap* next = nullptr;
            for (Trap& trap : traps) {
                if (trap.At + trap.Reach + 0.4f > at) {
                    next = &trap;
                    break;
                }
            }
            const float gap = next ? next->At - next->Reach - at : kInfinity;
            if (next != m_Committed) m_Committed = nullptr;

            if (WantsToLose()) {
                if (m_Hand.IsDown()) {
                    // It means to stop right on the trap's line.
                    if (next && next->At - at - BrakingDistance(*race, speed) <= 0) co_await Release();
                } else if ((waited += Time::kFrame) > 4 || gap > kWaitGap + 1) {
                    waited = 0;
                    co_await Press();
                }
                continue;
            }

            if (m_Hand.IsDown()) {
                if (m_Committed || gap < 0) continue;
                const float reaction = speed * m_Jitter / Time::kFrame;
                if (gap > BrakingDistance(*race, speed) + reaction + kWaitGap + 0.3f) continue;
                if (Clear(*race, *next, false)) {
                    m_Committed = next;
                } else {
                    co_await Release();
                }
            } else if (!next || gap > kWaitGap + 2.5f || Clear(*race, *next, true)) {
                if (next && gap <= kWaitGap + 2.5f) m_Committed = next;
                co_await Press();
            }
        }
    }

    /// Notes how far the moving part of a trap is from the player's lane.
    void Observe(const GameManager_Nurla& race, Trap& trap) const {
        if (!trap.Part) return;
        const Vector3 lane = race._mathCurvePlayer->PositionAt(trap.At);
        trap.Gaps.push_back(Length(ProjectOnPlane(trap.Part->Position() - lane, kUp)));
        if (trap.Gaps.size() > 5) trap.Gaps.pop_front();
    }

    /// Whether the marble, held from now on, gets past the trap untouched.
    bool Clear(const GameManager_Nurla& race, const Trap& trap, bool fromStandstill) const {
        if (trap.Turnstile) {
            for (const float late : {0.f, m_Jitter / 2, m_Jitter}) {
                if (!ClearOfTurnstile(race, trap, fromStandstill, late)) return false;
            }
            return true;
        }
        if (trap.Gaps.size() < 5) return false;
        const float now = trap.Gaps.back();
        return now > kGone && now > trap.Gaps.front() + 0.005f;
    }

    /// Rolls the marble and the turnstile's arm on in thought, a frame at a time.
    bool ClearOfTurnstile(const GameManager_Nurla& race, const Trap& trap, bool fromStandstill, float late) const {
        const SplineMeasure& curve = *race._mathCurvePlayer;
        const Vector3 hub = ProjectOnPlane(trap.Root->Position(), kUp);
        const Vector3 arm = ProjectOnPlane(trap.Root->Right(), kUp);
        float at = race._playerCurrentRatioTravel;
        const float speedNow = race._currentPlayerProgress;
        for (float t = 0; t < kPlanSeconds && at < trap.At + trap.Reach + 0.3f; t += Time::kFrame) {
            const float held = t - late;
            at += fromStandstill ? (held > 0 ? SpeedAfterPress(race, held) : 0)
                                 : std::max(speedNow, SpeedAfterPress(race, t));
            const Vector3 ball = ProjectOnPlane(curve.PositionAt(at), kUp);
            const Vector3 turned = AroundAxis(kUp, trap.Turnstile->_rotationSpeed * (t + Time::kFrame)) * arm;
            const float along = std::clamp(Dot(ball - hub, turned), 0.f, kArmLength);
            if (Distance(ball, hub + turned * along) < kArmReach) return false;
        }
        return true;
    }

    Sequence Press() {
        co_await m_Hand.Hesitate();
        m_Hand.Down(Hand::ScreenCentre());
        co_await WaitFrames(1);
    }

    Sequence Release() {
        co_await m_Hand.Hesitate();
        m_Hand.Up();
        co_await WaitFrames(1);
    }

    /// The trap that it has set off to roll past.
    const Trap* m_Committed = nullptr;
    /// How late it reckons its own finger may be.
    float m_Jitter = 0.12f;
};

const PlayerFor<CurveRacePlayer> kPlayer{"curve-race"};

}
}
