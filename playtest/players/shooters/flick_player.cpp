#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "games/shooters/flick/flick_kick.h"
#include "playtest/auto_player.h"

namespace recess::flick {
namespace {

constexpr float kStep = 1.f / 120;
constexpr float kLongestFlight = 4;
constexpr float kDragSeconds = 0.3f;
constexpr float kPowerSteps = 100;
constexpr float kDragThreshold = 12;

/// Where a kick of this power first comes down through the goal's mouth, as a share of its height from the middle;
/// nothing when it misses.
bool Scores(const ManageShooter_Cobel& ball, const BoxCollider& mouth, float power) {
    const Vector3 direction =
        Unit(ball.Owner().Up() * ball.hauteurShoot +
             ball.Owner().Forward() * (ball.directionZMin + (ball.directionZMax - ball.directionZMin) * power));
    const float force = ball.minForce + (ball.maxForce - ball.minForce) * power;
    Vector3 velocity = direction * force / ball.Owner().Get<Body>().Mass;
    Vector3 at = ball.Owner().Position();
    const Vector3 centre = mouth.Owner().Position();
    const Vector3 half = mouth.Size() * 0.5f;
    for (float time = 0; time < kLongestFlight; time += kStep) {
        velocity += Physics::Gravity() * kStep;
        at += velocity * kStep;
        const Vector3 off = glm::abs(at - centre);
        if (off.x < half.x - 0.4f && off.y < half.y - 0.5f && off.z < half.z) return true;
        if (at.y < 0) return false;
    }
    return false;
}

/// Drags for the power that lands the ball in the goal, and kicks again each time it is back on its spot.
class FlickPlayer final : public AutoPlayer {
    Sequence Play() override {
        const Ref<ControlManager_Cobel> control = FindInScene<ControlManager_Cobel>();
        const Ref<BehaviourTarget_Cobel> goal = FindInScene<BehaviourTarget_Cobel>();
        while (true) {
            co_await WaitFrames(1);
            if (!control->canShoot || !control->manageShoot) continue;
            float power = 0.5f;
            for (int step = 0; step <= kPowerSteps; ++step) {
                const float candidate = static_cast<float>(step) / kPowerSteps;
                if (Scores(*control->manageShoot, goal->Owner().Get<BoxCollider>(), candidate)) {
                    power = candidate;
                    break;
                }
            }
            // The power is measured from where the drag begins, a little way from the press.
            const Vector2 from{540, 1300}, begin = from - Vector2(0, kDragThreshold);
            m_Hand.Down(from);
            co_await WaitFrames(1);
            m_Hand.MoveTo(begin);
            co_await WaitFrames(1);
            co_await m_Hand.Slide(begin - Vector2(0, power * Length(control->MaxPixelAmplitude)), kDragSeconds);
            m_Hand.Up();
            co_await Until([&] { return !control->canShoot; });
        }
    }
};

const PlayerFor<FlickPlayer> kPlayer{"flick-kick"};

}
}
