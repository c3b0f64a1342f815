#include "games/driving/drift/physics_car.h"
#include "playtest/auto_player.h"

namespace recess::driving {
namespace {

constexpr int kPiecesAhead = 4;
constexpr float kSteeringGain = 1.5f;
constexpr float kEdgeMargin = 160;

/// Starts the swipe drift and follows the road, sliding the finger by as much as the steering it wants differs from
/// the car's. To lose, it starts and lets the car run off the road at the first bend.
class DriftCarPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PhysicsCarBehavior> car = FindInScene<PhysicsCarBehavior>();
        if (WantsToLose()) co_return;
        std::vector<Vector3> road;
        ForEachObject(Search::ActiveOnly, [&](Object& object) {
            if (object.Name() == "RoadPiece") road.push_back(object.Position());
        });
        const Vector2 centre = Hand::ScreenCentre();
        while (car && car->IsAlive) {
            m_Hand.Down(centre);
            co_await NextFrame();
            while (car->IsAlive) {
                const float wanted = std::clamp(-kSteeringGain * TurnToRoad(*car, road), -car->MaxAngle, car->MaxAngle);
                const float dx = (wanted - car->targetRotation) / (car->MobileJoystickMultiplier * car->Sensitivity);
                const Vector2 next = m_Hand.Position() + Vector2(dx, 0);
                if (next.x < kEdgeMargin || next.x > Screen::Size().x - kEdgeMargin) break;
                m_Hand.MoveTo(next);
                co_await NextFrame();
            }
            m_Hand.Up();
            co_await NextFrame();
        }
    }

    /// Degrees from the car's heading to a point of the road a little ahead, clockwise seen from above.
    static float TurnToRoad(const PhysicsCarBehavior& car, const std::vector<Vector3>& road) {
        const Vector3 here = car.Owner().Position();
        int nearest = 0;
        for (int i = 0; i < Count(road); ++i) {
            if (Distance(road[i], here) < Distance(road[nearest], here)) nearest = i;
        }
        const Vector3 goal = road[(nearest + kPiecesAhead) % Count(road)];
        const Vector3 heading = car.PlayerModel->Forward();
        return SignedAngle(ProjectOnPlane(heading, kUp), ProjectOnPlane(goal - here, kUp), kUp);
    }
};

const PlayerFor<DriftCarPlayer> kPlayer{"drift-car"};

}
}
