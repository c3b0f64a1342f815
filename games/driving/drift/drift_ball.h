#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"

namespace recess {
class Body;
class Image;
class ParticleSystem;
}

namespace recess::driving {

/// A ball that horizontal drags turn and the arrow keys push.
class PhysicsBallControl : public Component {
public:
    static inline Ref<PhysicsBallControl> Instance;

    float RotationForce = 50;
    /// The arrow keys push along `DriftArrow` and turn it, in place of pushing and turning the ball.
    bool DRIFT = false;
    Ref<Object> DriftArrow;
    float Drift_RotationForce = 50;
    Ref<Object> PlayerModel;
    /// Degrees the ball turns each frame for each degree of steering.
    float RotationMultiplier = 1;
    float MaxAngle = 45;
    float currentRotation = 0;
    float Sensitivity = 0;
    float ReturnToZero = 0.25f;

    Ref<Body> Rigidbody() const { return r; }

    void BeginJoystick() { CancelTweens(*this); }
    void ReleaseJoystick();
    void JoystickControls(float f) { currentRotation += Sensitivity * f * MaxAngle; }
    void SetRotation();
    void StraightControls();
    void DriftControls();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Body> r;
};

/// Adds each horizontal drag step to the ball's steering, and lets it straighten when the finger lifts.
class DriftControlZone : public Component, public PointerHandler {
public:
    void OnDragStart(const PointerEvent&) override { PhysicsBallControl::Instance->BeginJoystick(); }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { PhysicsBallControl::Instance->ReleaseJoystick(); }
};

/// A marker on the ground that measures how far the ball has circled it since a drift round it began.
class Mark : public Component {
public:
    bool Captured = false;
    Ref<ParticleSystem> PhotoParticles;
    Ref<Object> TriggerZoneGO;
    /// Turned toward the ball.
    Ref<Object> DriftFillOffsetGO;
    /// Fills as the ball goes round, a full turn for a full fill.
    Ref<Image> DriftFill;
    /// What the mark watches go round it; the drift ball when empty.
    Ref<Object> TrackedBody;
    float totalRotation = 0;

    void BeginDrift(Vector3 position);
    void CancelDrift();
    void SetCaptured() {}
    int nrOfRotations() const { return static_cast<int>(totalRotation / 360); }
    float CurrentDriftAngle() const { return beingDrifted ? std::abs(totalRotation) : 0; }
    bool BeingDrifted() const { return beingDrifted; }

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Vector3 Tracked() const;
    Vector3 FlatFacing() const;

    Vector3 lastPoint{0};
    float m_CurrentDriftAngle = 0;
    bool beingDrifted = false;
    float startDriftAngle = 0;
    TweenId tweenFill = kNoTween;
};

}
