/*
 * Steers a ball by an angle that dragging feeds and releasing eases back to zero, and measures how
 * far the ball swings around a mark. Entering a mark's trigger starts a drift. Each frame then
 * adds up the signed turn of an arrow that follows the ball and shows the total as a partly filled
 * image, which empties when the ball leaves.
 */
#include "games/driving/drift/drift_ball.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "games/driving/drift/arrow_keys.h"

namespace recess::driving {
namespace {

constexpr float kFillOutSeconds = 0.15f;

}

void PhysicsBallControl::OnFirstFrame() {
    r = Owner().Find<Body>();
    if (!r) r = Owner().FindInChildren<Body>();
}

void PhysicsBallControl::OnFrame() {
    // Clamps first, so that a long drag cannot turn the ball by more than MaxAngle times the
    // multiplier in one frame.
    SetRotation();
    // A turn each frame, whatever the frame's length.
    Owner().TurnAbout(Owner().Up(), currentRotation * RotationMultiplier);
    DRIFT ? DriftControls() : StraightControls();
}

void PhysicsBallControl::SetRotation() {
    currentRotation = Clamp(currentRotation, -MaxAngle, MaxAngle);
    if (PlayerModel) PlayerModel->SetLocalEuler({0, -currentRotation, 0});
}

void PhysicsBallControl::ReleaseJoystick() {
    CancelTweens(*this);
    TweenValue(*this, currentRotation, 0, ReturnToZero).OnUpdate(this, [this](float angle) {
        currentRotation = angle;
    });
}

void PhysicsBallControl::StraightControls() {
    if (r) ArrowKeysPushAndTurn(*r, Owner().Forward(), RotationForce);
}

void PhysicsBallControl::DriftControls() {
    if (r && DriftArrow) ArrowKeysPushAlongArrow(*r, *DriftArrow, Drift_RotationForce);
}

void DriftControlZone::OnDrag(const PointerEvent& event) {
    auto& ball = *PhysicsBallControl::Instance;
    // Clamped at the ball's next frame step.
    ball.currentRotation += ball.Sensitivity * event.Delta.x * ball.MaxAngle;
}

Vector3 Mark::Tracked() const {
    if (TrackedBody) return TrackedBody->Position();
    return PhysicsBallControl::Instance ? PhysicsBallControl::Instance->Owner().Position() : Owner().Position();
}

Vector3 Mark::FlatFacing() const {
    const Vector3 f = DriftFillOffsetGO->Forward();
    return {f.x, 0, f.z};
}

void Mark::OnFrame() {
    if (!DriftFillOffsetGO) return;
    const Vector3 now = FlatFacing();
    if (Length(lastPoint) > 0 && Length(now) > 0) {
        const float a = Angle(lastPoint, now);
        // The sign of the cross product gives the direction: turning from +z to +x adds 90,
        // turning back takes it away.
        totalRotation += Cross(lastPoint, now).y < 0 ? -a : a;
    }
    lastPoint = now;
    if (!beingDrifted) return;
    const Vector3 toBall = Tracked() - Owner().Position();
    m_CurrentDriftAngle = Angle(Owner().Forward(), toBall);
    if (DriftFill) {
        DriftFill->Fill = totalRotation >= 0 ? FillMode::Clockwise : FillMode::CounterClockwise;
        // A total of -90 fills 0.25 of the image, counter-clockwise.
        DriftFill->FillAmount = std::abs(totalRotation) / 360;
    }
    // Comes last, so the turn made here is added to the total on the next frame.
    DriftFillOffsetGO->LookAt(Tracked());
}

void Mark::BeginDrift(Vector3 /*position*/) {
    // An emptying tween still running would switch the image off again when it completes.
    CancelTween(tweenFill);
    if (DriftFill) DriftFill->SetEnabled(true);
    Owner().LookAt(Tracked());
    Owner().SetLocalEuler({0, Owner().LocalEuler().y, 0});
    DriftFillOffsetGO->LookAt(Tracked());
    totalRotation = 0;
    // Taken after the arrow has snapped to the ball, so that the snap itself is not counted as
    // rotation.
    lastPoint = FlatFacing();
    beingDrifted = true;
    startDriftAngle = Angle(Owner().Forward(), Tracked() - Owner().Position());
}

void Mark::CancelDrift() {
    // Cleared before the tween starts, so that OnFrame stops writing the amount that the tween is
    // lowering.
    beingDrifted = false;
    CancelTween(tweenFill);
    if (!DriftFill) return;
    tweenFill = TweenValue(*DriftFill, DriftFill->FillAmount, 0, kFillOutSeconds)
                    .OnUpdate(this, [this](float amount) { DriftFill->FillAmount = amount; })
                    .OnComplete(this, [this] { DriftFill->SetEnabled(false); });
}

void Mark::OnTriggerEnter(Collider& other) {
    if (!Captured && PhysicsBallControl::Instance && other.Owner().IsWithin(PhysicsBallControl::Instance->Owner())) {
        BeginDrift(other.Owner().Position());
    }
}

void Mark::OnTriggerExit(Collider& other) {
    if (PhysicsBallControl::Instance && other.Owner().IsWithin(PhysicsBallControl::Instance->Owner())) CancelDrift();
}

}
