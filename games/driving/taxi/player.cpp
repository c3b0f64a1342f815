/*
 * Drives the taxi through a level as a chain of timed steps, in which a tween or delayed call ends
 * by starting the next method. The opening runs from Initialize to LaunchCarMovements, which hands
 * control to the pointer: while it is held, OnFrame starts one lane switch after another, and
 * SwitchLane scores each landing. The last lane of a checkpoint leads to the escape lane, a drift
 * and a change of passenger, and then either the next checkpoint or the win. The flags canMove,
 * canSwitch, checkpointSuccess and isCrashed decide what OnFrame may do in each phase, so every
 * step must leave them right for the next. Lanes, checkpoints and coins are read from the
 * Dalvo_LaneManager, which must exist before Initialize.
 */
#include "games/driving/taxi/player.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/spline/spline.h"
#include "framework/motion/follow_game_object.h"
#include "framework/settings/vibration_manager.h"
#include "games/driving/taxi/game_manager.h"
#include "games/driving/taxi/lanes.h"
#include "games/driving/taxi/themes.h"
#include "kit/palette.h"

namespace recess::driving {
namespace {

// A float, so that lanes divided by stars keeps its fraction: 8 lanes give 1.6 lanes per star.
constexpr float kStarsPerCheckpoint = 5;
constexpr float kLastLaneBoost = 1.25f;
constexpr float kTiltDelay = 0.3f;
constexpr float kTiltDegrees = -3;
constexpr float kTiltSeconds = 0.03f;
constexpr int kTilts = 3;
constexpr int kEngineShakes = 6;
constexpr float kEngineShakeSpacing = 0.015f;
constexpr float kBobHeight = 0.2f;
constexpr float kBobSeconds = 0.05f;
constexpr float kPassengerStep = 1.5f;
constexpr float kPassengerSquash = 0.5f;
constexpr float kPassengerTurn = 75;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kSpeedParticlesLeast = 20;
constexpr float kSpeedParticlesMost = 80;
constexpr float kRayPop = 1.5f;
constexpr float kRaySeconds = 0.2f;
constexpr float kLabelSize = 30;
constexpr Vector3 kLabelOffset{0, 12, 4};
constexpr Vector3 kFireLabelOffset{0, 15, 4};
constexpr float kScoreEmissionStep = 500;
constexpr float kFireStopDelay = 1.5f;
constexpr float kBubbleSeconds = 0.2f;
constexpr float kBubbleShown = 1.5f;
// The constants ending in Share are fractions of escapeLaneAnimationDuration, so changing that one
// field stretches or shrinks the whole finale in proportion.
constexpr float kCameraShare = 0.7f;
constexpr float kCameraMoveShare = 0.2f;
constexpr float kDriftBack = 6;
constexpr float kDriftShare = 0.1f;
constexpr float kDriftTurnDelayShare = 0.05f;
constexpr float kDriftTiltShare = 0.15f;
constexpr float kDriftTilt = -10;
constexpr int kDriftShakes = 10;
constexpr float kDriftShakeShare = 0.01f;
constexpr float kRideCompleteSize = 18;
constexpr Vector3 kRideCompleteOffset{0, 14, 4};
constexpr float kDropTurnShare = 0.03f;
constexpr float kDropWalkShare = 0.15f;
constexpr float kDropStep = 7;
constexpr float kNextStopShare = 0.25f;
constexpr float kBoardShare = 0.2f;
constexpr float kBoardSquashShare = 0.1f;
constexpr float kBoardSquashDelay = 0.1f;
constexpr float kWinningSpeed = 80;

}

// Keeps canSwitch off so that pointer input does nothing until LaunchCarMovements. The feedback
// parent is put on the player before it starts to follow the car.
void Dalvo_Player::OnCreated() {
    Instance = this;
    canSwitch = false;
    if (feedbacksParent) {
        feedbacksParent->Owner().SetPosition(Owner().Position());
        feedbacksParent->Target = carObject;
        feedbacksParent->StartFollow();
    }
}

// Needs the level and lane managers in place. It drives the player up to the z of a newly spawned
// passenger in half of passengerAnimationDuration, then goes on to CarStartAnim.
void Dalvo_Player::Initialize() {
    currentSpeed = startingForwardSpeed;
    const auto& theme = Dalvo_LevelManager::Instance->CurrentMirsoTheme;
    if (carLights) carLights->SetActive(theme && theme->lightsOn);
    currentPassenger = Dalvo_LaneManager::Instance->SpawnPassenger({});
    TweenPosition(*this, Axis::Z, currentPassenger->Owner().Position().z, 0.5f * passengerAnimationDuration)
        .OnComplete(this, &Dalvo_Player::CarStartAnim);
}

void Dalvo_Player::CarStartAnim() {
    // Looping is switched off so the start gives a burst of fire; FireEnableAnimation turns it on
    // again for a real combo.
    if (fireComboParticles) fireComboParticles->Loop = false;
    if (klaxonParticles) klaxonParticles->Play();
    if (fireComboParticles) fireComboParticles->Play();
    TweenLocalEuler(carObject, Axis::Z, kTiltDegrees, kTiltSeconds)
        .Delay(kTiltDelay)
        .PingPong(kTilts)
        .OnComplete(this, &Dalvo_Player::PassengerEntry);
    // Uses the same delay as the tilt, so the shaking starts together with the rocking of the
    // body.
    CallAfter("StartEngineVibration", kTiltDelay, &Dalvo_Player::StartEngineVibration);
}

// Queues six pulses 0.015 s apart, the last one 0.075 s after the first, which feel like one
// engine start.
void Dalvo_Player::StartEngineVibration() {
    for (int i = 0; i < kEngineShakes; ++i) {
        CallAfter("VibrateMedium", kEngineShakeSpacing * static_cast<float>(i), &Dalvo_Player::VibrateMedium);
    }
}

void Dalvo_Player::VibrateMedium() {
    VibrationManager::VibrateMedium();
}

void Dalvo_Player::VibrateHeavy() {
    VibrationManager::VibrateHeavy();
}

// Walks the passenger to the car and squashes them as they arrive. With a duration of 2 s the walk
// takes 1 s, the squash fills its second half, and LaunchCarMovements follows at 1 s.
void Dalvo_Player::PassengerEntry() {
    canMove = false;
    if (carModele) {
        // The bob has no count and belongs to the model, not to carObject, so a lane switch, which
        // cancels the tweens of carObject, leaves it running. TouchCar and EnterEscapeLane cancel
        // it.
        TweenLocalPosition(carModele, Axis::Y, carModele->LocalPosition().y + kBobHeight, kBobSeconds).PingPong();
    }
    const float p = passengerAnimationDuration;
    if (currentPassenger) {
        Object& passenger = currentPassenger->Owner();
        TweenPosition(passenger, Axis::X, carObject->Position().x + kPassengerStep, 0.5f * p).Ease(Ease::OutSine);
        TweenScale(passenger, Axis::Y, kPassengerSquash, 0.25f * p).Delay(0.25f * p).Ease(Ease::InSine);
        TweenEuler(passenger, Axis::Y, kPassengerTurn, 0.5f * p).Ease(Ease::InSine);
    }
    DisplaySpeechBubble(introEmoji);
    CallAfter("LaunchCarMovements", 0.5f * p, &Dalvo_Player::LaunchCarMovements);
}

void Dalvo_Player::LaunchCarMovements() {
    Dalvo_GameManager::Instance->DisplayNewReviewPopUp();
    if (currentPassenger) {
        CancelTweens(*currentPassenger);
        // The passenger rides along as a child of the car, shrunk to nothing, until
        // DropCurrentPassenger scales them up again.
        currentPassenger->Owner().SetParent(carObject);
        currentPassenger->Owner().SetLocalScale(0);
    }
    // The halo changes state every half second, so a full blink takes one second. TouchCar and
    // EnterEscapeLane cancel this call by its name, so the text must match there.
    CallEvery("ToggleCligno", kBlinkSeconds, kBlinkSeconds, &Dalvo_Player::ToggleCligno);
    if (cameraFollow) cameraFollow->Follow = true;
    canMove = canSwitch = true;
    SwitchFOV(gameFovValue);
}

void Dalvo_Player::ToggleCligno() {
    if (clignoHalo) clignoHalo->SetActive(!clignoHalo->IsActiveSelf());
}

// Moves first and then tests the escape lane, so a crossing is noticed in the frame in which it
// happens. A crash ends all of this, the pointer included.
void Dalvo_Player::OnFrame() {
    if (isCrashed) return;
    if (Input::KeyPressed(Key::M)) MagnetizeAllClosecoins();
    if (canMove) Owner().Move(kForward * (currentSpeed * Time::Delta()));
    // Compares the car itself, not the player object, with the start of the escape lane.
    // EnterEscapeLane clears goingToEscapeLane, so the entry runs once per escape lane.
    if (goingToEscapeLane && Dalvo_LaneManager::Instance->lastSpawnedEscapeLane &&
        carObject->Position().z >= Dalvo_LaneManager::Instance->lastSpawnedEscapeLane->Owner().Position().z) {
        EnterEscapeLane();
    }
    if (checkpointSuccess || !canSwitch) return;
    if (Input::PointerPressed()) isHolding = true;
    // Letting go doesn't stop a switch under way; the car still lands in its lane, and SwitchLane
    // then sees that the pointer is up and ends the combo.
    if (Input::PointerReleased()) {
        isHolding = false;
        return;
    }
    if (!isHolding) return;
    if (!isSwitchingLane) BeginSwitch();
}

// Sends the car one lane over. currentLane changes at once, while the car is still on its way, so
// scoring, stars and speed all refer to the lane being entered.
void Dalvo_Player::BeginSwitch() {
    // Cleared at the start, so a close call needs a car whose trigger is entered during this
    // switch and not left before landing.
    closeCall = false;
    isSwitchingLane = true;
    // Tested before currentLane moves on, so the first switch out of the first lane of the first
    // checkpoint is what launches the game.
    if (currentLane->laneId == 0 && currentCheckpoint->checkpointId == 0) Dalvo_GameManager::Instance->LaunchGame();
    const int lanes = Count(currentCheckpoint->spawnedLanes);
    if (currentLane->laneId + 1 >= lanes) return;
    currentLane = currentCheckpoint->spawnedLanes[currentLane->laneId + 1];
    const int id = currentLane->laneId;
    // Turns progress into stars, rounded down. With 8 lanes, entering lane 3 gives 4 / 1.6 = 2.5,
    // so 2 stars, and entering lane 7 gives 8 / 1.6 = 5.
    Dalvo_GameManager::Instance->UpdateReviewStars(
        FloorToInt(static_cast<float>(id + 1) / (static_cast<float>(lanes) / kStarsPerCheckpoint)), false);

    // The speed changes on the player object, and ends a step before the sideways move.
    CancelTween(m_SpeedTween);
    // The handle is kept so that the previous speed tween can be cancelled; two at once would both
    // write currentSpeed.
    m_SpeedTween = TweenValue(*this, currentSpeed, currentLane->laneSpeed, switchLaneTime)
                       .Ease(Ease::InOutSine)
                       .OnUpdate(this, &Dalvo_Player::UpdateCurrentSpeed);
    if (speedParticles) {
        // Half the lane speed, held between 20 and 80: a speed of 30 gives 20, 100 gives 50 and
        // 200 gives 80.
        const float amount = std::clamp(currentLane->laneSpeed * 0.5f, kSpeedParticlesLeast, kSpeedParticlesMost);
        speedParticles->StartSpeed = amount;
        speedParticles->Rate = amount;
        if (id > 0 && !speedParticles->IsPlaying()) speedParticles->Play();
    }

    // Stops the straightening begun by ResetCarAnimation, which would otherwise pull against the
    // new turn when switches follow each other without a pause.
    CancelTweens(carObject);
    TweenPosition(carObject, Axis::X, currentLane->Owner().Position().x, switchLaneTime)
        .Ease(lateralSwitchEase)
        .OnComplete(this, &Dalvo_Player::SwitchLane);
    TweenLocalEuler(carObject, {0, switchRotationAngle, 0}, switchRotationTime).Ease(rotationLaneExitEase);
    if (scoringRays) {
        CancelTweens(scoringRays);
        scoringRays->SetLocalScale(0);
    }
    VibrationManager::VibrateHeavy();
}

// Lands the car. A held pointer scores with the combo so far and then raises it, so the first
// switch counts as combo 0; a released one scores and sets the combo back to 0.
void Dalvo_Player::SwitchLane() {
    isSwitchingLane = false;
    Dalvo_GameManager::Instance->ChangeSlider(currentLane->laneId + 1, 0.5f);
    if (isCrashed) return;
    if (isHolding) {
        ScoreSwitch();
        ++currentCombo;
        CheckFire();
    } else {
        // Must come before CheckFire, which puts the fire out. The pull also zeroes the combo, so
        // the score on the next line is that of combo 0.
        if (onFire) MagnetizeAllClosecoins();
        ScoreSwitch();
        currentCombo = 0;
        CheckFire();
    }
    ResetCarAnimation();
}

void Dalvo_Player::ResetCarAnimation() {
    TweenLocalEuler(carObject, Vector3(0), switchRotationTime).Ease(Ease::OutSine);
}

// Lights or quenches the fire only when its state has to change, so a combo that goes on growing
// doesn't replay the explosion and flash.
void Dalvo_Player::CheckFire() {
    const bool enough = currentCombo >= comboToFire;
    if (onFire && !enough) {
        EnableFire(false);
    } else if (!onFire && enough) {
        FireEnableAnimation();
    }
}

// Pays for one landing and ends the checkpoint if it was in the last lane. Fire outranks a close
// call, and a close call pays double: at combo 3 a plain switch gives 4, a close one 2 * 3 + 2 =
// 8, and one on fire 4.
void Dalvo_Player::ScoreSwitch() {
    if (isCrashed) return;
    const int c = currentCombo;
    auto& feedback = *Dalvo_FeedbackManager::Instance;
    const Vector3 body = carObject->Position();
    const Ref<Object> carrier = feedbacksParent ? Ref<Object>(feedbacksParent->Owner()) : Ref<Object>();
    if (onFire) {
        Dalvo_GameManager::Instance->Score(c + 1);
        feedback.DisplayFeedbackText(body, kFireLabelOffset, "FIRE!\n+$", c + 1, carrier, kit::kYellow, kLabelSize,
                                     true);
        if (scoreFireParticles) scoreFireParticles->Play();
    } else if (closeCall) {
        Dalvo_GameManager::Instance->Score(2 * c + 2);
        feedback.DisplayFeedbackText(body, kLabelOffset, "CLOSE!\n$", 2 * c + 2, carrier, kWhite, kLabelSize, true);
        if (klaxonParticles) klaxonParticles->Play();
        if (closeParticles) closeParticles->Play();
        DisplaySpeechBubble(closeCallEmoji);
    } else {
        Dalvo_GameManager::Instance->Score(c + 1);
        feedback.DisplayFeedbackText(body, kLabelOffset, "+$", c + 1, carrier, kWhite, kLabelSize, true);
        if (scoreParticles) {
            // The burst grows with the reward: combo 0 emits at 500, combo 2 at 1500.
            scoreParticles->Rate = kScoreEmissionStep * static_cast<float>(c + 1);
            scoreParticles->Play();
        }
    }
    VibrationManager::VibrateSuccess();
    if (scoringRays) {
        scoringRays->SetLocalScale(0);
        CancelTweens(scoringRays);
        // Pops the rays from nothing to 1.5 times their size and back, so they are hidden again
        // afterwards.
        TweenScale(scoringRays, Vector3(kRayPop), kRaySeconds).PingPong(1);
    }
    const int lanes = Count(currentCheckpoint->spawnedLanes);
    if (currentLane->laneId >= lanes - 1) {
        // Set before CheckpointSuccess and read much later by GoToNextPickUpPoint, which chooses
        // between the win and another passenger.
        if (currentCheckpoint->checkpointId >= Count(Dalvo_LaneManager::Instance->spawnedCheckpoints) - 1) {
            gameSuccess = true;
        }
        CheckpointSuccess();
    }
}

void Dalvo_Player::FireEnableAnimation() {
    onFire = true;
    TweenLocalEuler(carObject, Vector3(0), switchRotationTime).Ease(Ease::OutSine);
    if (fireComboParticles) {
        fireComboParticles->Loop = true;
        fireComboParticles->Play();
    }
    for (const auto& system : {fireExplosionParticles, finalLeftFireParticles, finalRightFireParticles}) {
        if (system) system->Play();
    }
    if (Dalvo_FeedbackManager::Instance && Dalvo_FeedbackManager::Instance->flashImage) {
        Dalvo_FeedbackManager::Instance->Flash();
    }
    if (carGradient) carGradient->Tint = fireGradientColor;
    DisplaySpeechBubble(fireEmoji);
}

// Turning the fire on is left to FireEnableAnimation; turning it off stops every fire system, the
// coin pull effect too, and gives the car its yellow back.
void Dalvo_Player::EnableFire(bool state) {
    if (state) {
        FireEnableAnimation();
        return;
    }
    onFire = false;
    for (const auto& system : {fireComboParticles, fireExplosionParticles, finalLeftFireParticles,
                               finalRightFireParticles, magnetizationParticles}) {
        if (system) system->Stop();
    }
    if (carGradient) carGradient->Tint = kit::kYellow;
}

// Draws in the coins within coinMagnetMaxDistance of the player object and ends the combo. The M
// key in OnFrame does the same at any time before a crash.
void Dalvo_Player::MagnetizeAllClosecoins() {
    if (magnetizationParticles) magnetizationParticles->Play();
    currentCombo = 0;
    const Vector3 here = Owner().Position();
    // Loops over a copy of the list, so the loop stays valid even if the manager's own list
    // changes meanwhile.
    const auto coins = Dalvo_LaneManager::Instance->spawnedCoins;
    for (const auto& coin : coins) {
        if (coin && Distance(coin->Owner().Position(), here) <= coinMagnetMaxDistance) coin->MagnetizeTowardPlayer();
    }
    CallAfter("StopFire", kFireStopDelay, &Dalvo_Player::StopFire);
}

// Passing close to a car is noticed by a trigger, a real hit by OnContactEnter. Coins may have
// their collider on a child, hence the search through the parents.
void Dalvo_Player::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Car")) {
        closeCall = true;
    } else if (other.HasTag("Gold")) {
        if (const auto coin = other.Owner().FindInParents<Dalvo_Coin>()) coin->PickUp();
    }
}

