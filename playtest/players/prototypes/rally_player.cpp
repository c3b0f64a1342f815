#include "games/prototypes/drift_steer/rally_car.h"
#include "playtest/auto_player.h"

namespace recess::prototypes {
namespace {

constexpr float kLookAhead = 9;
/// Degrees of drift for each degree by which the car points past the place ahead.
constexpr float kEagerness = 1.1f;
constexpr float kThumbPixelsPerFrame = 30;

/// Keeps its thumb down and steers for the middle of the road a little ahead. To lose, it never steers.
class RallyPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        if (WantsToLose()) co_return;
        const Ref<RallyCar> car = FindInScene<RallyCar>();
        m_Hand.Down();
        while (true) {
            co_await WaitFrames(1);
            const Vector3 position = car->Owner().Position();
            const Vector3 ahead = car->Course->Centre(position.z + kLookAhead) - position;
            const float drift = Clamp(-kEagerness * SignedAngle(car->Owner().Forward(), ahead, kUp),
                                      -car->MaxDriftAngle, car->MaxDriftAngle);
            const float pixels = (car->targetRotation - drift) / (car->Sensitivity * car->MobileJoystickMultiplier);
            m_Hand.MoveTo(m_Hand.Position() + Vector2(Clamp(pixels, -kThumbPixelsPerFrame, kThumbPixelsPerFrame), 0));
        }
    }
};

const PlayerFor<RallyPlayer> kPlayer{"drift-steer"};

}
}
