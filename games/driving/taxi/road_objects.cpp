/*
 * Runs what stands on and beside the taxi's road: traffic cars, coins, the exit lane's scenery and
 * fireworks, and road parts with their borders. A car stays kinematic until contact with another
 * car or the player throws it into the physics. A coin may be pulled in first, and pays only after
 * its pick-up animation, reaching the player and the managers through their static Instance, which
 * must exist by then. A checkpoint passes the exit point to its road parts, and each part near it
 * opens the side that faces the last spawned exit lane.
 */
#include "games/driving/taxi/road_objects.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/spline/spline.h"
#include "engine/text/text_3d.h"
#include "framework/motion/follow_game_object.h"
#include "framework/settings/vibration_manager.h"
#include "games/driving/taxi/game_manager.h"
#include "games/driving/taxi/lanes.h"
#include "games/driving/taxi/player.h"
#include "games/driving/taxi/themes.h"
#include "kit/palette.h"

namespace recess::driving {
namespace {

constexpr float kBubbleSeconds = 0.2f;
constexpr float kCoinRise = 10;
constexpr float kCoinRiseSeconds = 0.4f;
constexpr float kCoinShrinkSeconds = 0.2f;
constexpr Vector3 kCoinLabelOffset{0, 12, 4};
constexpr float kLabelSize = 30;
/// One car in three wanders, up to a unit either way, each leg taking half a second to a second and a half.
constexpr float kWanderChance = 33;
constexpr float kWander = 1;
constexpr float kWanderLegShortest = 0.5f, kWanderLegLongest = 1.5f;

}

void Dalvo_Car::OnFirstFrame() {
    if (carRigidbody) carRigidbody->SetKinematic(true);
    if (lights && Dalvo_LevelManager::Instance) lights->SetActive(Dalvo_LevelManager::Instance->lightOn);
}

void Dalvo_Car::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("Car") || contact.Other.HasTag("Player")) Crash(contact.Other);
}

// The flag is set before anything else, so several contacts in one pile-up throw the car only
// once.
void Dalvo_Car::Crash(const Object& other) {
    if (isCrashed) return;
    isCrashed = true;
    // DisableCollider may have switched it off earlier, and a wreck has to be able to hit things.
    if (carCollider) carCollider->SetEnabled(true);
    if (carRigidbody) {
        carRigidbody->UseGravity = true;
        // Must come before AddForce, since a kinematic body does not respond to impulses. The
        // throw is mostly upward: 100 to 200 on y against at most 10 to either side.
        carRigidbody->SetKinematic(false);
        carRigidbody->AngularDrag = 0.1f;
        carRigidbody->Drag = 0.2f;
        carRigidbody->AddForce({Random().Float(-10, 10), Random().Float(100, 200), Random().Float(0, 1)},
                               ForceMode::Impulse);
    }
    TweenAroundLocal(*this, kUp, Random().Float(-30, 30), 0.1f);
    VibrationManager::VibrateHeavy();
    if (Random().Float(0, 100) <= 50 && crashParticles) crashParticles->Play();
    Owner().SetParent({});
    Log::Error("Collision with " + other.Name());
}

void Dalvo_Car::HitByPlayer() {
    if (isCrashed) return;
    if (carRigidbody) {
        carRigidbody->AddForce({-100, 40, Random().Float(0, 1)}, ForceMode::Impulse);
        carRigidbody->AddTorque({Random().Float(0, 1), Random().Float(-500, -300), Random().Float(25, 50)},
                                ForceMode::Impulse);
    }
    if (bubbleSpeechObject) TweenScale(bubbleSpeechObject, Vector3(1), kBubbleSeconds).Ease(Ease::OutBack);
    UpdateBubbleSpeechText();
}

// Books its own next call, so the cries change every 0.2 seconds without end. The index advances
// before it is used: the first cry is entry 1, and after entry 5 the remainder leads back to entry
// 0. An empty list would mean a remainder by zero.
void Dalvo_Car::UpdateBubbleSpeechText() {
    currentSpeechTextIndex = (currentSpeechTextIndex + 1) % Count(bubbleSpeechTexts);
    if (bubbleSpeechText) bubbleSpeechText->Text = bubbleSpeechTexts[currentSpeechTextIndex];
    CallAfter("UpdateBubbleSpeechText", kBubbleSeconds, &Dalvo_Car::UpdateBubbleSpeechText);
}

void Dalvo_Car::BeginMovementEffect() {
    if (Random().Float(0, 100) > kWanderChance) return;
    TweenLocalPosition(*this, Axis::Z, Owner().LocalPosition().z + Random().Float(-kWander, kWander),
                       Random().Float(kWanderLegShortest, kWanderLegLongest))
        .PingPong();
}

void Dalvo_Car::DisableCollider() {
    if (carCollider) carCollider->SetEnabled(false);
}

void Dalvo_Coin::PickUp() {
    if (m_PickedUp) return;
    m_PickedUp = true;
    currentSpeed = 0;
    Object& carrier = Dalvo_Player::Instance->feedbacksParent->Owner();
    Owner().SetParent(carrier);
    // Ends a pull begun by MagnetizeTowardPlayer, which would otherwise drag the coin back to
    // local zero while it rises.
    CancelTweens(*this);
    Owner().SetLocalPosition({});
    TweenLocalPosition(*this, Axis::Y, kCoinRise, kCoinRiseSeconds).OnComplete(this, &Dalvo_Coin::Collect);
}