void Dalvo_Player::OnTriggerExit(Collider& other) {
    if (other.HasTag("Car")) closeCall = false;
}

void Dalvo_Player::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("Car")) return;
    TouchCar(contact.Points.front().Position);
    if (const auto car = contact.Other.FindInParents<Dalvo_Car>()) car->HitByPlayer();
}

// Ends the run at the given point of impact. One crash can bring several contacts, so isCrashed
// lets the first one through and turns the rest away.
void Dalvo_Player::TouchCar(Vector3 point) {
    if (isCrashed) return;
    currentCombo = 0;
    EnableFire(false);
    isCrashed = true;
    CancelTweens(carObject);
    // The speed tween lives on the player itself. Left running, it would write a new speed over
    // the zero set below.
    CancelTweens(*this);
    if (carModele) CancelTweens(carModele);
    Dalvo_LaneManager::Instance->DisableCoins();
    CancelCalls("ToggleCligno");
    currentSpeed = 0;
    canMove = false;
    if (playerRigidbody) playerRigidbody->UseGravity = true;
    if (speedParticles) speedParticles->Stop();
    if (impactParticles) {
        impactParticles->Owner().SetPosition(point);
        impactParticles->Play();
    }
    const float f = tireExplosionForce;
    for (const auto& tire : carTires) {
        if (!tire) continue;
        tire->Owner().Add<SphereCollider>(0.4f);
        tire->SetKinematic(false);
        tire->UseGravity = true;
        // The push follows the tire's own side: one at local x -1 flies left, one at +1 right.
        // With a force of 10, a tire at x 1 gets 8 to 12 sideways and 4 to 5 upward.
        tire->AddForce(kRight * tire->Owner().LocalPosition().x * Random().Float(0.8f * f, 1.2f * f),
                       ForceMode::Impulse);
        tire->AddForce(kUp * Random().Float(0.4f * f, 0.5f * f), ForceMode::Impulse);
    }
    for (const auto& rails : Dalvo_LaneManager::Instance->spawnedTrainLanes) {
        if (rails) rails->SetParent({});
    }
    Dalvo_GameManager::Instance->GameOver();
    VibrationManager::VibrateFailure();
    DisplaySpeechBubble(crashEmoji);
}

