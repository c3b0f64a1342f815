#include "games/driving/meteor/planet_car.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "games/driving/meteor/session.h"
#include "games/shared/planet.h"

namespace recess::driving {
namespace {

constexpr float kMarkerReach = 5;

bool InMatch() {
    return GameManager_Osvin::Instance && GameManager_Osvin::Instance->InGame();
}

}

void PlayerCarBehavior::OnFirstFrame() {
    Instance = this;
    if (const auto body = Owner().Find<Body>()) {
        body->UseGravity = false;
        body->FrozenRotation = kAllAxes;
    }
    currentSpeed = moveSpeed;
}

void PlayerCarBehavior::OnFrame() {
    if (isDead || !InMatch()) return;
    const float dt = Time::Delta();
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
            const float since = cooldownBump - timerBump;
            SteerTowardMarker();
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
    const Vector3 heading = Lerp(CarBody->Forward(), toward, BodyRotationSpeed * Time::PhysicsStep());
    if (Length(heading) > 0) CarBody->Face(heading, Owner().Up());
    if (attractorPlanet) attractorPlanet->AlignToPlanet(*CarBody);
}

void PlayerCarBehavior::Drive(Vector3 move) {
    Owner().SetPosition(Owner().Position() + move);
}

void PlayerCarBehavior::SetDirection(Vector2 drag) {
    if (Length(drag) == 0) return;
    const Vector2 d = Unit(drag) * kMarkerReach;
    TargetPosition = {-d.x, 0, -d.y};
    pivotTargetPosition->SetLocalPosition(TargetPosition);
}

void PlayerCarBehavior::Bump() {
    if (isBumped) return;
    isBumped = true;
    timerBump = cooldownBump;
    bumpedPos = -CarBody->Forward();
    isBoosted = false;
    currentSpeed = moveSpeed;
}

void PlayerCarBehavior::SetBoost() {
    isBoosted = true;
    timerBoost = cooldownBoost;
    currentSpeed = boostSpeed;
    if (fireBoostParticle) fireBoostParticle->Play();
}

void PlayerCarBehavior::Die() {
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
    const auto& car = PlayerCarBehavior::Instance;
    if (!car) return;
    car->SetDirection(currentDrag);
    if (TWO_STEP_JOYSTICK) car->Move = currentDragRatio > TwoStepRatio;
}

}
