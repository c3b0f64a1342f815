#pragma once

#include <vector>

#include "engine/core/layer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"

namespace recess {
class Body;
class ParticleSystem;
class SphereCollider;
class UIRect;
}

namespace recess::driving {

class Mark;

enum class DriftControlType { SWIPE_DRIFT, TYPE_2, JOYSTICK, TWO_BUTTONS };

/// A car on a road that drifts when it steers hard. It dies when it has had no road under it for a moment, and a
/// continue puts it back at its start.
class PhysicsCarBehavior : public Component {
public:
    static inline Ref<PhysicsCarBehavior> Instance;

    DriftControlType DriftControl = DriftControlType::SWIPE_DRIFT;
    bool IsAlive = false;
    float currentRotation = 0;
    float targetRotation = 0;
    /// Degrees a frame.
    float maxRotationSpeed = 1;
    float MaxAngle = 45;
    float Sensitivity = 0;
    float MobileJoystickMultiplier = 1.25f;
    bool Left = false, Right = false;
    float DriftRotationMultiplier = -0.05f;
    float MovingRotationMultiplier = -0.05f;
    float MovingForce = 50;
    float MaxSteeringSpeed = 3;
    float DriftingForce = 2;
    float DriftingLateralForce = 2;
    bool BoostWhenStraight = false;
    float MaxAngleForBoost = 0;
    float MaxStraightBoost = 0;
    bool DRIFTING = false;
    bool cancelingDrift = false;
    float TriggerDriftAngle = 15;
    float CancelDriftAngle = 5;
    float TimeToCancelDrift = 0.5f;
    Ref<Object> DRIFT_GO;
    float Type2_ForwardForce = 0;
    float Type2_CarFacingForce = 0;
    float Type2_TorqueMultiplier = 0;
    float Type2_OnDriftForwardForce = 0;
    Ref<Object> TrainwheelPosition;
    bool MaintainStartVelocity = true;
    float CarJoystickRotationSpeed = 0.2f;
    bool CanReleaseDrift = false;
    bool StopDriftOnRelease = false;
    bool BoostOnRelease = false;
    float EndDriftForce = 0;
    float EndDriftDuration = 0.2f;
    Ease EndDriftEase = Ease::Linear;
    LayerMask GroundLayer;
    Ref<SphereCollider> MissTrigger;
    float TimeForGameOver = 0.5f;
    float YRotSave = 0;
    Ref<Object> Pivot;
    Ref<Object> PlayerModel;
    Ref<Object> UI_SteeringWheel;
    Ref<Object> FrontWheel_L, FrontWheel_R, RearWheel_L, RearWheel_R;
    float MaxWheelAngle = 30;
    std::vector<Ref<ParticleSystem>> FireExhausts;
    Ref<ParticleSystem> TireParticles_L, TireParticles_R;
    Ref<Object> FIRE_FX;
    float BoostFOV = 100;
    float BoostInAnimationDuration = 0.5f;
    float BoostOutAnimationDuration = 1;
    Ease BoostEaseIn = Ease::Linear;
    Ease BoostEaseOut = Ease::Linear;
    float DistanceDone = 0;
    /// The photo gauge, which grows while the car drifts round a mark.
    Ref<Object> PictureJaugeGO;
    float TimeForPicture = 3;
    /// For the keyboard test drives.
    float RotationForce = 50;
    Ref<Object> DriftArrow;
    float Drift_RotationForce = 50;

    void Ignite();
    void BeginJoystick();
    void DriftSteerControls(float f);
    void DriftJoystickControls(Vector2 v);
    void ReleaseJoystick();
    void TurnLeft();
    void TurnRight();
    void Neutral();
    /// A steering button let go.
    void ReleaseTurn();
    void Die();
    void Stop();
    void Continue();
    void SetFire(bool state);
    void TriggerDrift();
    void SetPlayerModelRotation();
    /// Widens the main camera's view for a moment, as a boost would.
    void PlayFOVAnimation();
    void BeginMarkDrift(Mark& m);
    void CancelMarkDrift();
    /// Keyboard test drives: the up arrow pushes, left and right turn the car or, in the second, the arrow.
    void StraightControls();
    void DriftControls();

    Vector3 TargetForward() const { return targetForward; }
    float NormalFOV() const { return normalFOV; }
    const Ref<Mark>& CurrentMark() const { return currentMark; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void UpdateDriftState();
    void NormalDrive();
    void DriftForces();
    void Type2Forces();
    void SlowTime(float to);
    void CancelReleaseTweens();

    Ref<Body> r;
    Vector3 targetVelocity{0};
    Vector3 forceOnDriftStart{0};
    Vector3 targetForward{0, 0, 1};
    float startCancelDriftTime = 0;
    float lastGameOverContact = 0;
    Vector3 posSave{0};
    Vector3 lastPosition{0};
    TweenId tweenEndDrift1 = kNoTween, tweenEndDrift2 = kNoTween, tweenEndDrift3 = kNoTween;
    float normalFOV = 60;
    TweenId tweenFov = kNoTween;
    TweenId tweenPhoto = kNoTween;
    Ref<Mark> currentMark;
};

/// The drift car's touch zone: drags steer, and a joystick shows in the joystick type.
class DriftControlZone_Osvin : public Component, public PointerHandler {
public:
    Vector2 startPos{0};
    Ref<UIRect> UI_Joystick;
    Ref<UIRect> UI_JoystickHead;

    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
};

/// A steering button of the two-button type: held, it turns; let go, it lets the car straighten.
class SteeringButton : public Component, public PointerHandler {
public:
    bool TurnsLeft = true;

    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
};

}
