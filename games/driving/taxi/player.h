#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace recess {
class Body;
class Camera;
class FollowGameObject;
class ParticleSystem;
class SplineMeasure;
class SpriteRenderer;
}

namespace recess::driving {

class Dalvo_Checkpoint;
class Dalvo_EscapeLane;
class Dalvo_Lane;
class Dalvo_Passenger;

/// The taxi. A held finger switches it one lane to the left after another; each switch pays, a car ends the ride,
/// and the last lane leads into the exit lane, where the level is won.
///
/// The player object drives along +z; its child `carObject`, the body, moves sideways between lanes.
class Dalvo_Player : public Component {
public:
    static inline Ref<Dalvo_Player> Instance;

    Ref<Body> playerRigidbody;
    Ref<FollowGameObject> cameraFollow;
    Ref<Dalvo_Lane> currentLane;
    Ref<Object> carObject;
    Ref<Object> carModele;
    Ref<Object> clignoHalo;
    Ref<Object> carLights;
    Ref<SpriteRenderer> carGradient;
    Ref<FollowGameObject> feedbacksParent;
    Ref<Camera> playerCamera;
    Ref<Camera> worldCamera;
    float startingFovValue = 50;
    float gameFovValue = 60;
    float fovSwitchDuration = 0.5f;
    Ref<Dalvo_Checkpoint> currentCheckpoint;
    float startingForwardSpeed = 10;
    float switchLaneTime = 0.45f;
    Ease lateralSwitchEase = Ease::InOutSine;
    float switchRotationAngle = -12;
    float switchRotationTime = 0.2f;
    Ease rotationLaneExitEase = Ease::OutSine;
    int comboToFire = 4;
    bool onFire = false;
    Color fireGradientColor = kWhite;
    float coinMagnetMaxDistance = 40;
    Ref<ParticleSystem> magnetizationParticles;
    Ref<ParticleSystem> speedParticles;
    Ref<ParticleSystem> scoreParticles;
    Ref<ParticleSystem> closeParticles;
    Ref<ParticleSystem> fireComboParticles;
    Ref<ParticleSystem> fireExplosionParticles;
    Ref<ParticleSystem> scoreFireParticles;
    Ref<ParticleSystem> klaxonParticles;
    Ref<ParticleSystem> impactParticles;
    Ref<Object> scoringRays;
    std::vector<Ref<Body>> carTires;
    float tireExplosionForce = 10;
    Ref<ParticleSystem> finalLeftFireParticles;
    Ref<ParticleSystem> finalRightFireParticles;
    float escapeLaneAnimationDuration = 2.5f;
    Ref<Object> driftTrails;
    std::vector<Ref<ParticleSystem>> driftParticles;
    Ref<Object> playerSpeechBubble;
    Ref<SpriteRenderer> emojiSpriteRenderer;
    Sprite introEmoji;
    Sprite closeCallEmoji;
    Sprite fireEmoji;
    Sprite crashEmoji;
    Ref<Dalvo_Passenger> currentPassenger;
    float passengerAnimationDuration = 1;
    float currentSpeed = 0;
    bool checkpointSuccess = false;
    bool gameSuccess = false;
    bool goingToEscapeLane = false;

    void Initialize();

    // A ride that ends at a stop on the way, for levels of several stretches: the passenger gets out in the exit lane,
    // the cab drives on to the next stop, picks up whoever waits there, and takes lane 0 of the next stretch; or the
    // level is won when that stop was the last.
    void DropCurrentPassenger();
    void GoToNextPickUpPoint();
    void PickUpNewPassenger();
    void LeaveEscapeLaneAndResumeGame();
    void LeaveEscapeLaneAndWinGame();
    void ResetCombo() { currentCombo = 0; }

    // What a watcher may read.
    bool CanSwitch() const { return canSwitch; }
    bool IsSwitchingLane() const { return isSwitchingLane; }
    bool IsCrashed() const { return isCrashed; }
    bool IsHolding() const { return isHolding; }
    int CurrentCombo() const { return currentCombo; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;

    // Boarding.
    void CarStartAnim();
    void StartEngineVibration();
    void VibrateMedium();
    void VibrateHeavy();
    void PassengerEntry();
    void LaunchCarMovements();
    void ToggleCligno();

    // Lane switches.
    void BeginSwitch();
    void SwitchLane();
    void ResetCarAnimation();
    void ScoreSwitch();
    void CheckFire();
    void FireEnableAnimation();
    void EnableFire(bool state);
    void StopFire() { EnableFire(false); }
    void MagnetizeAllClosecoins();

    // The end.
    void TouchCar(Vector3 point);
    void CheckpointSuccess();
    void GoToEscapeLane();
    void EnterEscapeLane();
    void MoveAlongLine(float distance);
    void MoveAlongExitLine(float distance);
    void FollowLine(const SplineMeasure& line, float distance);
    void FinalCamAnim();
    void CarFinalDrift();
    void CarFinalAnim();

    void DisplaySpeechBubble(const Sprite& emoji);
    void HideSpeechBubble();
    void SwitchFOV(float value);
    void UpdateCurrentSpeed(float speed) { currentSpeed = speed; }
    void UpdateFOV(float fov);

    bool isHolding = false;
    bool canMove = false;
    bool canSwitch = false;
    bool isSwitchingLane = false;
    int currentCombo = 0;
    Ref<Dalvo_EscapeLane> currentEscapeLane;
    bool isCrashed = false;
    bool closeCall = false;
    TweenId m_SpeedTween = kNoTween;
};

}
