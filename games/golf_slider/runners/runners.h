#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_zone.h"

namespace recess {

class ParticleSystem;

}

namespace recess::golf {

/// A runner that moves only between the start and the end of the framework's game.
class SessionRunner : public Component {
public:
    bool CanMove = false;

    void StartRunning() { CanMove = true; }
    void StopRunning() { CanMove = false; }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

/// Runs forward at a fixed speed and changes between three lanes while a half of the screen, or an arrow key, is
/// held. An "Enemy" ends the game; every trigger it passes scores.
class DashPlayer : public SessionRunner {
public:
    float MovingSpeed = 100;
    float MaxAmplitude = 4;
    float MovementDuration = 0.1f;
    float TargetX = 0;
    float lastTargetX = 0;
    bool left = false;
    bool right = false;

private:
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
};

/// One row of the lane runner: one or two of its three blocks, and now and then a coin.
class DashObstacle : public Component {
public:
    Ref<Object> L, C, R, Coin;

    void ShowOne();
    /// Hides everything and draws the row anew.
    void Shuffle();

private:
    void OnFirstFrame() override { Shuffle(); }
};

/// A floating joystick over the whole screen, its drag turned to the camera's heading.
class DashControlZone : public TouchZone {
public:
    static inline Ref<DashControlZone> Instance;

private:
    void OnCreated() override { Instance = this; }
    void OnFrame() override;
};

/// Flies forward at a fixed speed, its cockpit put off centre by the joystick. Every trigger it passes scores.
class FlyPlayer : public SessionRunner {
public:
    float MovingSpeed = 100;
    Ref<Object> CockpitGO;
    float MovementAmplitude = 5;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Puts its obstacle at a random spot and roll.
class FlyObstacle : public Component {
public:
    Ref<Object> obstacleGO;
    float Amplitude = 3;

    void Place();

private:
    void OnFirstFrame() override { Place(); }
};

/// A ball that bounces by itself for ever: up, a moment in the air, down, and a squash on the ground.
class BouncePlayer : public Component {
public:
    Ref<Object> BallGO;
    Ref<Object> ShadowGO;
    Ref<ParticleSystem> ImpactParticles;
    float delay = 0;
    float BounceLocalHeight = 2;
    float BounceUpDuration = 0.4f;
    Ease BounceUpEase = Ease::OutQuad;
    float UpAirDelay = 0.05f;
    float BounceDownDuration = 0.35f;
    Ease BounceDownEase = Ease::InQuad;
    Vector3 BounceImpactScale{1.3f, 0.7f, 1.3f};
    float BounceImpactDuration = 0.08f;
    Ease BounceImpactEase = Ease::OutQuad;
    Vector3 ScaleMinUp{0.5f};
    Vector3 ScaleMaxDown{1};
    TweenId tweenBounce = kNoTween;
    TweenId tweenBounceShadow = kNoTween;
    /// At each impact.
    Event<> Landed;

    void BounceLocal();

private:
    void OnFirstFrame() override;
    void Down();
    void Impact();
};

/// Hold to charge a jump, let go to jump by how long it was held: a tap hops, too long a hold gives up.
class Kovin_PlayerControl : public Component {
public:
    Ref<Object> MODEL;
    Vector3 JumpDirection{0, 1, 0};
    float SmallJumpForce = 3;
    float SmallJumpTorque = 1;
    float MinJumpForce = 5;
    float MaxJumpForce = 12;
    float MaxJumpTorque = 3;
    float MinTimeForJump = 0.1f;
    float TimeForMaxJump = 1;
    float TimeForJumpCancel = 2;
    Ease ChargeEase = Ease::OutQuad;
    Vector3 NormalScale{1};
    Vector3 ChargeMaxScale{1};
    bool charging = false;
    float timeOfCharge = 0;
    TweenId tweenId = kNoTween;
    /// With the force of each jump, small ones included.
    Event<float> Jumped;

    void ChargeJump();
    void ReleaseJump();
    void SmallJump();
    void CancelJump();

private:
    void OnFrame() override;
};

}
