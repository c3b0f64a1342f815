/*
 * Moves two kinds of player car over a planet and passes the joystick's input to them. One car
 * heads for a marker that the drag places; the other builds up a drift angle that turns it a
 * little at each physics step. Each registers itself in a static Instance, and the touch handlers
 * forward to whichever Instance is set. In both, a boost or bump is a flag with a countdown, and
 * contact tags decide between a bump and a death that stops the session.
 */
#include "games/driving/meteor/planet_car.h"

#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "games/driving/meteor/meteor_match.h"
#include "games/shared/planet.h"

namespace recess::driving {
namespace {

constexpr float kMarkerReach = 5;

// Checks that the manager exists before asking it, so callers that get true may use
// GameManager_Osvin::Instance straight away, as both Die methods do.
bool InMatch() {
    return GameManager_Osvin::Instance && GameManager_Osvin::Instance->InGame();
}

}

void PlayerCarBehavior::OnFirstFrame() {
    Instance = this;
    // The pull comes from attractorPlanet at each frame instead of the body's own gravity.
    // Rotation is frozen so that collisions cannot spin the root, whose axes the marker is placed
    // in.
    if (const auto body = Owner().Find<Body>()) {
        body->UseGravity = false;
        body->FrozenRotation = kAllAxes;
    }
    currentSpeed = moveSpeed;
}

void PlayerCarBehavior::OnFrame() {
    if (isDead || !InMatch()) return;
    const float dt = Time::Delta();
    // The boost runs down even while the car stands still, whereas the bump timer below advances
    // only while Move is set.
    if (isBoosted) {
        timerBoost -= dt;
        if (timerBoost <= 0) {
            isBoosted = false;
            currentSpeed = moveSpeed;
        }
    }
    if (Move) {
        if (isBumped) {
            timerBump -= dt;
            // Time since the impact. timerBump starts at cooldownBump and is allowed to go below
            // zero, so this can grow past the cooldown.
            const float since = cooldownBump - timerBump;
            SteerTowardMarker();
            // With a cooldown of 1 and a speed of 20, the car backs away at 5 for the first half
            // second. After that the factor is 0.5 - timerBump: 0 at 0.5 s, 1 at 1.5 s and 1.5 at
            // 2 s, when the bump ends.
            if (since < 0.5f * cooldownBump) {
                Drive(bumpedPos * currentSpeed * 0.25f * dt);
            } else {
                Drive(CarBody->Forward() * currentSpeed * (0.5f - timerBump) * dt);
            }
            if (cooldownBump - timerBump > 2 * cooldownBump) isBumped = false;
        } else if (isDrifting) {
            momentum = 0;
            SteerTowardMarker();
            Drive(CarBody->Forward() * currentSpeed * dt);
        } else {
            momentum += dt;
            Drive(CarBody->Forward() * currentSpeed * dt);
        }
    }
    if (attractorPlanet) attractorPlanet->Attract(Owner());
}

void PlayerCarBehavior::SteerTowardMarker() {
    const Vector3 toward = pivotTargetPosition->Position() - CarBody->Position();
    // The marker offset is not normalised, so a farther marker swings the heading faster. With a
    // physics step of 0.02 and a speed of 5, each call blends in a tenth of it.
    const Vector3 heading = Lerp(CarBody->Forward(), toward, BodyRotationSpeed * Time::PhysicsStep());
    // A zero vector gives no direction to face, so the old heading stays.
    if (Length(heading) > 0) CarBody->Face(heading, Owner().Up());
    if (attractorPlanet) attractorPlanet->AlignToPlanet(*CarBody);
}

void PlayerCarBehavior::Drive(Vector3 move) {
    Owner().SetPosition(Owner().Position() + move);
}

void PlayerCarBehavior::SetDirection(Vector2 drag) {
    // Without a direction the marker stays where the last drag put it.
    if (Length(drag) == 0) return;
    const Vector2 d = Unit(drag) * kMarkerReach;
    // The drag points back to its start, so both signs are flipped to put the marker where the
    // finger went. A drag of (0, -50) becomes (0, -5) and then the local point (0, 0, 5), straight
    // ahead.
    TargetPosition = {-d.x, 0, -d.y};
    pivotTargetPosition->SetLocalPosition(TargetPosition);
}

void PlayerCarBehavior::Bump() {
    // Further contacts during a bump neither restart the timer nor change the direction of the
    // recoil.
    if (isBumped) return;
    isBumped = true;
    timerBump = cooldownBump;
    // Stored once, because the body goes on steering during the recoil and its forward axis
    // changes.
    bumpedPos = -CarBody->Forward();
    isBoosted = false;
    currentSpeed = moveSpeed;
}

void PlayerCarBehavior::SetBoost() {
    isBoosted = true;
    // A second boost restarts the countdown; times do not add up.
    timerBoost = cooldownBoost;
    currentSpeed = boostSpeed;
    if (fireBoostParticle) fireBoostParticle->Play();
}

void PlayerCarBehavior::Die() {
    // Makes a death count once, and guarantees that the manager used at the end exists.
    if (isDead || !InMatch()) return;
    isDead = true;
    if (explosionParticles) Copy(*explosionParticles, Owner().Position(), kNoRotation);
    if (CarBody->ChildCount() > 0) CarBody->Child(0).SetActive(false);
    if (const auto body = Owner().Find<Body>()) {
        body->UseGravity = false;
        body->SetKinematic(true);
        body->FrozenPosition = kAllAxes;
    }
    GameManager_Osvin::Instance->StopSession(true);
}

void PlayerCarBehavior::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("Enemy")) {
        Log::Error("PLAYER IS DEAD");
        Die();
    } else if (contact.Other.HasTag("Prop")) {
        Bump();
    }
}