// Closes a checkpoint once; the flag also keeps the pointer out until the next lanes begin.
void Dalvo_Player::CheckpointSuccess() {
    if (checkpointSuccess) return;
    checkpointSuccess = true;
    TweenLocalEuler(carObject, Vector3(0), switchRotationTime).Ease(Ease::OutSine);
    SwitchFOV(startingFovValue);
    // Speeds the car up by a quarter for the run to the escape lane, from 40 to 50 for example.
    // This holds only if the speed tween is done, since a running one would overwrite it.
    currentSpeed *= kLastLaneBoost;
    GoToEscapeLane();
}

// Spawns the escape lane first, because the next checkpoint is laid out from its exit point. After
// the last checkpoint currentCheckpoint stays as it is.
void Dalvo_Player::GoToEscapeLane() {
    auto& lanes = *Dalvo_LaneManager::Instance;
    lanes.SpawnEscapeLane(carObject->Position());
    goingToEscapeLane = true;
    canSwitch = false;
    const int next = currentCheckpoint->checkpointId + 1;
    if (next < Count(lanes.spawnedCheckpoints)) {
        // From here currentLane still belongs to the old checkpoint until
        // LeaveEscapeLaneAndResumeGame. canSwitch is off in between, so BeginSwitch can't mix the
        // two.
        currentCheckpoint = lanes.spawnedCheckpoints[next];
        currentCheckpoint->Initialize(*lanes.lastSpawnedEscapeLane->escapeLaneExitPoint);
    }
    Dalvo_GameManager::Instance->DisplaySuccessPopup();
}

