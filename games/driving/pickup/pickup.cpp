/*
 * Drives a taxi by dragging and finds the client nearest to it. ControlManager_Car turns touches
 * into a power ratio and a direction and hands them to DriftController_Car, which turns toward
 * them per frame and applies forces per physics step. The flag oldTechnique picks one of two
 * steering models and must be the same in both classes, so the manager copies its own value to the
 * car on the first frame. A drag start ignites the car and a release stops it.
 */
#include "games/driving/pickup/pickup.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_rect.h"

namespace recess::driving {
namespace {

constexpr float kJoystickTurn = 45;
// Farthest that the joystick's knob moves from its centre, however long the drag.
constexpr float kKnobReach = 75;

}

void DriftController_Car::OnCreated() {
    r = Owner().Get<Body>().SetKinematic(true);
    Instance = this;
    // OnPhysicsStep uses MissTrigger unchecked whenever detection is on.
    if (DetectOffRoad && !MissTrigger) {
        DetectOffRoad = false;
        Log::Error("Can't detect off road if Miss Collider isn't set.");
    }
}

void DriftController_Car::Ignite() {
    isDriving = IsAlive = true;
    r->SetKinematic(false).Halt();
    // Turning starts from where the model faces now; a stale value would make it jump at the first
    // step.
    currentRot = PlayerModel->Rotation();
}

void DriftController_Car::DriftSteerControls(float forwardPower, Quaternion rot) {
    if (!IsAlive) return;
    sensibilityFrowardForce = forwardPower;
    targetRot = rot;
}

void DriftController_Car::DriftJoystickControls(float forwardPower, Vector2 v) {
    sensibilityFrowardForce = forwardPower;
    targetRotation = 0;
    // The drag's screen x and y become ground x and z, turned by 45 degrees about the up axis. The
    // length is kept, not normalised.
    targetForward = AroundAxis(kUp, kJoystickTurn) * Vector3(v.x, 0, v.y);
}

void DriftController_Car::OnFrame() {
    if (!isDriving) return;
    if (oldTechnique) {
        // Only the stored rotation changes here; OnPhysicsStep applies it to the car and model.
        currentRot = RotateTowards(currentRot, targetRot, maxRotationSpeed);
    } else {
        const Vector3 forward = MoveTowards(Owner().Forward(), targetForward, maxRotationSpeed);
        if (Length(forward) > 0) Owner().Face(forward, kUp);
    }
}

void DriftController_Car::OnPhysicsStep() {
    // Comes before the isDriving check, so a parked car is tested too.
    if (DetectOffRoad) {
        const Vector3 centre = MissTrigger->Owner().Position() + MissTrigger->Center();
        if (!Physics::OverlapSphere(centre, MissTrigger->Radius(), GroundLayer).empty()) CarLeftTheRoad();
    }
    if (!isDriving) return;
    if (oldTechnique) {
        // The root moves only a fraction of the way, while the model takes the full rotation. The
        // gap between them is the visible drift, and it also sets the angle of the front wheels.
        Owner().SetRotation(Lerp(Owner().Rotation(), currentRot, SpeedFollowModel));
        PlayerModel->SetRotation(currentRot);
        angleWheels = SignedAngle(Owner().Forward(), PlayerModel->Forward(), kUp);
        for (const auto& wheel : wheelsFront) wheel->SetLocalEuler({0, angleWheels, 0});
        // Clearing the velocity first keeps the pushes from piling up. Each step starts anew with
        // ForwardForce scaled by the drag ratio, so half a drag gives half the forward push, plus
        // the unscaled lateral one.
        r->SetVelocity(Vector3(0));
        r->AddForce(Owner().Forward() * ForwardForce * sensibilityFrowardForce, ForceMode::VelocityChange);
        r->AddForce(PlayerModel->Forward() * DriftingLateralForce, ForceMode::VelocityChange);
    } else {
        // Here the velocity carries over from step to step, and the drag ratio does not scale the
        // push.
        r->AddForce(Owner().Forward() * ForwardForce, ForceMode::VelocityChange);
        r->AddForce(PlayerModel->Forward() * DriftingLateralForce, ForceMode::VelocityChange);
        SetPlayerModelRotation();
    }
}

void DriftController_Car::ReleaseJoystick() {
    if (!IsAlive) return;
    // Stops the tweens of an earlier release, which would write to the same rotations.
    for (const TweenId id : {tweenEndDrift1, tweenEndDrift2, tweenEndDrift3, tweenEndDriftWheels}) CancelTween(id);
    tweenEndDrift3 = TweenValue(*this, targetRotation, 0, EndDriftDuration)
                         .Ease(EndDriftEase)
                         .OnUpdate(this, &DriftController_Car::tweenUpdateRotation);
    // Taken before any tween runs, so the root and model end at one shared yaw.
    const float yaw = PlayerModel->Euler().y;
    tweenEndDrift1 = TweenEuler(*this, {0, yaw, 0}, EndDriftDuration).Ease(EndDriftEase);
    tweenEndDrift2 = TweenEuler(PlayerModel, {0, yaw, 0}, EndDriftDuration).Ease(EndDriftEase);
    tweenEndDriftWheels = TweenValue(PlayerModel, angleWheels, 0, EndDriftDuration)
                              .Ease(EndDriftEase)
                              .OnUpdate(this, &DriftController_Car::tweenUpdateRotationWheels);
}

void DriftController_Car::tweenUpdateRotationWheels(float f) {
    for (const auto& wheel : wheelsFront) wheel->SetLocalEuler({0, f, 0});
}

void DriftController_Car::StopCar() {
    ReleaseJoystick();
    isDriving = false;
}

void DriftController_Car::SetPositionRotation(const Object& transClient) {
    // Driving must stop first, or OnFrame and OnPhysicsStep would overwrite the pose during the
    // glide. StopDrive also makes a finger that is still down harmless: OnDrag ignores it until a
    // new drag starts.
    isDriving = false;
    ControlManager_Car::instance->StopDrive();
    TweenEuler(*this, transClient.Euler(), kGlideSeconds);
    TweenPosition(*this, transClient.Position(), kGlideSeconds);
}

void ControlManager_Car::OnFirstFrame() {
    gm = DriftController_Car::Instance;
    gm->oldTechnique = oldTechnique;
    if (UI_Joystick) UI_Joystick->Owner().SetActive(false);
}

void ControlManager_Car::StopDrive() {
    startDrag = false;
    if (UI_Joystick) UI_Joystick->Owner().SetActive(false);
}

void ControlManager_Car::OnPress(const PointerEvent& event) {
    startPosFinger = event.Position;
    currentDragRatio = 0;
    if (UI_Joystick) {
        UI_Joystick->Owner().SetActive(true);
        UI_Joystick->SetAnchoredPosition(event.Position);
    }
}

void ControlManager_Car::OnDragStart(const PointerEvent& event) {
    // A drag already under way does not ignite the car again.
    if (startDrag) return;
    joystickBeginPosition = event.Position;
    gm->Ignite();
    startDrag = true;
}

void ControlManager_Car::OnDrag(const PointerEvent& event) {
    if (!startDrag) return;
    currentDrag = startPosFinger - event.Position;
    // Runs from 0 to 1. With an amplitude of (30, 40), whose length is 50, a drag of 25 pixels
    // gives 0.5 and anything from 50 up gives 1.
    currentDragRatio = Clamp01(Length(currentDrag) / Length(MaxPixelAmplitude));
    const Vector2 v = event.Position - startPosFinger;
    // With the finger back at its start there is no direction, so the last angle stays.
    if (Length(v) > 0) AngleDrag = Facing({v.x, 0, v.y}, kUp);
    if (gm->oldTechnique) {
        gm->DriftSteerControls(currentDragRatio, AngleDrag);
    } else {
        gm->DriftJoystickControls(currentDragRatio, v);
    }
    // Unit needs a vector with some length, hence the check. The knob follows the finger up to the
    // limit: 40 pixels give 40, 200 give 75.
    if (UI_Joystick && UI_JoystickHead && Length(event.Position - joystickBeginPosition) > 0) {
        UI_JoystickHead->SetAnchoredPosition(Unit(event.Position - joystickBeginPosition) *
                                             std::min(kKnobReach, Length(event.Position - event.PressPosition)));
    }
}

void ControlManager_Car::OnDragEnd(const PointerEvent&) {
    startDrag = false;
}

void ControlManager_Car::OnRelease(const PointerEvent&) {
    startDrag = false;
    gm->StopCar();
    if (UI_Joystick) UI_Joystick->Owner().SetActive(false);
}

Ref<Object> GameManager_Car::ClientInReach() const {
    Ref<Object> nearest;
    // Starting at the reach makes one variable serve as both limit and best so far. With a reach
    // of 5 and distances of 6, 4 and 3, the third client is returned. One exactly at the reach
    // counts, a later one wins a tie, and with none in reach the Ref stays empty.
    float nearestDistance = PickUpReach;
    for (const auto& client : Clients) {
        const float distance = Distance(client->Position(), carScript->Owner().Position());
        if (distance <= nearestDistance) {
            nearest = client;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool GameManager_Car::PickUpNearestClient() {
    const Ref<Object> client = ClientInReach();
    if (client) PickUpClient(*client);
    // Tells the caller whether a client was in reach.
    return static_cast<bool>(client);
}

void BehaviourPickUpTaxi::OnTriggerEnter(Collider& other) {
    // The collider may sit on a part of the car, so its parents are searched too; anything else is
    // ignored.
    if (!other.Owner().FindInParents<DriftController_Car>()) return;
    if (ParticleCanPickUp) ParticleCanPickUp->Stop();
    Log::Error("Pick Up client");
}

}
