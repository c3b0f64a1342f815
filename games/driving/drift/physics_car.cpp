/*
 * Drives the car in two loops. The frame loop eases currentRotation toward targetRotation and
 * decides when a drift begins and ends; the physics loop turns that angle, or the joystick's
 * heading, into velocity, pushes or torque according to the control type. The touch zone and the
 * steering buttons reach the car through Instance and mostly just set its targets. Nothing drives
 * until Ignite, because the body is kinematic and IsAlive is false before it. Physics steps that
 * find road renew a time stamp; once it is too old the car dies and time slows, and Continue
 * restores pose, clock and body for the next Ignite.
 */
#include "games/driving/drift/physics_car.h"

#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui_rect.h"
#include "framework/settings/vibration_manager.h"
#include "games/driving/drift/arrow_keys.h"
#include "games/driving/drift/drift_ball.h"

namespace recess::driving {
namespace {

constexpr float kStepSeconds = 0.02f;
constexpr float kIgniteGrace = 2;
constexpr float kWheelSpin = -750;
constexpr float kSlowSeconds = 0.25f;
constexpr float kDeathTimeScale = 0.01f;
constexpr float kStopTimeScale = 0.05f;
constexpr float kTumble = 50;
constexpr float kJoystickTurn = 45;
constexpr float kKnobReach = 75;
constexpr float kCrossingStep = 1.5f;
constexpr float kPhotoShrinkSeconds = 0.25f;

}

// Takes a body on a child first, else one on the car itself, and holds it still until Ignite. The
// position saved here is where Continue returns the car, so the object must already stand at its
// start.
void PhysicsCarBehavior::OnCreated() {
    r = Owner().FindInChildren<Body>();
    if (!r) r = Owner().Find<Body>();
    r->SetKinematic(true);
    IsAlive = false;
    Time::SetScale(1);
    Time::SetPhysicsStep(kStepSeconds);
    Instance = this;
    posSave = lastPosition = Owner().Position();
    if (const auto camera = Camera::Main()) normalFOV = camera->FieldOfView;
}

void PhysicsCarBehavior::Ignite() {
    VibrationManager::VibrateHeavy();
    for (const auto& exhaust : FireExhausts) exhaust->Play();
    if (Pivot) {
        CancelTweens(Pivot);
        Pivot->SetLocalEuler(Vector3(0));
    }
    IsAlive = true;
    r->SetKinematic(false).Halt();
    // A stamp in the future: with TimeForGameOver at 0.5, a car that finds no road dies 2.5
    // seconds after ignition. The first step that finds road writes the present time over it.
    lastGameOverContact = Time::Now() + kIgniteGrace;
    // The run opens in a drift. With the steering still near 0, UpdateDriftState soon starts to
    // cancel it and ends it TimeToCancelDrift later.
    TriggerDrift();
}

void PhysicsCarBehavior::TriggerDrift() {
    if (DRIFTING || cancelingDrift) return;
    cancelingDrift = false;
    DRIFTING = true;
    // ReleaseJoystick sets cancelingDrift without a new time, so after a release the delay may
    // count from this start of the drift.
    startCancelDriftTime = Time::Now();
    if (DRIFT_GO) DRIFT_GO->SetActive(true);
}

void PhysicsCarBehavior::OnFrame() {
    if (UI_SteeringWheel) UI_SteeringWheel->SetLocalEuler({0, 0, currentRotation});
    if (Input::KeyPressed(Key::Escape)) {
        ReloadScene();
        return;
    }
    if (IsAlive && Time::Now() > lastGameOverContact + TimeForGameOver) {
        Die();
        return;
    }
    // The remainder keeps the angle small however long the game runs: after 1 second, -750 becomes
    // -30.
    const float spin = std::fmod(Time::Now() * kWheelSpin, 360.f);
    for (const auto& wheel : {FrontWheel_L, FrontWheel_R}) {
        // The front wheels show the steering scaled to their own limit: 15 of 45 degrees of
        // steering gives 10 of 30 at the wheel.
        if (wheel) wheel->SetLocalEuler({spin, currentRotation / MaxAngle * MaxWheelAngle, 180});
    }
    for (const auto& wheel : {RearWheel_L, RearWheel_R}) {
        if (wheel) wheel->SetLocalEuler({spin, 0, 180});
    }
    float step = maxRotationSpeed;
    if (DriftControl == DriftControlType::TWO_BUTTONS) {
        // The target is rebuilt from the held buttons on every frame, so both together give 0, and
        // whatever a drag wrote to it is lost in this type.
        targetRotation = 0;
        if (Left) targetRotation += MaxAngle;
        if (Right) targetRotation -= MaxAngle;
        // Steering back across the middle goes faster: from 20 degrees left with only Right held,
        // the angle falls by 1.5 a frame instead of 1.
        if ((Right && !Left && currentRotation > 0) || (Left && !Right && currentRotation < 0)) {
            step = kCrossingStep * maxRotationSpeed;
        }
    }
    currentRotation = MoveTowards(currentRotation, targetRotation, step);
    if (IsAlive) UpdateDriftState();
}

// Two thresholds keep a drift from flickering: it begins above 15 degrees, and only below 5 does
// the countdown to its end start. Once started, the countdown runs on even if the angle grows
// again, unless BeginJoystick clears it.
void PhysicsCarBehavior::UpdateDriftState() {
    const float angle = std::abs(currentRotation);
    if (angle > TriggerDriftAngle && !cancelingDrift) TriggerDrift();
    if (angle < CancelDriftAngle) {
        if (!DRIFTING) return;
        if (!cancelingDrift) {
            cancelingDrift = true;
            startCancelDriftTime = Time::Now();
        }
    }
    if (DRIFTING && cancelingDrift && Time::Now() > startCancelDriftTime + TimeToCancelDrift) {
        Log::Error("canceling drift : ");
        DRIFTING = cancelingDrift = false;
        if (DRIFT_GO) DRIFT_GO->SetActive(false);
    }
}

void PhysicsCarBehavior::OnPhysicsStep() {
    if (!IsAlive) return;
    if (MissTrigger) {
        const Vector3 centre = MissTrigger->Owner().Position() + MissTrigger->Center();
        if (!Physics::OverlapSphere(centre, MissTrigger->Radius(), GroundLayer).empty()) {
            // OnFrame measures the time without road from here, so gaps shorter than
            // TimeForGameOver do no harm.
            lastGameOverContact = Time::Now();
        }
    }
    switch (DriftControl) {
        case DriftControlType::SWIPE_DRIFT:
        // Two buttons drive as the swipe drift does, only with the angle that the buttons set.
        case DriftControlType::TWO_BUTTONS:
            // At full steering of 45 degrees the multiplier of -0.05 turns the car 2.25 degrees a
            // step, about 112 degrees a second at 50 steps.
            Owner().TurnAbout(Owner().Up(),
                              currentRotation * (DRIFTING ? DriftRotationMultiplier : MovingRotationMultiplier));
            DRIFTING ? DriftForces() : NormalDrive();
            break;
        case DriftControlType::JOYSTICK: {
            // The heading moves by a distance, not an angle, and is then made unit length again.
            // Toward a far target square to it, 0.2 turns it about 11 degrees a step.
            const Vector3 forward = Unit(MoveTowards(Owner().Forward(), targetForward, CarJoystickRotationSpeed));
            if (Length(forward) > 0) Owner().Face(forward, kUp);
            DRIFTING ? DriftForces() : NormalDrive();
            break;
        }
        // Returns rather than breaks, so this type adds nothing to DistanceDone.
        case DriftControlType::TYPE_2: Type2Forces(); return;
    }
    DistanceDone += Distance(lastPosition, Owner().Position());
    lastPosition = Owner().Position();
}

void PhysicsCarBehavior::NormalDrive() {
    const Vector3 facing = PlayerModel->Forward() * MovingForce;
    // The body's own vertical speed is kept, so driving does not cancel gravity.
    targetVelocity = {facing.x, r->Velocity().y, facing.z};
    // The velocity changes by at most MaxSteeringSpeed a step, so the car slides a little before
    // it follows its nose. From rest to 50 takes at least 17 steps of 3.
    r->SetVelocity(MoveTowards(r->Velocity(), targetVelocity, MaxSteeringSpeed));
    SetPlayerModelRotation();
}

void PhysicsCarBehavior::DriftForces() {
    Vector3 push = Owner().Forward() * DriftingForce;
    const Vector3 side = PlayerModel->Forward() * DriftingLateralForce;
    if (BoostWhenStraight) {
        // The boost fades as steering grows: with a limit of 20 and an angle of 5, k is 0.25 and
        // three quarters of the boost apply. A limit of 0 gives k = 1, which means no boost and no
        // division by zero.
        const float k = MaxAngleForBoost > 0 ? Clamp01(std::abs(currentRotation) / MaxAngleForBoost) : 1;
        push += Unit(push) * MaxStraightBoost * (1 - k);
    }
    r->AddForce(push, ForceMode::VelocityChange);
    r->AddForce(side, ForceMode::VelocityChange);
    SetPlayerModelRotation();
}

void PhysicsCarBehavior::Type2Forces() {
    const float s = currentRotation / MaxAngle;
    if (TrainwheelPosition) {
        r->AddForceAtPosition({-Type2_CarFacingForce * s, 0, Type2_ForwardForce}, TrainwheelPosition->Position(),
                              ForceMode::VelocityChange);
        return;
    }
    float forwardForce = Type2_ForwardForce;
    if (MaintainStartVelocity) {
        // Below the trigger angle this keeps following the car's heading; above it the last value
        // stays. A drift therefore goes on pushing the way the car was going, plus a push along
        // its new heading.
        if (std::abs(currentRotation) < TriggerDriftAngle) forceOnDriftStart = Owner().Forward() * Type2_ForwardForce;
        if (DRIFTING) {
            r->AddForce(forceOnDriftStart, ForceMode::VelocityChange);
            forwardForce = Type2_OnDriftForwardForce;
        }
    }
    r->AddForce(Owner().Forward() * forwardForce, ForceMode::VelocityChange);
    r->AddForce(PlayerModel->Right() * (-Type2_CarFacingForce * s), ForceMode::VelocityChange);
    const float torque = Type2_TorqueMultiplier * s;
    Log::Info("torque : " + ToText(torque));
    r->AddTorque(kUp * torque, ForceMode::VelocityChange);
}

void PhysicsCarBehavior::SetPlayerModelRotation() {
    // The sign matches the turn of the car itself, so the model's nose points further into the
    // bend than the body does.
    PlayerModel->SetLocalEuler({0, -currentRotation, 0});
}

void PhysicsCarBehavior::BeginJoystick() {
    if (!IsAlive) return;
    CancelReleaseTweens();
    CancelTweens(*this);
    targetRotation = 0;
    cancelingDrift = false;
}

void PhysicsCarBehavior::DriftSteerControls(float f) {
    const float turn = MobileJoystickMultiplier * f * Sensitivity;
    Log::Info("x : " + ToText(turn));
    if (IsAlive) targetRotation = Clamp(targetRotation + turn, -MaxAngle, MaxAngle);
}

void PhysicsCarBehavior::DriftJoystickControls(Vector2 v) {
    if (!IsAlive) return;
    const Vector3 aim{v.x, 0, v.y};
    Log::Info("angle : " + ToText(Angle(aim, Owner().Forward())));
    // No steering angle in this type: the model stays in line with the car, and the opening drift
    // runs out.
    targetRotation = 0;
    // Turned by the same 45 degrees as the camera rig in the scene, so that up on the screen
    // drives away from the camera. Change both together.
    targetForward = AroundAxis(kUp, kJoystickTurn) * aim;
}

void PhysicsCarBehavior::CancelReleaseTweens() {
    for (const TweenId id : {tweenEndDrift1, tweenEndDrift2, tweenEndDrift3}) CancelTween(id);
}

void PhysicsCarBehavior::ReleaseJoystick() {
    if (!IsAlive || !CanReleaseDrift) return;
    cancelingDrift = true;
    if (StopDriftOnRelease) {
        DRIFTING = false;
        if (DRIFT_GO) DRIFT_GO->SetActive(false);
    }
    if (BoostOnRelease) r->AddForce(PlayerModel->Forward() * EndDriftForce, ForceMode::VelocityChange);
    for (const auto& exhaust : FireExhausts) exhaust->Play();
    CancelReleaseTweens();
    tweenEndDrift3 =
        TweenValue(*this, targetRotation, 0, EndDriftDuration).Ease(EndDriftEase).OnUpdate(this, [this](float angle) {
            targetRotation = angle;
        });
    // The yaw the model shows in the world. With the car at 90 and the model turned by -45, both
    // end at 45, so the car lines up with its nose.
    const Vector3 heading{0, PlayerModel->Euler().y, 0};
    tweenEndDrift1 = TweenEuler(*this, heading, EndDriftDuration).Ease(EndDriftEase);
    tweenEndDrift2 = TweenEuler(PlayerModel, heading, EndDriftDuration).Ease(EndDriftEase);
}

void PhysicsCarBehavior::TurnLeft() {
    Left = true;
    targetRotation = MaxAngle;
}

void PhysicsCarBehavior::TurnRight() {
    Right = true;
    targetRotation = -MaxAngle;
}

void PhysicsCarBehavior::Neutral() {
    if (!Left && !Right) targetRotation = 0;
}

void PhysicsCarBehavior::ReleaseTurn() {
    // Both flags go first, since Neutral leaves the target alone while either is set.
    Left = Right = false;
    Neutral();
}

void PhysicsCarBehavior::SlowTime(float to) {
    CancelReleaseTweens();
    // Runs on unscaled time, or the tween would slow itself down as it lowers the scale.
    TweenValue(*this, 1, to, kSlowSeconds).Ease(Ease::OutExpo).Unscaled().OnUpdate(this, [](float t) {
        Time::SetScale(t);
        // Step and scale shrink together, which keeps 50 steps for each real second: at a scale of
        // 0.01 a step is 0.0002 seconds.
        Time::SetPhysicsStep(kStepSeconds * t);
    });
}

void PhysicsCarBehavior::Die() {
    if (!IsAlive) return;
    SlowTime(kDeathTimeScale);
    if (DRIFT_GO) DRIFT_GO->SetActive(false);
    DRIFTING = IsAlive = cancelingDrift = false;
    // The axes must be free before the torque, which acts about the direction of travel and rolls
    // the car over.
    r->FrozenPosition = {};
    r->FrozenRotation = {};
    r->AddTorque(r->Velocity() * kTumble);
}

void PhysicsCarBehavior::Stop() {
    SlowTime(kStopTimeScale);
    IsAlive = false;
}

void PhysicsCarBehavior::Continue() {
    Owner().SetPosition(posSave);
    Owner().SetEuler({0, YRotSave, 0});
    // Must come before the clock is reset, or a slowdown still running would write its own scale
    // over it. DistanceDone is left as it is and carries on into the next run.
    CancelTweens(*this);
    Time::SetScale(1);
    Time::SetPhysicsStep(kStepSeconds);
    if (TireParticles_L) TireParticles_L->Clear();
    if (TireParticles_R) TireParticles_R->Clear();
    DRIFTING = true;
    currentRotation = targetRotation = 0;
    SetPlayerModelRotation();
    r->FrozenRotation = kAllAxes;
    r->SetKinematic(true).Halt();
    // Without this the jump back to the start would count as distance driven.
    lastPosition = posSave;
    if (DRIFT_GO) {
        DRIFT_GO->SetActive(true);
        for (const auto& child : DRIFT_GO->Children()) {
            // The trails still hold points from where the car died.
            if (const auto trail = child->Find<TrailRenderer>()) trail->Clear();
        }
    }
}

void PhysicsCarBehavior::SetFire(bool state) {
    if (FIRE_FX) FIRE_FX->SetActive(state);
}

void PhysicsCarBehavior::PlayFOVAnimation() {
    const auto camera = Camera::Main();
    if (!camera) return;
    CancelTween(tweenFov);
    const auto widen = [camera](float fov) { camera->FieldOfView = fov; };
    tweenFov = TweenValue(*camera, normalFOV, normalFOV + BoostFOV, BoostInAnimationDuration)
                   .Ease(BoostEaseIn)
                   .OnUpdate(this, widen)
                   .OnComplete(this, [this, camera, widen] {
                       // The way back takes the same id, so a new boost cancels whichever half is
                       // running.
                       tweenFov = TweenValue(*camera, normalFOV + BoostFOV, normalFOV, BoostOutAnimationDuration)
                                      .Ease(BoostEaseOut)
                                      .OnUpdate(this, widen);
                   });
}

void PhysicsCarBehavior::BeginMarkDrift(Mark& m) {
    if (m.Captured) return;
    currentMark = m;
    m.BeginDrift(Owner().Position());
    CancelTween(tweenPhoto);
    if (PictureJaugeGO) tweenPhoto = TweenScale(PictureJaugeGO, Vector3(1), TimeForPicture).Ease(Ease::InOutSine);
}

void PhysicsCarBehavior::CancelMarkDrift() {
    if (currentMark) {
        currentMark->CancelDrift();
        currentMark = {};
    }
    CancelTween(tweenPhoto);
    if (PictureJaugeGO) tweenPhoto = TweenScale(PictureJaugeGO, Vector3(0), kPhotoShrinkSeconds).Ease(Ease::InBack);
}

void PhysicsCarBehavior::StraightControls() {
    ArrowKeysPushAndTurn(*r, Owner().Forward(), RotationForce);
}

void PhysicsCarBehavior::DriftControls() {
    if (DriftArrow) ArrowKeysPushAlongArrow(*r, *DriftArrow, Drift_RotationForce);
}

void DriftControlZone_Osvin::OnPress(const PointerEvent& event) {
    if (UI_Joystick) UI_Joystick->SetAnchoredPosition(event.Position);
}

void DriftControlZone_Osvin::OnDragStart(const PointerEvent& event) {
    PhysicsCarBehavior::Instance->BeginJoystick();
    startPos = event.PressPosition;
}

void DriftControlZone_Osvin::OnDrag(const PointerEvent& event) {
    Log::Info("drag");
    auto& car = *PhysicsCarBehavior::Instance;
    if (car.DriftControl != DriftControlType::JOYSTICK) {
        car.DriftSteerControls(event.Delta.x);
        return;
    }
    // Measured from where the finger went down, so the aim depends on the whole drag and not on
    // its last step.
    const Vector2 v = event.Position - startPos;
    car.DriftJoystickControls(v);
    // The knob follows the finger up to 75 from its centre: a drag of (30, 40) is shown as it is,
    // one of (120, 160) as (45, 60). A zero drag has no direction and leaves the knob alone.
    if (UI_JoystickHead && Length(v) > 0) {
        UI_JoystickHead->SetAnchoredPosition(Unit(v) *
                                             std::min(kKnobReach, Length(event.Position - event.PressPosition)));
    }
}

void DriftControlZone_Osvin::OnDragEnd(const PointerEvent&) {
    PhysicsCarBehavior::Instance->ReleaseJoystick();
}

void SteeringButton::OnPress(const PointerEvent&) {
    auto& car = *PhysicsCarBehavior::Instance;
    TurnsLeft ? car.TurnLeft() : car.TurnRight();
}

void SteeringButton::OnRelease(const PointerEvent&) {
    PhysicsCarBehavior::Instance->ReleaseTurn();
}

}
