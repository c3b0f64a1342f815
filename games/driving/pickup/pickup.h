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

/// The prototype's taxi, driven by a joystick. Its model turns ahead of its body, which makes it drift.
class DriftController_Car : public Component {
public:
    static inline Ref<DriftController_Car> Instance;
    /// How long `SetPositionRotation` takes to bring the taxi onto a client's spot.
    static constexpr float kGlideSeconds = 0.2f;

    bool IsAlive = false;
    /// The older technique sets the velocity every physics step; the newer one pushes along the joystick's aim.
    bool oldTechnique = false;
    Ref<Object> PlayerModel;
    float ForwardForce = 7;
    float sensibilityFrowardForce = 0;
    float DriftingLateralForce = 2;
    float maxRotationSpeed = 3;
    float SpeedFollowModel = 0.06f;
    float EndDriftDuration = 0.2f;
    bool DetectOffRoad = false;
    LayerMask GroundLayer;
    Ref<SphereCollider> MissTrigger;
    float currentRotation = 0;
    float targetRotation = 0;
    bool isDriving = false;
    std::vector<Ref<Object>> wheelsFront;
    Quaternion currentRot = kNoRotation;
    Quaternion targetRot = kNoRotation;
    float angleWheels = 0;
    Vector3 targetForward{0};
    Ease EndDriftEase = Ease::Linear;

    void Ignite();
    void DriftSteerControls(float forwardPower, Quaternion rot);
    void DriftJoystickControls(float forwardPower, Vector2 v);
    void ReleaseJoystick();
    void StopCar();
    virtual void CarLeftTheRoad() {}
    void SetPositionRotation(const Object& transClient);
    void SetPlayerModelRotation() { PlayerModel->SetLocalEuler({0, -currentRotation, 0}); }
    void tweenUpdateRotation(float f) { targetRotation = f; }
    void tweenUpdateRotationWheels(float f);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    Ref<Body> r;
    TweenId tweenEndDrift1 = kNoTween, tweenEndDrift2 = kNoTween, tweenEndDrift3 = kNoTween,
            tweenEndDriftWheels = kNoTween;
};

/// The prototype's touch input: a floating joystick whose drag drives the taxi.
class ControlManager_Car : public Component, public PointerHandler {
public:
    static inline Ref<ControlManager_Car> instance;

    Ref<UIRect> UI_Joystick;
    Ref<UIRect> UI_JoystickHead;
    bool oldTechnique = false;
    Vector2 MaxPixelAmplitude{150};

    void StopDrive();
    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    void OnCreated() override { instance = this; }
    void OnFirstFrame() override;

    Vector2 joystickBeginPosition{0};
    Ref<DriftController_Car> gm;
    Vector2 startPosFinger{0};
    bool startDrag = false;
    Vector2 currentDrag{0};
    float currentDragRatio = 0;
    Quaternion AngleDrag = kNoRotation;
};

/// Glides the taxi onto a client's spot.
class GameManager_Car : public Component {
public:
    static inline Ref<GameManager_Car> instance;

    Ref<DriftController_Car> carScript;
    /// The spots that `PickUpNearestClient` chooses from.
    std::vector<Ref<Object>> Clients;
    /// How near a client's spot the taxi must be for `PickUpNearestClient` to stop there.
    float PickUpReach = 12;

    void PickUpClient(const Object& clientTrans) { carScript->SetPositionRotation(clientTrans); }
    /// The client nearest the taxi, when it is within reach.
    Ref<Object> ClientInReach() const;
    /// For a button: glides onto the client in reach, and answers whether there was one.
    bool PickUpNearestClient();
};

/// A spot where a client waits; it stops glowing when the taxi drives in.
class BehaviourPickUpTaxi : public Component {
public:
    Ref<ParticleSystem> ParticleCanPickUp;

private:
    void OnTriggerEnter(Collider& other) override;
};

}
