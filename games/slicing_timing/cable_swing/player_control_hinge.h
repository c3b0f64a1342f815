#pragma once

#include "engine/physics/joint.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_zone.h"

namespace recess {
class ParticleSystem;
}

namespace recess::slicing_timing {

/// Flies forward through the tunnel and, while the finger is down, swings on a cable shot up at the ceiling. Normal
/// blocks burst against it, an enemy block kills it, and the end line wins the level.
class Jovra_PlayerControlHinge : public Component {
public:
    static inline Ref<Jovra_PlayerControlHinge> Instance;

    bool UseFixedSpeed = false;
    bool ResetVelocityOnShootCable = false;
    bool AddForceOnCable = false;
    bool UseDistanceForMotorForce = false;
    /// The motor's speed for the shortest (x) and the longest (y) cable of `DistanceAmplitude`.
    Vector2 MotorForceAmplitude{0};
    Vector2 DistanceAmplitude{0, 1};
    float FixedSpeed = 1;
    float ForceOnCable = 1;
    /// Where the cable is shot, in the world.
    Vector3 CableOrientation = kUp;
    /// On the cable's anchor, an object that is inactive while no cable holds.
    Ref<HingeJoint> CableJoint;
    Ref<LineRenderer> CableLine;
    Ref<ParticleSystem> DeathParticles;
    Ref<ParticleSystem> SuccessParticles;
    Ref<Object> ModelGO;
    Ref<Body> r;
    /// Touches act. Cleared at the end line, and kept after a death.
    bool CanMove = true;
    bool TetherCableInstantly = false;
    float CableShootDuration = 0.15f;
    Ref<ParticleSystem> ShootCableParticleSystem;
    Ref<ParticleSystem> ReleaseCableParticleSystem;
    int StepsForParticleAnimation = 25;
    int ParticlesEmittedPerStep = 10;

    bool started = false;
    Vector3 rayCastHitPosition{0};
    bool CableActive = false;
    TweenId tweenCable = -1;
    Vector3 currentCableTarget{0};

    /// Raised once, by the first of a death and the end line.
    Event<> Died, Finished;

    void OnFingerDown();
    void OnFingerUp();
    void ShootCableWithDelay(float delay = 0);
    virtual void ShootCable();
    void updateCableDisplay(float t);
    virtual void ReleaseCable();
    void SuccessAnimation();
    /// Only the first of a death and a win counts.
    void Die();
    bool HasEnded() const { return m_Ended; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    /// A rider that keeps to the ground, as after a cable let go while rolling on, is bounced as by a landing:
    /// otherwise it could roll against a fallen block and stay there for good.
    void OnContactStay(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Vector3 AnchorPosition() const;
    /// Up and forward, at least as fast as a landing throws it.
    void Bounce();

    bool m_Ended = false;
};

/// The full-screen surface that drives the swing, and the arena's tank in a scene that has one.
class Jovra_ControlZone : public TouchZone {
public:
    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

protected:
    void Steer() override;

private:
    void OnFrame() override;

    Vector3 lastWorldPosition{0};
};

}