// Takes the car from free driving to a fixed path. Old tweens and physics must let go first,
// because MoveAlongLine sets the car's position outright on each update.
void Dalvo_Player::EnterEscapeLane() {
    canMove = false;
    goingToEscapeLane = false;
    CancelCalls("ToggleCligno");
    currentEscapeLane = Dalvo_LaneManager::Instance->lastSpawnedEscapeLane;
    if (playerRigidbody) playerRigidbody->SetKinematic(true);
    currentEscapeLane->PlayFireworks();
    if (speedParticles) speedParticles->Stop();
    CancelTweens(carObject);
    CancelTweens(*this);
    if (carModele) CancelTweens(carModele);
    const float e = escapeLaneAnimationDuration;
    // With a duration of 10 s the camera leaves at 7 s and arrives at 9 s, a second before the car
    // reaches the end of the line and drifts.
    CallAfter("FinalCamAnim", kCameraShare * e, &Dalvo_Player::FinalCamAnim);
    const float length = currentEscapeLane->escapeLaneEntryLine->Length();
    TweenValue(*this, 0, length, e)
        .OnUpdate(this, &Dalvo_Player::MoveAlongLine)
        .OnComplete(this, &Dalvo_Player::CarFinalDrift);
}

void Dalvo_Player::MoveAlongLine(float distance) {
    FollowLine(*currentEscapeLane->escapeLaneEntryLine, distance);
}

