#include "engine/physics/collider.h"
#include "games/driving/taxi/lanes.h"
#include "games/driving/taxi/player.h"
#include "playtest/auto_player.h"

namespace recess::driving {
namespace {

/// How late a tap may land, on top of the switch itself, and how much room is left around the taxi.
constexpr float kLateness = 0.4f;
constexpr float kTaxiHalfLength = 2.1f;
constexpr float kRoom = 2;

/// Taps whenever the next lane stays clear of traffic for as long as a late switch into it takes. To lose, it taps
/// when a car drives beside it in the next lane.
class TaxiPlayer final : public AutoPlayer {
    Sequence Play() override {
        const Ref<Dalvo_Player> taxi = FindInScene<Dalvo_Player>();
        co_await Until([&] { return taxi->CanSwitch(); });
        while (taxi->CanSwitch() && !taxi->IsCrashed() && !taxi->checkpointSuccess) {
            if (!taxi->IsSwitchingLane() && (WantsToLose() ? NextLaneBlocked(*taxi) : NextLaneClear(*taxi))) {
                co_await m_Hand.Tap();
            }
            co_await NextFrame();
        }
    }

    static Ref<Dalvo_Lane> NextLane(const Dalvo_Player& taxi) {
        const auto& lanes = taxi.currentCheckpoint->spawnedLanes;
        const int next = taxi.currentLane->laneId + 1;
        return next < Count(lanes) ? lanes[next] : Ref<Dalvo_Lane>();
    }

    /// Where each car of the next lane is, along the road from the taxi, now and once a late switch is over.
    template <class Test>
    static bool AnyCar(const Dalvo_Player& taxi, Test test) {
        const auto lane = NextLane(taxi);
        if (!lane) return false;
        const float drift = (lane->laneSpeed - taxi.currentSpeed) * (kLateness + taxi.switchLaneTime);
        const float here = taxi.carObject->Position().z;
        for (const auto& car : lane->Cars()) {
            if (!car || car->IsCrashed() || !car->carCollider) continue;
            const float reach = car->carCollider->Size().z / 2 + kTaxiHalfLength + kRoom;
            const float now = car->Owner().Position().z - here;
            if (test(std::min(now, now + drift), std::max(now, now + drift), reach)) return true;
        }
        return false;
    }

    static bool NextLaneClear(const Dalvo_Player& taxi) {
        return NextLane(taxi) &&
               !AnyCar(taxi, [](float from, float to, float reach) { return from < reach && to > -reach; });
    }

    static bool NextLaneBlocked(const Dalvo_Player& taxi) {
        return AnyCar(taxi, [](float from, float, float) { return std::abs(from) < 1; });
    }
};

const PlayerFor<TaxiPlayer> kPlayer{"taxi"};

}
}
