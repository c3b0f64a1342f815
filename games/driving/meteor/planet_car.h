#pragma once

#include "framework/input/roles.h"
#include "games/shared/joystick.h"

namespace recess {
class Body;
class ParticleSystem;
class PlanetScript;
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

/// The meteor game's touch zone: a floating joystick that steers the planet car.
class JoystickDriftController : public JoystickController {
public:
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

protected:
    /// The press steers; it does not start the car.
    void SetMoving(bool) override {}
    void Steer() override;
};

}
