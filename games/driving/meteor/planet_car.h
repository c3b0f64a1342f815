#pragma once

#include "engine/core/layer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/input/roles.h"
#include "games/shared/joystick.h"

namespace recess {
class Body;
class ParticleSystem;
class PlanetScript;
class SphereCollider;
}

namespace recess::driving {

/// The car that drives round the planet. While the finger is down it turns toward a marker that the joystick places;
/// released, it keeps its heading. A prop bumps it, a meteor destroys it.
class PlayerCarBehavior : public Component, public SteeredPlayer {
public:
    static inline Ref<PlayerCarBehavior> Instance;

    float moveSpeed = 20;
    float boostSpeed = 30;
    float currentSpeed = 20;
    float BodyRotationSpeed = 5;
    Ref<PlanetScript> attractorPlanet;
    Vector3 TargetPosition{0};
    Ref<Object> pivotTargetPosition;
    /// Its forward axis is the way the car goes; its first child is the model.
    Ref<Object> CarBody;
    bool isDead = false;
    Ref<Object> explosionParticles;
    bool Move = false;
    float momentum = 3;
    bool isDrifting = false;
    bool isBumped = false;
    float cooldownBump = 1;
    float timerBump = 0;
    Vector3 bumpedPos{0};
    bool isBoosted = false;
    float cooldownBoost = 5;
    float timerBoost = 0;
    Ref<ParticleSystem> fireBoostParticle;

    /// `drag` points from the finger back to where the drag began.
    void SetDirection(Vector2 drag) override;
    void SetMovement(bool state) override { Move = state; }
    void SetDrift(bool drifting) { isDrifting = drifting; }
    bool GetIsDead() const { return isDead; }
    void Bump();
    void SetBoost();
    void Die();

private:
    void OnCreated() override { SteeredPlayer::Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    void SteerTowardMarker();
    void Drive(Vector3 move);
};

/// The car that drifts round the planet: a sideways drag builds up a drift angle that turns it, and it eases back
/// when the drag ends.
class DriftSteerControl_Osvin : public Component {
public:
    static inline Ref<DriftSteerControl_Osvin> Instance;

    /// Drags steer only while it is set.
    bool IsAlive = false;
    /// Its forward axis is the way the car goes; its first child is hidden at the death.
    Ref<Object> PlayerModel;
    float MaxDriftAngle = 45;
    float ForwardForce = 7;
    float boostSpeed = 30;
    float currentSpeed = 7;
    float DriftingLateralForce = 2;
    /// Degrees a frame.
    float maxRotationSpeed = 3;
    float EndDriftDuration = 0.2f;
    float DriftRotationMultiplier = -0.06f;
    bool DetectOffRoad = false;
    LayerMask GroundLayer;
    Ref<SphereCollider> MissTrigger;
    float currentRotation = 0;
    float targetRotation = 0;
    Ref<PlanetScript> attractorPlanet;
    bool isDead = false;
    Ref<Object> explosionParticles;
    bool Move = false;
    bool isDrifting = false;
    bool isBumped = false;
    float cooldownBump = 1;
    float timerBump = 0;
    bool isBoosted = false;
    float cooldownBoost = 5;
    float timerBoost = 0;
    Ref<ParticleSystem> fireBoostParticle;
    float Sensitivity = 0.1f;
    float MobileJoystickMultiplier = 1.65f;
    Ease EndDriftEase = Ease::Linear;

    void Ignite();
    /// One sideways drag step, in pixels.
    void DriftSteerControls(float f);
    void ReleaseJoystick();
    virtual void CarLeftTheRoad() {}
    void SetPlayerModelRotation();
    void Bump();
    void SetBoost();
    void Die();
    bool GetIsDead() const { return isDead; }
    void SetMovement(bool state) { Move = state; }
    void SetDrift(bool drifting) { isDrifting = drifting; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    Ref<Body> r;

private:
    void DriveStep();

    TweenId tweenEndDrift1 = kNoTween, tweenEndDrift2 = kNoTween, tweenEndDrift3 = kNoTween;
};

/// The meteor game's touch zone: a floating joystick that steers the planet car.
class JoystickDriftController : public JoystickController {
public:
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

protected:
    /// The press steers; it does not start the car.
    void SetMoving(bool) override {}
    void Steer() override;
};

}