// Runs when the rise ends, so the money arrives 0.4 seconds after the touch. The carrier is read
// from the coin's parent, which PickUp has set.
void Dalvo_Coin::Collect() {
    if (coinHalo) coinHalo->SetActive(false);
    TweenScale(*this, Vector3(0), kCoinShrinkSeconds).Ease(Ease::InBack);
    const Ref<Object> carrier = Owner().Parent();
    Dalvo_FeedbackManager::Instance->CoinPickupEffect(Owner().Position(), carrier);
    Dalvo_GameManager::Instance->Score(coinValue);
    Dalvo_FeedbackManager::Instance->DisplayFeedbackText(Dalvo_Player::Instance->Owner().Position(), kCoinLabelOffset,
                                                         "+$", coinValue, carrier, kit::kYellow, kLabelSize, true);
    VibrationManager::VibrateHeavy();
    std::erase(Dalvo_LaneManager::Instance->spawnedCoins, Ref<Dalvo_Coin>(this));
    // The delay outlasts the 0.2 second shrink, so the coin is gone from sight before it is
    // destroyed.
    Destroy(Owner(), 0.5f);
}

// Makes the coin a child of the moving carrier, so that local zero stays the right target while
// the taxi drives. The varied duration spreads out the arrivals. Nothing is paid here; that takes
// a PickUp.
void Dalvo_Coin::MagnetizeTowardPlayer() {
    if (m_PickedUp) return;
    Owner().SetParent(Dalvo_Player::Instance->feedbacksParent->Owner());
    TweenLocalPosition(*this, Vector3(0), Random().Float(0.75f, 1));
}

void Dalvo_Coin::Reset() {
    Owner().SetPosition({Owner().Position().x, 0, Owner().Position().z});
    Owner().SetLocalScale(1);
}

void Dalvo_Checkpoint::Initialize(const Object& escapeLanePoint) {
    for (const auto& part : spawnedRoadParts) part->Initalize(escapeLanePoint);
}

void Dalvo_EscapeLane::Initialize() {
    if (escapeLaneBackgrounds.empty()) return;
    const int checkpoint =
        Dalvo_Player::Instance->currentCheckpoint ? Dalvo_Player::Instance->currentCheckpoint->checkpointId : 0;
    // Consecutive levels and checkpoints take the backgrounds in turn: with three of them, level
    // index 4 and checkpoint 1 give 5, hence entry 2. The others are not switched off here, so
    // they have to start inactive.
    const int index = Remainder(LevelManager::Instance->CurrentLevelIndex + checkpoint, Count(escapeLaneBackgrounds));
    escapeLaneBackgrounds[index]->SetActive(true);
}

void Dalvo_EscapeLane::PlayFireworks() {
    for (const auto& system : fireworks) system->Play();
}

void Dalvo_EscapeLane::PlayFinalFireworks() {
    for (const auto& system : finaleFireworks) system->Play();
}

void Dalvo_Background::EnableBackgroundItems(bool state) {
    if (backgroundItems) backgroundItems->SetActive(state);
}

void Dalvo_RoadPart::Initalize(const Object& escapeLanePoint) {
    EnableBackgrounds(escapeLanePoint);
    EnableRoadBorders(escapeLanePoint);
}

// With no exit lane, or one at the same x, the answer is left.
bool Dalvo_RoadPart::ExitIsLeft() const {
    const auto& exit = Dalvo_LaneManager::Instance->lastSpawnedEscapeLane;
    return !exit || exit->Owner().Position().x <= Owner().Position().x;
}

void Dalvo_RoadPart::EnableBackgrounds(const Object& escapeLanePoint) {
    const float z = Owner().Position().z;
    const float p = escapeLanePoint.Position().z;
    // True for a part from 250 before the exit point to 200 past it: with the point at z = 500,
    // parts at 250 to 700 lose the scenery on the exit's side.
    if (z - 100 <= p + 100 && z + 150 >= p - 100) {
        const auto& exitSide = ExitIsLeft() ? leftBackground : rightBackground;
        if (exitSide) exitSide->EnableBackgroundItems(false);
    } else {
        if (leftBackground) leftBackground->EnableBackgroundItems(true);
        if (rightBackground) rightBackground->EnableBackgroundItems(true);
    }
    // Comes last so that it overrides the branch above: near the start the right side stays bare,
    // whatever the exit does.
    if (z <= 110 && rightBackground) rightBackground->EnableBackgroundItems(false);
}

void Dalvo_RoadPart::EnableRoadBorders(const Object& escapeLanePoint) {
    const float z = Owner().Position().z;
    const float p = escapeLanePoint.Position().z;
    // A much tighter range than for scenery: the part must lie within 40 of the exit point, so 460
    // to 540 for a point at 500.
    if (z - 20 <= p + 20 && z + 20 >= p - 20) {
        const auto& exitSide = ExitIsLeft() ? leftRoadBorder : rightRoadBorder;
        if (exitSide) TweenPosition(exitSide, Axis::Y, -4, 0.2f);
    } else {
        for (const auto& border : {leftRoadBorder, rightRoadBorder}) {
            if (!border) continue;
            // A border still sinking from an earlier call would carry on downward after being put
            // back at height 0.
            CancelTweens(border);
            border->SetPosition({border->Position().x, 0, border->Position().z});
        }
    }
    if (z <= 60 && rightRoadBorder) {
        rightRoadBorder->SetPosition({rightRoadBorder->Position().x, -5, rightRoadBorder->Position().z});
    }
}

}
