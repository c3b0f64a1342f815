#pragma once

#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace recess {

class Body;
class ParticleSystem;

}

// The moving parts of a cut-and-dunk level besides its cables. The ball's colliders are tagged "BasketBall"; a level
// is lost in a trigger tagged "GameOver", and pads are tagged "Bounce".
namespace recess::basketball {

/// Goes back and forth between where it stands and an offset from there, in its parent's x and y.
class MovingObject : public Component {
public:
    /// (0, 0) stands still.
    Vector2 MovementOffset{0};
    /// Of one leg.
    float MovementDuration = 3;
    /// Before each leg after the first; 0 or less goes back and forth without a stop.
    float PauseBetweenLoops = 0;
    Ease MovementEase = Ease::Linear;
    bool moveOnStart = false;

    void InitMovement();
    void goBack();
    void goIn();

protected:
    void OnFirstFrame() override;

    Vector3 defaultPosition{0};
};

/// The ball of a level. It scores once, and once it has scored it can no longer be lost.
class PhysicsBasketBall : public Component {
public:
    /// Raised by every ball as it scores.
    static inline Event<> OnDunk;
    /// Raised as a ball strikes something; true for a pad.
    static inline Event<bool> OnImpact;

    Ref<ParticleSystem> impactParticles;
    bool Dunked = false;
    Ref<ParticleSystem> DunkParticles;
    Ref<Object> DunkedGO;

    void DunkAnimation();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Body> r;
};

/// Scores when the ball leaves its trigger, which lies inside the rim: half a second later the level is won.
class Hoop : public MovingObject {
public:
    Ref<Object> NetModelGO;
    Ref<ParticleSystem> DunkParticles;
    Ref<Object> BackPlate;
    Ref<Object> HoopModel;
    Ref<Object> Colliders;
    float OverrideHoopScale = 1;

    void SetHoopScale(float f);
    void ResetScale();
    void TriggerLevelSuccess();

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float currentScale = 1;
};

/// A pad that sends the ball off at a set speed, in the direction that it bounced.
class BouncePlatform : public Component {
public:
    float BounceMagnitude = 20;
};

/// A star that drifts to and fro. Whatever touches it first uses it up; only the ball counts it.
class BonusStar : public MovingObject {
public:
    /// Raised by every star that a ball collects.
    static inline Event<> OnCollected;

    bool Collected = false;
    Ref<Object> ModelGO;
    Ref<ParticleSystem> CollectParticles;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}
