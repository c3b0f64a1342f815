#pragma once

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace recess {

/// Drives a car that always goes forward and drifts as the thumb slides sideways. It is pushed at every physics
/// step, so its body needs a strong drag.
class DriftSteerControl : public Component {
public:
    static inline Ref<DriftSteerControl> Instance;

    /// Once the game clears it, input is ignored but the car drives on.
    bool IsAlive = false;
    /// The visible car, a child of this object.
    Ref<Object> PlayerModel;
    float MaxDriftAngle = 45;
    /// Velocity added at each physics step, along the car and along the model.
    float ForwardForce = 7;
    float DriftingLateralForce = 2;
    /// Degrees a frame.
    float maxRotationSpeed = 3;
    float EndDriftDuration = 0.2f;
    Ease EndDriftEase = Ease::Linear;
    /// The turn at each physics step for each degree of drift.
    float DriftRotationMultiplier = -0.06f;
    float Sensitivity = 0.1f;
    float MobileJoystickMultiplier = 1.65f;

    bool DetectOffRoad = false;
    /// The car is off the road while `MissTrigger` touches one of these layers.
    LayerMask GroundLayer;
    Ref<SphereCollider> MissTrigger;

    /// The drift angle now, and the one that it moves towards.
    float currentRotation = 0;
    float targetRotation = 0;

    void Ignite();
    /// One sideways drag step, in pixels.
    void DriftSteerControls(float f);
    /// Straightens the car along its model.
    void ReleaseJoystick();
    /// Called at every physics step off the road.
    virtual void CarLeftTheRoad() {}

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Ref<Body> r;

private:
    bool IsOffRoad() const;

    TweenId tweenEndDrift1 = kNoTween, tweenEndDrift2 = kNoTween, tweenEndDrift3 = kNoTween;
};

}