void Dalvo_Player::MoveAlongExitLine(float distance) {
    FollowLine(*currentEscapeLane->escapeLaneExitLine, distance);
}

void Dalvo_Player::FollowLine(const SplineMeasure& line, float distance) {
    carObject->SetPosition(line.PositionAt(distance));
    const Vector3 tangent = line.TangentAt(distance);
    // A tangent of zero length has no direction to face, so the car keeps its last rotation there.
    if (Length(tangent) > 0) carObject->Face(tangent);
}

void Dalvo_Player::FinalCamAnim() {
    const float e = escapeLaneAnimationDuration;
    if (cameraFollow) {
        cameraFollow->Follow = false;
        const Object& finale = *currentEscapeLane->finaleCameraTransform;
        TweenPosition(*cameraFollow, finale.Position(), kCameraMoveShare * e);
        TweenEuler(*cameraFollow, finale.Euler(), kCameraMoveShare * e);
    }
    Dalvo_GameManager::Instance->Success();
    if (feedbacksParent) feedbacksParent->Owner().SetActive(false);
}

// Slides the car back while it swings round by 90 degrees. With a duration of 10 s the slide lasts
// 1 s, the turn runs from 0.5 s to 1.5 s, and ten pulses 0.1 s apart end at 0.9 s.
void Dalvo_Player::CarFinalDrift() {
    const float e = escapeLaneAnimationDuration;
    if (driftTrails) driftTrails->SetActive(true);
    for (const auto& system : driftParticles) system->Play();
    currentEscapeLane->PlayFinalFireworks();
    CancelTweens(carObject);
    TweenPosition(carObject, Axis::Z, carObject->Position().z - kDriftBack, kDriftShare * e)
        .Ease(Ease::OutSine)
        .OnComplete(this, &Dalvo_Player::CarFinalAnim);
    TweenAroundLocal(carObject, kDown, 90, kDriftShare * e).Delay(kDriftTurnDelayShare * e);
    TweenLocalEuler(carObject, Axis::Z, kDriftTilt, kDriftTiltShare * e).PingPong(1).Ease(Ease::InSine);
    for (int i = 0; i < kDriftShakes; ++i) {
        CallAfter("VibrateMedium", kDriftShakeShare * e * static_cast<float>(i), &Dalvo_Player::VibrateMedium);
    }
}