void JoystickDriftController::OnPress(const PointerEvent& event) {
    if (PlayerCarBehavior::Instance) PlayerCarBehavior::Instance->isDrifting = true;
    JoystickController::OnPress(event);
}

void JoystickDriftController::OnRelease(const PointerEvent& event) {
    if (PlayerCarBehavior::Instance) PlayerCarBehavior::Instance->isDrifting = false;
    JoystickController::OnRelease(event);
}

void JoystickDriftController::Steer() {
    // Both cars are tried, and a car that is not in the scene is skipped because its Instance is
    // null.
    if (const auto& car = PlayerCarBehavior::Instance) car->SetDirection(currentDrag);
    if (const auto& drifter = DriftSteerControl_Osvin::Instance) drifter->DriftSteerControls(currentDrag.x);
    // In two-step mode a short drag only aims; the car moves once the drag ratio passes
    // TwoStepRatio.
    if (const auto& car = PlayerCarBehavior::Instance; car && TWO_STEP_JOYSTICK) {
        car->Move = currentDragRatio > TwoStepRatio;
    }
}

}

namespace recess::driving {

void DriftSteerControl_Osvin::OnCreated() {
    r = Owner().Get<Body>().SetKinematic(true);
    Instance = this;
    // OnPhysicsStep uses MissTrigger without a null check, so detection must be off when there is
    // none.
    if (DetectOffRoad && !MissTrigger) {
        DetectOffRoad = false;
        Log::Error("Can't detect off road if Miss Collider isn't set.");
    }
}

void DriftSteerControl_Osvin::OnFirstFrame() {
    r->UseGravity = false;
    r->FrozenRotation = kAllAxes;
    currentSpeed = ForwardForce;
}

void DriftSteerControl_Osvin::Ignite() {
    Move = true;
    r->SetKinematic(false).Halt();
}

void DriftSteerControl_Osvin::DriftSteerControls(float f) {
    // With the default factors a drag value of 100 adds 16.5 degrees. Calls add up until the clamp
    // at MaxDriftAngle.
    const float turn = MobileJoystickMultiplier * f * Sensitivity;
    Log::Info("x : " + ToText(turn));
    if (IsAlive) targetRotation = Clamp(targetRotation + turn, -MaxDriftAngle, MaxDriftAngle);
}

void DriftSteerControl_Osvin::ReleaseJoystick() {
    if (!IsAlive) return;
    // Tweens of an earlier release would otherwise write the same angles as the new ones.
    for (const TweenId id : {tweenEndDrift1, tweenEndDrift2, tweenEndDrift3}) CancelTween(id);
    tweenEndDrift3 =
        TweenValue(*this, targetRotation, 0, EndDriftDuration).Ease(EndDriftEase).OnUpdate(this, [this](float angle) {
            targetRotation = angle;
        });
    // Read once before the tweens start, so the root and the model settle on the same yaw.
    const Vector3 heading{0, PlayerModel->Euler().y, 0};
    tweenEndDrift1 = TweenEuler(*this, heading, EndDriftDuration).Ease(EndDriftEase);
    tweenEndDrift2 = TweenEuler(PlayerModel, heading, EndDriftDuration).Ease(EndDriftEase);
}

void DriftSteerControl_Osvin::OnFrame() {
    if (isDead || !InMatch()) return;
    if (attractorPlanet) attractorPlanet->AttractCustomGravity(Owner(), 20);
    Log::Info(isDrifting ? "drifting !" : "no drifting ");
    // Limited per frame: going from 0 to 45 at 3 degrees takes 15 frames. Without a drag the angle
    // returns to 0 at the same rate.
    currentRotation = MoveTowards(currentRotation, isDrifting ? targetRotation : 0, maxRotationSpeed);
}

void DriftSteerControl_Osvin::OnPhysicsStep() {
    const float step = Time::PhysicsStep();
    if (isBoosted) {
        timerBoost -= step;
        if (timerBoost <= 0) {
            isBoosted = false;
            currentSpeed = ForwardForce;
        }
    }
    if (DetectOffRoad) {
        const Vector3 centre = MissTrigger->Owner().Position() + MissTrigger->Center();
        if (!Physics::OverlapSphere(centre, MissTrigger->Radius(), GroundLayer).empty()) CarLeftTheRoad();
    }
    if (Move) DriveStep();
}

void DriftSteerControl_Osvin::DriveStep() {
    // The drift angle acts as a turning rate: 45 degrees times -0.06 turns the root by -2.7
    // degrees at each step.
    Owner().TurnAbout(Owner().Up(), currentRotation * DriftRotationMultiplier);
    const Vector3 forward = PlayerModel->Forward();
    Vector3 move = forward * currentSpeed;
    Vector3 push = forward * DriftingLateralForce;
    if (isBumped) {
        timerBump -= Time::PhysicsStep();
        const float since = cooldownBump - timerBump;
        // Same timing as the steered car's bump, but the recoil follows the model's current
        // forward axis, not a stored one. The push is reversed only in this first phase.
        if (since < 0.5f * cooldownBump) {
            move = -forward * currentSpeed * 0.25f;
            push = -forward * DriftingLateralForce;
        } else {
            move = forward * currentSpeed * (0.5f - timerBump);
        }
        if (since > 2 * cooldownBump) isBumped = false;
    }
    Owner().SetPosition(Owner().Position() + move * Time::PhysicsStep());
    r->AddForce(push, ForceMode::VelocityChange);
    SetPlayerModelRotation();
}

void DriftSteerControl_Osvin::SetPlayerModelRotation() {
    // The minus matches the negative default of DriftRotationMultiplier, so the model's nose
    // points into the turn that the root is making.
    PlayerModel->SetLocalEuler({0, -currentRotation, 0});
}

void DriftSteerControl_Osvin::Bump() {
    if (isBumped) return;
    isBumped = true;
    timerBump = cooldownBump;
    isBoosted = false;
    currentSpeed = ForwardForce;
}

void DriftSteerControl_Osvin::SetBoost() {
    isBoosted = true;
    timerBoost = cooldownBoost;
    currentSpeed = boostSpeed;
    if (fireBoostParticle) fireBoostParticle->Play();
}

void DriftSteerControl_Osvin::Die() {
    if (isDead || !InMatch()) return;
    isDead = true;
    if (explosionParticles) Copy(*explosionParticles, Owner().Position(), kNoRotation);
    if (PlayerModel->ChildCount() > 0) PlayerModel->Child(0).SetActive(false);
    r->UseGravity = false;
    r->SetKinematic(true);
    r->FrozenPosition = kAllAxes;
    GameManager_Osvin::Instance->StopSession(true);
}

void DriftSteerControl_Osvin::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("Enemy")) {
        Log::Error("PLAYER IS DEAD");
        Die();
    } else if (contact.Other.HasTag("Prop")) {
        Bump();
    }
}

void JoystickDriftController::OnDragStart(const PointerEvent& event) {
    // This car drifts only between drag start and drag end, while the steered one turns from the
    // press onwards.
    if (DriftSteerControl_Osvin::Instance) DriftSteerControl_Osvin::Instance->isDrifting = true;
    JoystickController::OnDragStart(event);
}

void JoystickDriftController::OnDragEnd(const PointerEvent& event) {
    if (DriftSteerControl_Osvin::Instance) DriftSteerControl_Osvin::Instance->isDrifting = false;
    JoystickController::OnDragEnd(event);
}

}
