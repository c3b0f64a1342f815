#include "games/driving/crossing/crossing.h"
#include "playtest/auto_player.h"

namespace recess::crossing {
namespace {

constexpr float kWalkSeconds = 1.5f;
/// How late a walker may set off after the finger goes down.
constexpr float kLateness = 0.1f;
/// A car's speed is drawn anew every frame, so over a crossing it drives at about the middle of its range.
constexpr float kSlowest = 7.3f, kFastest = 8.7f;
/// Seconds around a car's passing in which a walker in its way may be hit, and in which it surely is.
constexpr float kMargin = 0.4f;
constexpr float kSureHit = 0.1f;

/// Holds the finger down while the next walker can cross between the cars, and lifts it while a car would hit
/// that walker. To lose, it sends each walker exactly as a car comes.
class CrossingPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<GamePlayManager> manager = FindInScene<GamePlayManager>();
        while (manager && !manager->IsOver()) {
            const bool send = manager->CanPlay() && NextWalkerMeets(*manager, WantsToLose()) == WantsToLose();
            if (send && !m_Hand.IsDown()) m_Hand.Down(Hand::ScreenCentre());
            if (!send && m_Hand.IsDown()) m_Hand.Up();
            co_await NextFrame();
        }
        m_Hand.LetGo();
    }

    /// Whether a car could reach the next walker's path while the walker is in its lane; `surely`, whether it would
    /// at its usual speed.
    static bool NextWalkerMeets(const GamePlayManager& manager, bool surely) {
        const int index = manager.CurrentPlayerIndex();
        if (index < 0 || index >= Count(manager._players) || index >= Count(manager.PlayersEndPos())) return false;
        const Vector3 from = manager._players[index]->Owner().Position();
        const Vector3 to = manager.PlayersEndPos()[index];
        const float pace = (to.x - from.x) / kWalkSeconds;
        if (pace <= 0) return false;
        for (const auto& car : FindAllInScene<Car>()) {
            const Vector3 at = car->Owner().Position();
            const float heading = car->Owner().Forward().z;
            const float ahead = (from.z - at.z) * heading;
            const float reachesLane = kLateness + (at.x - from.x) / pace;
            if (reachesLane < 0 || reachesLane > kWalkSeconds + kLateness) continue;
            if (ahead < -5) continue;
            const float soonest = ahead / kFastest - kMargin, latest = ahead / kSlowest + kMargin;
            const float usual = ahead / ((kSlowest + kFastest) / 2);
            if (surely ? std::abs(reachesLane - usual) <= kSureHit : reachesLane >= soonest && reachesLane <= latest)
                return true;
        }
        return false;
    }
};

const PlayerFor<CrossingPlayer> kPlayer{"road-crossing"};

}
}