void Dalvo_Player::CarFinalAnim() {
    for (const auto& system : driftParticles) system->Stop();
}

// Lets the rider out and makes the waiting passenger the current one. It has to run before
// PickUpNewPassenger, which boards whoever is current by then.
void Dalvo_Player::DropCurrentPassenger() {
    const float e = escapeLaneAnimationDuration;
    Dalvo_FeedbackManager::Instance->DisplayFeedbackText(carObject->Position(), kRideCompleteOffset, "RIDE\nCOMPLETE!",
                                                         0, Owner(), kWhite, kRideCompleteSize, false);
    if (currentPassenger) {
        Object& passenger = currentPassenger->Owner();
        TweenScale(passenger, Vector3(1), kDropTurnShare * e);
        TweenEuler(passenger, Axis::Y, 0, kDropTurnShare * e);
        // Without a parent the passenger stays behind when the car drives on.
        passenger.SetParent({});
        TweenPosition(passenger, Axis::X, carObject->Position().x - kDropStep, kDropWalkShare * e);
    }
    currentPassenger = Dalvo_LaneManager::Instance->lastPassengerSpawned;
}

// Follows the exit line for a quarter of the finale's duration; the next step is delayed by the
// same time, so it starts as the car arrives. The checkpoint reported here is already the next
// one, unless the last was just finished.
void Dalvo_Player::GoToNextPickUpPoint() {
    const float e = escapeLaneAnimationDuration;
    if (currentEscapeLane && currentEscapeLane->escapeLaneExitLine) {
        TweenValue(*this, 0, currentEscapeLane->escapeLaneExitLine->Length(), kNextStopShare * e)
            .Ease(Ease::InOutSine)
            .OnUpdate(this, &Dalvo_Player::MoveAlongExitLine);
    }
    Dalvo_GameManager::Instance->ReachNewCheckpoint(currentCheckpoint->checkpointId);
    if (gameSuccess) {
        CallAfter("LeaveEscapeLaneAndWinGame", kNextStopShare * e, &Dalvo_Player::LeaveEscapeLaneAndWinGame);
    } else if (checkpointSuccess) {
        CallAfter("PickUpNewPassenger", kNextStopShare * e, &Dalvo_Player::PickUpNewPassenger);
    }
}

