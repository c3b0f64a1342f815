/*
 * Steers a car by two angles: input shifts targetRotation, each frame moves currentRotation
 * towards it, and each physics step turns the result into yaw, thrust and the model's angle. The
 * body is kept kinematic until Ignite. Letting go of the joystick tweens the target back to 0
 * while car and model swing to the heading that the model had.
 */
#include "framework/bodies/drift_steer_control.h"

#include "engine/math/format.h"
#include "engine/physics/physics.h"

namespace recess {

void DriftSteerControl::OnCreated() {
    r = Owner().Get<Body>().SetKinematic(true);
    Instance = this;
    // IsOffRoad needs the trigger, so detection is turned off when there is none.
    if (DetectOffRoad && !MissTrigger) {
        DetectOffRoad = false;
        Log::Error("Can't detect off road if Miss Collider isn't set.");
    }
}

void DriftSteerControl::Ignite() {
    IsAlive = true;
    r->SetKinematic(false).Halt();
}

void DriftSteerControl::DriftSteerControls(float f) {
    // With the default factors, a step of 100 pixels adds 100 * 1.65 * 0.1 = 16.5 degrees.
    const float turn = MobileJoystickMultiplier * f * Sensitivity;
    Log::Info("x : " + ToText(turn));
    if (IsAlive) targetRotation = Clamp(targetRotation + turn, -MaxDriftAngle, MaxDriftAngle);
}

void DriftSteerControl::ReleaseJoystick() {
    if (!IsAlive) return;
    // Stops the tweens of an earlier release, which would otherwise write the same angles as the
    // new ones.
    for (TweenId id : {tweenEndDrift1, tweenEndDrift2, tweenEndDrift3}) CancelTween(id);
    tweenEndDrift3 =
        TweenValue(this, targetRotation, 0, EndDriftDuration).Ease(EndDriftEase).OnUpdate(this, [this](float angle) {
            targetRotation = angle;
        });
    // Fixed before the tweens start, so both aim at one heading even as the car turns. Pitch and
    // roll go to 0.
    const Vector3 heading{0, PlayerModel->Euler().y, 0};
    tweenEndDrift1 = TweenEuler(this, heading, EndDriftDuration).Ease(EndDriftEase);
    tweenEndDrift2 = TweenEuler(PlayerModel, heading, EndDriftDuration).Ease(EndDriftEase);
}

void DriftSteerControl::OnFrame() {
    currentRotation = MoveTowards(currentRotation, targetRotation, maxRotationSpeed);
}

void DriftSteerControl::OnPhysicsStep() {
    if (DetectOffRoad && IsOffRoad()) CarLeftTheRoad();
    // At 45 degrees of drift the car turns by 45 * -0.06 = -2.7 degrees a step, while the model is
    // set to -45, further into the same turn.
    Owner().Turn({0, currentRotation * DriftRotationMultiplier, 0});
    r->AddForce(Owner().Forward() * ForwardForce, ForceMode::VelocityChange);
    r->AddForce(PlayerModel->Forward() * DriftingLateralForce, ForceMode::VelocityChange);
    PlayerModel->SetLocalEuler({0, -currentRotation, 0});
}

bool DriftSteerControl::IsOffRoad() const {
    const Vector3 centre = MissTrigger->Owner().Position() + MissTrigger->Center();
    return !Physics::OverlapSphere(centre, MissTrigger->Radius(), GroundLayer).empty();
}

}
