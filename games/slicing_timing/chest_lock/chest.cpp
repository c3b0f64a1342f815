/*
 * Plays one locked chest: a pointer turns round it, and a tap is judged by the angle between that
 * pointer and the zones of one randomly picked lock. A hit passes from the chest's CheckTap to the
 * lock's, which returns how much to take off, and then through SetCounter to the counter and the
 * slider. At zero, ChestSuccess opens the lid and, after a delay, asks the row to move on. Chest
 * and lock share sensRotation, which a lock may flip. The position that Shake returns to is
 * recorded when the chest lands.
 */
#include "games/slicing_timing/chest_lock/chest.h"

#include "engine/math/format.h"
#include "engine/tween/tween.h"
#include "framework/camera/camera_feedback.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/settings/vibration_manager.h"
#include "games/slicing_timing/chest_lock/chest_game.h"

namespace recess::slicing_timing {
namespace {

constexpr float kShrinkSeconds = 0.05f;
constexpr float kRestoreSeconds = 0.1f;
constexpr float kShakeSeconds = 0.05f;
constexpr float kShakeReach = 0.005f;
constexpr float kDropHeight = 25;
constexpr float kDropSeconds = 0.8f;
constexpr float kUnsquashSeconds = 1;
constexpr float kWaitingSquash = 0.2f;
// Longer than kDropSeconds, so a dropped chest has landed before SpawnChest's callback records its
// position and lets taps in.
constexpr float kUsableAfter = 1;
constexpr float kLidAngle = 125;
constexpr float kLidSeconds = 0.5f;

int ShownLevel() {
    return SaturatingAdd(LevelManager::Instance->CurrentLevelIndex, 1);
}

float Yaw(const Object& object) {
    return object.LocalEuler().y;
}

void SetYaw(Object& object, float yaw) {
    object.SetLocalEuler({0, yaw, 0});
}

}

void Behaviour_TapZoneEnemy_Lurvi::PlayEffect() {
    if (!touchEffect) return;
    if (enemy) touchEffect->Owner().SetPosition(enemy->Position());
    touchEffect->Play();
}

// Needs scriptChest, which DecideNextAngle reads; the chest sets it in its own first frame before
// switching the picked lock on.
void BehaviourEnemy_Lurvi::OnFirstFrame() {
    SetYaw(Owner(), Random().Float(20, 160));
    DecideNextAngle();
}

// Only stores the angle of the next turn and places the marker. The lock itself turns in
// UpdateState, once its zones are used up.
void BehaviourEnemy_Lurvi::DecideNextAngle() {
    nextAngle = Random().Float(scriptChest->StepAmplitude.x, scriptChest->StepAmplitude.y);
    if (nextMarker) SetYaw(*nextMarker, -(nextAngle * static_cast<float>(scriptChest->sensRotation)));
}

void BehaviourEnemy_Lurvi::OnFrame() {
    if (!movingEnemy) return;
    SetYaw(Owner(), Yaw(Owner()) + currentSpeedRot * static_cast<float>(sensRotationEnemy) * Time::Delta());
}

// A lock without zones counts as clear, since none_of is true for an empty list.
bool BehaviourEnemy_Lurvi::checkIfAllClear() const {
    return std::ranges::none_of(listTapZone, [](const auto& zone) { return zone->clickable; });
}

// The first clickable zone in list order that is near enough takes the tap, so overlapping zones
// never count twice. Both limits are exclusive: with tolerances of 7 and 20 degrees, 5 is a
// perfect hit, 7 and 12 are normal ones, and 20 is a miss.
int BehaviourEnemy_Lurvi::CheckTap(Vector3 playerUp) {
    for (const Ref<Behaviour_TapZoneEnemy_Lurvi>& zone : listTapZone) {
        if (!zone->clickable) continue;
        const float angle = Angle(zone->Owner().Forward(), playerUp);
        const bool perfect = angle < zone->perfectTolerance;
        if (!perfect && angle >= zone->normalTolerence) continue;
        if (perfect) {
            VibrationManager::VibrateHeavy();
            if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeHard();
        } else {
            VibrationManager::VibrateMedium();
            if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeSoft();
        }
        zone->PlayEffect();
        // This flips the pointer's direction on the chest, while the next line flips the lock's
        // own spin; a lock can use either one alone.
        if (switchRotationPlayer) scriptChest->sensRotation = -scriptChest->sensRotation;
        if (changeRotationWhenTouch) sensRotationEnemy = -sensRotationEnemy;
        if (hideOnTap) {
            // Cleared at once rather than when the shrinking ends, so a second tap during the
            // tween cannot score on the same zone.
            zone->clickable = false;
            CancelTweens(zone->Owner());
            TweenScale(zone->Owner(), Vector3(0), kShrinkSeconds)
                .Ease(Ease::InBack)
                .OnComplete(this, &BehaviourEnemy_Lurvi::UpdateState);
        }
        return perfect ? scriptChest->perfectTap : scriptChest->normalTap;
    }
    return 0;
}

// Runs after each hidden zone has shrunk, and does nothing until the last one is gone. Then the
// lock turns by the stored angle, a new angle is chosen and all zones come back together.
void BehaviourEnemy_Lurvi::UpdateState() {
    allClear = checkIfAllClear();
    if (!allClear) return;
    SetYaw(Owner(), Yaw(Owner()) + nextAngle * static_cast<float>(scriptChest->sensRotation));
    DecideNextAngle();
    for (const Ref<Behaviour_TapZoneEnemy_Lurvi>& zone : listTapZone) {
        // With quick hits another zone may still be shrinking here; its tween has to stop or it
        // would work against the growth that follows.
        CancelTweens(zone->Owner());
        TweenScale(zone->Owner(), Vector3(1), kRestoreSeconds).Ease(Ease::OutBack);
        zone->clickable = true;
    }
    allClear = false;
}

// Prepares the chest for its turn: one lock stays active and the counter gets its random start.
// Every chest but the first is then raised, hidden and squashed until SpawnChest brings it down.
void BehaviourChest_Lurvi::OnFirstFrame() {
    HUDManager_Lurvi::Instance()->InitTitle(ShownLevel());
    for (const Ref<BehaviourEnemy_Lurvi>& lock : listEnemy) {
        lock->scriptChest = this;
        lock->Owner().SetActive(false);
    }
    currentEnemy = Random().Pick(listEnemy);
    currentEnemy->Owner().SetActive(true);
    SetCounter(0, Random().Int(static_cast<int>(minMaxToDo.x), static_cast<int>(minMaxToDo.y) + 1));
    // FallChest may have run already and lifted the chest, so a recorded position is kept;
    // overwriting it here would store a point in the air.
    if (!builtPosition) builtPosition = Owner().Position();
    if (isFirst) return;
    Owner().SetPosition(Owner().Position() + kUp * hauteurSpawn);
    for (const Ref<Object>& part : listToHide) {
        part->SetActive(false);
        const Vector3 scale = part->LocalScale();
        part->SetLocalScale({scale.x, kWaitingSquash, scale.z});
    }
}

void BehaviourChest_Lurvi::OnFrame() {
    if (!StartChest) return;
    SetYaw(*player, Yaw(*player) + GameManager_Lurvi::Instance()->CurrentRotationSpeed() *
                                       static_cast<float>(sensRotation) * Time::Delta());
}

// The slider shows what has been removed, not what is left. With 3 to start, 1 left and a perfect
// tap of 2, the count drops to -1, the popup reads -1, the slider goes to 3 - 0 = 3 and the count
// is put back to 0.
bool BehaviourChest_Lurvi::SetCounter(int amountToRemove, int resetValue) {
    if (resetValue != -1) {
        startingCounterValue = currentCountToDo = resetValue;
        counterText->Text = ToText(resetValue);
        HUDManager_Lurvi::Instance()->InitSliderProgress(resetValue, ShownLevel());
        return false;
    }
    // Clamped for the popup only, so it never shows more than was left.
    const int removed = std::min(amountToRemove, currentCountToDo);
    if (FeedbackManager::Instance) {
        FeedbackManager::Instance->Show3DFeedBack("-" + ToText(removed), player->Position(), {0, 0, -0.5f}, 0.4f,
                                                  kWhite, 0.4f);
    }
    currentCountToDo -= amountToRemove;
    HUDManager_Lurvi::Instance()->SetSliderProgress(startingCounterValue - std::max(currentCountToDo, 0), 0.1f);
    if (currentCountToDo > 0) {
        counterText->Text = ToText(currentCountToDo);
        return false;
    }
    currentCountToDo = 0;
    counterText->Text = "0";
    return true;
}

// False means a miss, and GameManager_Lurvi::CheckTap ends the run on it. The lock reports a miss
// as 0, so normalTap and perfectTap must not be 0.
bool BehaviourChest_Lurvi::CheckTap() {
    // An open chest takes no more taps.
    if (m_Opened) return true;
    const int removed = currentEnemy->CheckTap(player->Forward());
    if (removed == 0) return false;
    Shake();
    if (SetCounter(removed, -1)) {
        StartChest = false;
        ChestSuccess();
    }
    return true;
}

// Goes back to the resting position before starting again. Without that, a hit in the middle of a
// shake would start from a shifted place.
void BehaviourChest_Lurvi::Shake() {
    CancelTween(shakeTween);
    Owner().SetLocalPosition(posInitialeLocal);
    shakeTween = TweenLocalPosition(Owner(), posInitialeLocal + Vector3(kShakeReach, 0, 0), kShakeSeconds).PingPong(1);
}

void BehaviourChest_Lurvi::ChestSuccess() {
    m_Opened = true;
    // Stops the shake that CheckTap has just begun, so the chest opens from its exact resting
    // place. The lid's tween belongs to TopChest and is not touched by this.
    CancelTweens(Owner());
    Owner().SetLocalPosition(posInitialeLocal);
    LevelManager_Lurvi& row = LevelManager_Lurvi::Row();
    row.PushCameraBack();
    if (explosion) {
        cadenasRigd->Owner().SetActive(false);
        if (explosionCadenas) explosionCadenas->Play();
    } else {
        if (explosionCadenas) explosionCadenas->Play();
        if (openingCoinsParticles) {
            openingCoinsParticles->StartDelay = timeEndChest * 0.25f;
            openingCoinsParticles->Play();
        }
        if (openingHaloParticles) {
            openingHaloParticles->StartDelay = timeEndChest * 0.35f;
            openingHaloParticles->Play();
        }
        // The padlock was held kinematic; it has to become a free body before the impulses can
        // throw it off.
        cadenasRigd->SetKinematic(false);
        cadenasRigd->UseGravity = true;
        cadenasRigd->AddForce(-kForward * 10.f, ForceMode::Impulse);
        cadenasRigd->AddTorque(-kRight * 50.f, ForceMode::Impulse);
        cadenasRigd->AddTorque(kUp * 35.f, ForceMode::Impulse);
        Shake();
    }
    TweenLocalEuler(TopChest, {kLidAngle, 0, 0}, kLidSeconds).Ease(Ease::InOutBack);
    if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeHard();
    VibrationManager::VibrateSuccess();
    row.PushCameraBack();
    CallAfter("Progress", timeEndChest, [] { LevelManager_Lurvi::Row().ProgressPlayer(); });
}

// Drops the chest onto its built position. A waiting chest already hangs 10 units up, so the start
// is measured from the recorded spot: 25 above it, then 25 down in local space. Measuring from the
// current position would leave it 10 too high.
void BehaviourChest_Lurvi::FallChest() {
    if (!builtPosition) builtPosition = Owner().Position();
    const Vector3 rest = *builtPosition;
    Owner().SetPosition(rest + kUp * kDropHeight);
    TweenLocalPosition(Owner(), Axis::Y, Owner().LocalPosition().y - kDropHeight, kDropSeconds)
        .Ease(Ease::OutBounce)
        .OnComplete(this, &BehaviourChest_Lurvi::SetPosChest);
    TweenScale(Owner(), Axis::Y, 1, kUnsquashSeconds).Ease(Ease::OutBounce);
}

void BehaviourChest_Lurvi::SetPosChest() {
    posInitialeLocal = Owner().LocalPosition();
    VibrationManager::VibrateSuccess();
}

// Shows the hidden parts and lets them stretch to full height while the chest falls. Taps stay off
// until the delayed call hands the chest to the game; the pointer then waits for a tap of its own.
void BehaviourChest_Lurvi::SpawnChest() {
    for (const Ref<Object>& part : listToHide) {
        part->SetActive(true);
        TweenScale(*part, Axis::Y, 1, kUnsquashSeconds).Ease(Ease::OutBounce);
    }
    FallChest();
    // A chest that waited counted for the slider when it was built; the present one takes it back.
    HUDManager_Lurvi::Instance()->InitSliderProgress(startingCounterValue, ShownLevel());
    CallAfter("SetUsableChest", kUsableAfter, [this] {
        LevelManager_Lurvi::Row().canStartChest(false);
        posInitialeLocal = Owner().LocalPosition();
    });
}

}