void Dalvo_Player::PickUpNewPassenger() {
    const float e = escapeLaneAnimationDuration;
    // The exit line leaves the car facing along its tangent; this straightens it before the
    // passenger gets in.
    carObject->SetLocalRotation(kNoRotation);
    if (currentPassenger) {
        Object& passenger = currentPassenger->Owner();
        passenger.SetParent(carObject);
        TweenPosition(passenger, Axis::X, carObject->Position().x, kBoardShare * e).Ease(Ease::OutSine);
        TweenScale(passenger, Axis::Y, kPassengerSquash, kBoardSquashShare * e)
            .Delay(kBoardSquashDelay * passengerAnimationDuration)
            .Ease(Ease::InSine);
        TweenEuler(passenger, Axis::Y, kPassengerTurn, kBoardShare * e).Ease(Ease::InSine);
    }
    CallAfter("LeaveEscapeLaneAndResumeGame", kBoardShare * e, &Dalvo_Player::LeaveEscapeLaneAndResumeGame);
}

// Starts the next checkpoint from its first lane, which must exist. The car pulls away from rest
// to that lane's speed, and clearing checkpointSuccess lets the pointer, and a later
// CheckpointSuccess, work again.
void Dalvo_Player::LeaveEscapeLaneAndResumeGame() {
    Dalvo_GameManager::Instance->DisplayIntroPopup();
    if (currentPassenger) currentPassenger->Owner().SetLocalScale(0);
    carObject->SetLocalRotation(kNoRotation);
    SwitchFOV(gameFovValue);
    currentSpeed = 0;
    currentLane = currentCheckpoint->spawnedLanes.front();
    CancelTween(m_SpeedTween);
    m_SpeedTween = TweenValue(*this, currentSpeed, currentLane->laneSpeed, switchLaneTime)
                       .Ease(Ease::InOutSine)
                       .OnUpdate(this, &Dalvo_Player::UpdateCurrentSpeed);
    const int lanes = Count(currentCheckpoint->spawnedLanes);
    // The star formula of BeginSwitch for the first lane: 8 lanes give 0.625, so no star, while 4
    // lanes give 1.25, so one.
    Dalvo_GameManager::Instance->UpdateReviewStars(FloorToInt(1 / (static_cast<float>(lanes) / kStarsPerCheckpoint)),
                                                   false);
    canMove = canSwitch = true;
    checkpointSuccess = false;
}

void Dalvo_Player::LeaveEscapeLaneAndWinGame() {
    for (const auto& system : {finalLeftFireParticles, finalRightFireParticles}) {
        if (system) system->Play();
    }
    // The camera stays put, so the car drives away from it.
    if (cameraFollow) cameraFollow->Follow = false;
    Dalvo_GameManager::Instance->Success();
    currentSpeed = kWinningSpeed;
    canMove = canSwitch = true;
    checkpointSuccess = false;
}

// Shows the emoji for 1.5 s. The pending hide is cancelled first, or a bubble shown 1 s after
// another would vanish after half a second.
void Dalvo_Player::DisplaySpeechBubble(const Sprite& emoji) {
    if (!playerSpeechBubble) return;
    if (emojiSpriteRenderer) emojiSpriteRenderer->Picture = emoji;
    CancelTweens(playerSpeechBubble);
    TweenScale(playerSpeechBubble, Vector3(1), kBubbleSeconds).Ease(Ease::OutBack);
    CancelCalls("HideSpeechBubble");
    CallAfter("HideSpeechBubble", kBubbleShown, &Dalvo_Player::HideSpeechBubble);
}

void Dalvo_Player::HideSpeechBubble() {
    if (playerSpeechBubble) TweenScale(playerSpeechBubble, Vector3(0), kBubbleSeconds);
}

void Dalvo_Player::SwitchFOV(float value) {
    if (!playerCamera) return;
    for (const auto& camera : {playerCamera, worldCamera}) {
        if (!camera) continue;
        // Both tweens start from the player camera's angle, because UpdateFOV writes each value to
        // both cameras and different starts would make them flicker.
        TweenValue(*camera, playerCamera->FieldOfView, value, fovSwitchDuration)
            .OnUpdate(this, &Dalvo_Player::UpdateFOV);
    }
}

void Dalvo_Player::UpdateFOV(float fov) {
    if (playerCamera) playerCamera->FieldOfView = fov;
    if (worldCamera) worldCamera->FieldOfView = fov;
}

}
