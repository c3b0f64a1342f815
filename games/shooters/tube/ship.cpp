/*
 * Drives the player's ship from title hover to game over or fly-away, together with its camera,
 * its bullets' hits and the pickups. OnFrame moves the ship while `gameOn` is set, and
 * `pausedMovement` holds it still without ending the run. Bullets come from particle emitters
 * chosen by `canonLevel` and `tripleShoot`, so those two must be right before ManageShoot or
 * SetEmission runs. Pickups and furies freeze the ship briefly, then schedule named calls that end
 * the freeze and the effect. Die and FlyingAway cancel those calls before scheduling their own,
 * and Restart puts the ship back on the title.
 */
#include "games/shooters/tube/ship.h"

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "framework/camera/camera_feedback.h"
#include "framework/motion/follow_game_object.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/shooters/tube/rings.h"
#include "games/shooters/tube/tube_game.h"

namespace recess::tube {
namespace {

constexpr float kHoverRise = 0.1f;
constexpr float kRecoil = 0.2f;
constexpr float kFlyAwaySpeed = 3;
constexpr float kFlyAwayReach = 20;

}

// The division by two drops the half: 3 and 4 purchases give tier 1, 5 gives 2, 17 gives 8, and
// larger counts stay at 8. The result is used as an index into `allCanonObject`.
int CanonTier(int purchases) {
    if (purchases < 3) return 0;
    return std::min(8, (purchases - 1) / 2);
}

void BehaviourShip_Felmi::OnFirstFrame() {
    if (UpgradeTextGO) UpgradeTextGO->SetActive(false);
    // The start position and speed are taken before anything moves the ship; Restart returns to
    // the one and StartGame to the other.
    posStart = Owner().Position();
    defaultSpeed = speed;
    if (shipMaterial) {
        shipMaterial->Tint = shipDefaultColor;
        shipMaterial->SetColor("_Color", shipDefaultColor);
    }
    if (CanonFXTripleShoot) CanonFXTripleShoot->SetActive(false);
    UpgradeCanon();
    if (rotationVaiseau) {
        Log::Error("Ne FONCTIONNE PAS totallement !");
        shipHolder = NewObject("Ship Holder");
        shipHolder->SetPosition({0, 0, Owner().Position().z});
        Owner().SetParent(shipHolder);
        if (const auto camera = Camera::Main()) camera->Owner().SetParent(shipHolder);
    }
    // Comes last because it reads the local height, which depends on the parent the ship may have
    // been given just above.
    Hover();
}

void BehaviourShip_Felmi::Hover() {
    // Keeps the tween's id so that StartGame can cancel this bobbing alone. The height is relative
    // to where the ship is now, so the ship must be back at its rest position before this is
    // called.
    IDMovementStationnement =
        TweenLocalPosition(Owner(), Axis::Y, Owner().LocalPosition().y + kHoverRise, 1).PingPong(0);
}

// The pause wins over the fury. With a speed of 8 and a fury factor of 2 the ship flies at 16; a
// factor of 0 holds it still even after the pause has ended.
float BehaviourShip_Felmi::CurrentShipSpeed() const {
    if (pausedMovement) return 0;
    return isFuryMode ? speed * m_multiSpeed : speed;
}

void BehaviourShip_Felmi::OnFrame() {
    if (!gameOn) return;
    // With `rotationVaiseau` on, the holder moves and carries the ship and the camera along;
    // otherwise the ship moves by itself.
    Object& flying = rotationVaiseau && shipHolder ? *shipHolder : Owner();
    flying.Move(Owner().Forward() * Time::Delta() * CurrentShipSpeed());
    // The slider takes the plain z position because SetWorld gives it a range from 0 to the z of
    // the end section.
    if (const auto hud = HUDmanager_Felmi::Instance(); hud && hud->progressSlider)
        hud->progressSlider->SetValue(Owner().Position().z);
}

void BehaviourShip_Felmi::StartGame() {
    CancelTween(IDMovementStationnement);
    if (UIController::Instance) {
        UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY, true);
        UIController::Instance->HideCashOverlay();
    }
    gameOn = true;
    ManageShoot(true);
    speed = defaultSpeed;
    pausedMovement = false;
    const float period = FirePeriod();
    // This repeating call just vibrates the device in time with the fire; the bullets come from
    // the emitters that ManageShoot started.
    CallEvery("Shoot", 0, period, &BehaviourShip_Felmi::Shoot);
    // The rest positions must be saved before the first recoil starts, or StopAnimCanon would put
    // the barrels back in a displaced place.
    StoreInitPosCanon();
    // SetEmission gives each barrel an equal share of the fire rate, so a barrel's recoil comes
    // that much less often. With a rate of 5 and 4 barrels the period is 0.2 seconds and the
    // recoil repeats every 0.8. The maximum with 1 keeps the interval above zero for a canon
    // without children.
    CallEvery("AnimAllCanon", 0, period * static_cast<float>(std::max(1, BarrelCount())),
              &BehaviourShip_Felmi::AnimAllCanon);
    for (const auto& trail : trails) {
        if (trail) trail->SetActive(true);
    }
}

// Counts the children of the present canon. At tier 0 the canon itself is the barrel, so the
// animation methods use 1 there instead of this count.
int BehaviourShip_Felmi::BarrelCount() const {
    const auto& canon = allCanonObject.at(canonLevel);
    return canon ? canon->ChildCount() : 0;
}

Ref<Object> BehaviourShip_Felmi::Barrel(int i) const {
    Object& canon = *allCanonObject.at(canonLevel);
    if (canonLevel == 0) return canon;
    // The first five children are moved as they are. From index 5 on, the part that moves is the
    // second child of each, while BarrelEmitter finds the emitter under the first child of any of
    // them.
    return i < 5 ? Ref<Object>(canon.Child(i)) : Ref<Object>(canon.Child(i).Child(1));
}

Ref<ParticleSystem> BehaviourShip_Felmi::BarrelEmitter(int i) const {
    return allCanonObject.at(canonLevel)->Child(i).Child(0).Find<ParticleSystem>();
}

// Plays or stops the emitters of the present weapon. The triple-shot emitters are reached just
// while `tripleShoot` is set, so code that turns it on sets the flag first, and code that clears
// it also hides `CanonFXTripleShoot`.
void BehaviourShip_Felmi::ManageShoot(bool start) {
    auto apply = [start](const Ref<ParticleSystem>& emitter) {
        if (!emitter) return;
        if (start) {
            emitter->Play();
        } else {
            emitter->Stop();
        }
    };
    if (tripleShoot) {
        for (const auto& emitter : fxTripleShoot) apply(emitter);
    }
    if (canonLevel == 0) {
        apply(CanonFxSingleShoot);
    } else {
        for (int i = 0; i < BarrelCount(); ++i) apply(BarrelEmitter(i));
    }
}

// Sets the rate on the triple-shot emitters even while they are off, so they are ready when
// switched on. Each of them gets the full rate, while the barrels above tier 0 split it: a rate of
// 6 over 3 barrels is 2 each. With no barrels the loop is skipped and nothing is divided.
void BehaviourShip_Felmi::SetEmission(float rate) {
    for (const auto& emitter : fxTripleShoot) {
        if (emitter) emitter->Rate = rate;
    }
    if (canonLevel == 0) {
        if (CanonFxSingleShoot) CanonFxSingleShoot->Rate = rate;
    } else {
        const int n = BarrelCount();
        for (int i = 0; i < n; ++i) {
            if (const auto emitter = BarrelEmitter(i)) emitter->Rate = rate / static_cast<float>(n);
        }
    }
}

void BehaviourShip_Felmi::EditFireRate(float _value) {
    // The tier is brought up to date first, because SetEmission writes to the emitters of the
    // present tier.
    UpgradeCanon();
    SetEmission(_value);
    Prefs::SetFloat(UpgradeManager_Felmi::Key_FireRate, _value);
}

// Above tier 0 a barrel holds just its share of the rate, so the full figure is read from the
// first triple-shot emitter, which SetEmission keeps at the undivided value. A missing emitter
// reads as 0.
float BehaviourShip_Felmi::getFireRate() const {
    if (canonLevel == 0) return CanonFxSingleShoot ? CanonFxSingleShoot->Rate : 0;
    return fxTripleShoot.empty() || !fxTripleShoot[0] ? 0 : fxTripleShoot[0]->Rate;
}

void BehaviourShip_Felmi::UpgradeCanon() {
    const bool firing = gameOn && !pausedMovement;
    // The old tier's emitters must stop before `canonLevel` changes, since ManageShoot finds them
    // through it. The new tier's emitters start again below if the ship was firing.
    if (firing) ManageShoot(false);
    // Reads the purchase count from the store, so a purchase has to be written there before this
    // runs.
    canonLevel = CanonTier(Prefs::GetInt(UpgradeManager_Felmi::Key_CountFirePower, 0));
    for (int i = 0; i < Count(allCanonObject); ++i) {
        if (allCanonObject[i]) allCanonObject[i]->SetActive(i == canonLevel);
    }
    if (firing) ManageShoot(true);
}

void BehaviourShip_Felmi::Shoot() {
    VibrationManager::VibrateLight();
}

// Saves the resting place of each barrel, in the same order as Barrel returns them, for
// StopAnimCanon to restore by index.
void BehaviourShip_Felmi::StoreInitPosCanon() {
    storedInitCanonPos.clear();
    if (canonLevel == 0) {
        storedInitCanonPos.push_back(allCanonObject[0]->LocalPosition());
        return;
    }
    for (int i = 0; i < BarrelCount(); ++i) storedInitCanonPos.push_back(Barrel(i)->LocalPosition());
}

void BehaviourShip_Felmi::AnimAllCanon() {
    const int barrels = canonLevel == 0 ? 1 : BarrelCount();
    const float seconds = canonLevel == 0 ? 0.2f : 0.1f;
    for (int i = 0; i < barrels; ++i) {
        const Ref<Object> barrel = Barrel(i);
        // The target is relative to the present position: a barrel resting at z 0.5 recoils to
        // 0.3.
        TweenLocalPosition(barrel, Axis::Z, barrel->LocalPosition().z - kRecoil, seconds).PingPong(1);
    }
}

void BehaviourShip_Felmi::StopAnimCanon() {
    const int barrels = canonLevel == 0 ? 1 : BarrelCount();
    for (int i = 0; i < barrels; ++i) {
        const Ref<Object> barrel = Barrel(i);
        // The tween goes first, or it would pull the barrel away again after the reset.
        CancelTweens(barrel);
        // A barrel without a saved position stays where it is, as when no run has started yet and
        // the list is empty.
        if (i < Count(storedInitCanonPos)) barrel->SetLocalPosition(storedInitCanonPos[i]);
    }
    // Ends the loop of AnimCanonAltern, which looks at this flag after each wait.
    shutDownCanon = true;
    CancelCalls("AnimAllCanon");
}

float BehaviourShip_Felmi::FirePeriod() const {
    // A rate of 4 gives 0.25 seconds. The floor of 0.01 avoids a division by zero and limits the
    // period to 100 seconds.
    return 1 / std::max(0.01f, UpgradeManager_Felmi::Instance()->currentFireRate);
}

void BehaviourShip_Felmi::AnimCanon() {
    StoreInitPosCanon();
    shutDownCanon = false;
    const int barrels = canonLevel == 0 ? 1 : BarrelCount();
    // Half of a barrel's full cycle, as the tween needs one such time to go back and another to
    // return. A rate of 4 with 4 barrels gives 0.5 seconds each way.
    const float seconds = FirePeriod() * static_cast<float>(canonLevel == 0 ? 1 : barrels) * 0.5f;
    for (int i = 0; i < barrels; ++i) {
        const Ref<Object> barrel = Barrel(i);
        TweenLocalPosition(barrel, Axis::Z, barrel->LocalPosition().z - kRecoil, seconds).PingPong(0);
    }
}

// Runs as a sequence that starts one barrel's recoil per fire period, so the movement travels
// along the canon. At tier 0 it starts one endless tween on the first child and finishes.
Sequence BehaviourShip_Felmi::AnimCanonAltern() {
    shutDownCanon = false;
    Object& canon = *allCanonObject.at(canonLevel);
    if (canonLevel == 0) {
        if (canon.ChildCount() == 0) co_return;
        Object& first = canon.Child(0);
        TweenLocalPosition(first, Axis::Z, first.LocalPosition().z - kRecoil, FirePeriod() * 0.5f).PingPong(0);
        co_return;
    }
    while (!shutDownCanon) {
        for (int i = 0; i < canon.ChildCount() && !shutDownCanon; ++i) {
            Object& barrel = canon.Child(i);
            TweenLocalPosition(barrel, Axis::Z, barrel.LocalPosition().z - kRecoil, FirePeriod() * 0.5f).PingPong(1);
            co_await Seconds(FirePeriod());
        }
    }
}

void BehaviourShip_Felmi::ApplyWeapon() {
    if (CanonFXTripleShoot) CanonFXTripleShoot->SetActive(tripleShoot);
    ManageShoot(true);
}

// The time counts from the end of the freeze: with a freeze of 0.4 and a timer of 5, the triple
// shot ends 5.4 seconds after this call. Switching off needs no freeze and takes effect at once.
void BehaviourShip_Felmi::SwitchWeapon(float timer) {
    tripleShoot = !tripleShoot;
    if (!tripleShoot) {
        ApplyWeapon();
        return;
    }
    HUDmanager_Felmi::Instance()->DisplayTripleShootPowerupFeedbackText();
    pausedMovement = true;
    speed = 0;
    if (CanonFXTripleShoot) CanonFXTripleShoot->SetActive(false);
    CallAfter("PickupTripleShoot", pickupPowerupFreezeTime, &BehaviourShip_Felmi::PickupTripleShoot);
    if (timer != -1)
        CallAfter("CancelPowerUpWeapon", pickupPowerupFreezeTime + timer, &BehaviourShip_Felmi::CancelPowerUpWeapon);
}

void BehaviourShip_Felmi::PickupTripleShoot() {
    speed = defaultSpeed;
    pausedMovement = false;
    ApplyWeapon();
}

void BehaviourShip_Felmi::CancelPowerUpWeapon() {
    tripleShoot = !tripleShoot;
    ApplyWeapon();
}

// Freezes the ship while the shield grows, then lets it fly on. `ShieldActivate` is set at once,
// so it already holds during the freeze. With a timer of 2 and a freeze of 0.4, CancelShield comes
// after 2.4 seconds, which leaves 2 seconds of flight.
void BehaviourShip_Felmi::PickUpShield(float timer) {
    pausedMovement = true;
    HUDmanager_Felmi::Instance()->DisplayShieldPowerupFeedbackText();
    ShieldActivate = true;
    // Drops a shrink still running from CancelShield, which would work against the growth.
    CancelTweens(shield);
    shield->SetActive(true).SetLocalScale(0);
    TweenScale(shield, Vector3(1), pickupPowerupFreezeTime).Ease(Ease::OutBack);
    // A second shield taken while the first lasts starts the time afresh; the first one's calls
    // would otherwise end it early.
    CancelCalls("CancelShield");
    CancelCalls("EnableShield");
    CallAfter("EnableShield", pickupPowerupFreezeTime, &BehaviourShip_Felmi::EnableShield);
    CallAfter("CancelShield", pickupPowerupFreezeTime + timer, &BehaviourShip_Felmi::CancelShield);
}

void BehaviourShip_Felmi::CancelShield() {
    CancelTweens(shield);
    TweenScale(shield, Vector3(0), 0.15f).Ease(Ease::InBack).OnComplete(*this, [this] {
        shield->SetActive(false);
        // `ShieldActivate` lasts until the shrink is over. In a fury it stays set, as the fury
        // relies on it and clears it itself in StopFuryMode.
        if (!isFuryMode) ShieldActivate = false;
    });
}

// Follows the course of PickUpShield: a freeze, then named calls that resume the flight, turn the
// effect on and later off. A timer of -1 schedules no end.
void BehaviourShip_Felmi::PickUpTripleShoot(float timer) {
    HUDmanager_Felmi::Instance()->DisplayTripleShootPowerupFeedbackText();
    pausedMovement = true;
    CanonFXTripleShoot->SetActive(false);
    CancelCalls("ResumeShipMovement");
    CancelCalls("EnableTripleShoot");
    CallAfter("ResumeShipMovement", pickupPowerupFreezeTime, &BehaviourShip_Felmi::ResumeShipMovement);
    CallAfter("EnableTripleShoot", pickupPowerupFreezeTime, &BehaviourShip_Felmi::EnableTripleShoot);
    if (timer != -1) {
        CancelCalls("DisableTripleShoot");
        CallAfter("DisableTripleShoot", pickupPowerupFreezeTime + timer, &BehaviourShip_Felmi::DisableTripleShoot);
    }
}

void BehaviourShip_Felmi::EnableTripleShoot() {
    // The flag has to be set before ManageShoot, which would otherwise pass over the triple-shot
    // emitters.
    tripleShoot = true;
    CanonFXTripleShoot->SetActive(true);
    ManageShoot(true);
}

void BehaviourShip_Felmi::DisableTripleShoot() {
    tripleShoot = false;
    CanonFXTripleShoot->SetActive(false);
    if (CanonFxSingleShoot) CanonFxSingleShoot->Owner().SetActive(true);
    ManageShoot(true);
}

// Cancels the pending calls of the ship, among them possibly the one that ends a freeze. FuryMode
// therefore goes straight on to SetFuryMode, whose ActivateFrenzyMode releases the ship.
void BehaviourShip_Felmi::SwitchBackToSingleShoot() {
    if (!tripleShoot) return;
    CancelAllCalls();
    DisableTripleShoot();
}

void BehaviourShip_Felmi::SetFuryMode(float multiFireRate, float multiSpeed) {
    HUDmanager_Felmi::Instance()->DisplayFrenzydFeedbackText();
    // Saves the rate just on entering the fury. With a rate of 5 and a factor of 2 the fury fires
    // at 10; a second star that saved again would take 10 for the normal rate and go on to 20.
    if (!isFuryMode) saveFireRate = getFireRate();
    isFuryMode = true;
    pausedMovement = true;
    CancelCalls("CancelShield");
    // Any shield on show is shrunk away, since the fury brings its own protection. `isFuryMode` is
    // already set, so the end of the shrink leaves `ShieldActivate` on.
    CancelShield();
    ShieldActivate = true;
    m_multiFireRate = multiFireRate;
    m_multiSpeed = multiSpeed;
    CallAfter("ActivateFrenzyMode", pickupPowerupFreezeTime, &BehaviourShip_Felmi::ActivateFrenzyMode);
}

void BehaviourShip_Felmi::ActivateFrenzyMode() {
    pausedMovement = false;
    // Uses SetEmission rather than EditFireRate so that the raised rate is not written to the
    // store.
    SetEmission(saveFireRate * m_multiFireRate);
    // A second star in a fury would take the tinted colour for the ship's own: keep the running fade.
    if (tintFade && !m_Fading) {
        tintFade->FadeToNextColor();
        m_Fading = true;
    }
}

void BehaviourShip_Felmi::StopFuryMode() {
    isFuryMode = false;
    if (tintFade && m_Fading) tintFade->StopFade();
    m_Fading = false;
    // Gives the emitters back the rate saved on entry. If the ship is in flight, this also
    // restarts its fire through UpgradeCanon.
    EditFireRate(saveFireRate);
    ShieldActivate = false;
}

// Unlike DisableTripleShoot, this does not start the normal fire again, as its callers are about
// to stop firing.
void BehaviourShip_Felmi::EndTripleShoot() {
    tripleShoot = false;
    CanonFXTripleShoot->SetActive(false);
}

void BehaviourShip_Felmi::EndFury() {
    // Without a fury there may be no saved rate: `saveFireRate` starts at 0, and StopFuryMode
    // would write that to the store as the player's fire rate.
    if (!isFuryMode) return;
    // The fury's timer belongs to the game manager, so the ship's own CancelAllCalls does not
    // reach it.
    GameManager_Felmi::Instance()->CancelCalls("StopFuryMode");
    StopFuryMode();
}

void BehaviourShip_Felmi::Die() {
    // Must come before the GameOver call is scheduled, because it cancels the ship's pending
    // calls.
    CancelMovement();
    isDead = true;
    if (deathParticles) deathParticles->Play();
    CallAfter("GameOver", 1.5f, &BehaviourShip_Felmi::GameOver);
}

void BehaviourShip_Felmi::GameOver() {
    GameManager_Felmi::Instance()->DisplayGameOver();
}

void BehaviourShip_Felmi::CancelMovement() {
    CancelAllCalls();
    EndTripleShoot();
    EndFury();
    pausedMovement = true;
    // Follows EndFury, which can set the emitters playing again. `pausedMovement` is set by now
    // too, so a later UpgradeCanon does not restart them.
    ManageShoot(false);
    FullCanon->SetActive(false);
    StopAnimCanon();
    if (ShieldActivate) CancelShield();
}

// The first part of the ending: weapons and effects stop, the camera is let go and the ship glides
// on slowly. After 0.25 seconds flyAwayPart2 takes over.
void BehaviourShip_Felmi::FlyingAway() {
    CancelAllCalls();
    EndTripleShoot();
    EndFury();
    ManageShoot(false);
    StopAnimCanon();
    if (ShieldActivate) CancelShield();
    if (cameraRig) {
        if (const auto follow = cameraRig->Find<FollowGameObject>()) follow->SetEnabled(false);
    }
    for (const auto& trail : trails) {
        if (trail) trail->SetActive(true);
    }
    speed = kFlyAwaySpeed;
    if (SuccessParticles1) SuccessParticles1->Play();
    CallAfter("flyAwayPart2", 0.25f, &BehaviourShip_Felmi::flyAwayPart2);
}

void BehaviourShip_Felmi::flyAwayPart2() {
    if (SuccessParticles2) SuccessParticles2->Play();
    if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenRumble();
    // OnFrame must no longer push the ship, as the pivot now carries it.
    pausedMovement = true;
    Object& pivot = NewObject("PivotGoAway");
    // The pivot sits 20 units above and 20 to the right of the ship. With the ship as its child,
    // turning the pivot by 90 degrees swings the ship along a wide arc while the pivot itself
    // rises and moves ahead.
    pivot.SetPosition(Owner().Position() + Owner().Up() * kFlyAwayReach + Owner().Right() * kFlyAwayReach);
    pivotGoAway = pivot;
    Owner().SetParent(pivot);
    TweenAround(pivot, kUp, 90, 2);
    TweenPosition(pivot, Axis::Y, pivot.Position().y + 5, 1.5f);
    TweenPosition(pivot, Axis::Z, pivot.Position().z + 5, 1);
    Owner().SetRotation(Quaternion(1, 0, 0, 0));
    TweenLocalEuler(Owner(), {0, 0, -90}, 1.5f);
}

void BehaviourShip_Felmi::Restart() {
    if (cameraRig) {
        if (const auto follow = cameraRig->Find<FollowGameObject>()) follow->SetEnabled(true);
    }
    if (pivotGoAway) {
        for (const auto& trail : trails) {
            if (!trail) continue;
            trail->SetActive(false);
            // Clears the trail's old points, so the jump back to the start does not draw a streak.
            if (const auto line = trail->Find<TrailRenderer>()) line->Clear();
        }
        CancelTweens(pivotGoAway);
        CancelTweens(Owner());
        // The ship leaves the pivot before the pivot is destroyed, or it would be destroyed along
        // with it. Without a holder it ends up with no parent.
        Owner().SetParent(shipHolder);
        DestroyNow(pivotGoAway);
    }
    // The holder goes back to the start of the tube with the ship.
    if (shipHolder) shipHolder->SetPosition({0, 0, posStart.z}).SetRotation(Quaternion(1, 0, 0, 0));
    isDead = false;
    gameOn = false;
    CancelTweens(Owner());
    Owner().SetPosition(posStart).SetRotation(Quaternion(1, 0, 0, 0));
    StopAnimCanon();
    FullCanon->SetActive(true);
    // Comes after the position is reset, as the hover is measured from the present height.
    Hover();
}

void BehaviourShip_Felmi::PlayUpgradeAnimation() {
    if (UpgradeParticles) UpgradeParticles->Play();
    if (!UpgradeTextGO) return;
    Object& text = *UpgradeTextGO;
    text.SetLocalPosition(Vector3(0)).SetLocalScale(0).SetActive(true);
    CancelTweens(text);
    TweenScale(text, Vector3(1), 0.4f).Ease(Ease::InOutCubic);
    TweenLocalPosition(text, Axis::Y, 1.25f, 1).Ease(Ease::OutExpo).OnComplete(*this, [this] {
        // Runs once the text has risen. The text shrinks to nothing but stays active, and the next
        // upgrade starts it again from scale 0 and the centre.
        TweenScale(UpgradeTextGO, Vector3(0), 0.4f).Ease(Ease::InOutCubic);
    });
}

void BehaviourCamera_Felmi::OnFirstFrame() {
    // The distance is measured once from the placing in the scene: a ship at 0 and a camera at -6
    // give 6, so when the ship reaches 10 the camera is at 4.
    distanceZToShip = ship->Position().z - Owner().Position().z;
}

// Runs in the late step, after the ship has moved in OnFrame, so the camera does not trail a frame
// behind. Its x and y are left alone.
void BehaviourCamera_Felmi::OnLateFrame() {
    const Vector3 at = Owner().Position();
    Owner().SetPosition({at.x, at.y, ship->Position().z - distanceZToShip});
}

void BehaviourCanon_Felmi::OnParticleHit(Object& other, std::span<const ParticleHit> hits) {
    // One report is one hit, however many bullets it holds: bullets landing together do not add up.
    const Vector3 point = hits.empty() ? Vector3(0) : hits.front().Point;
    const float force = UpgradeManager_Felmi::Instance()->currentForceShoot;
    if (const auto part = other.FindInParents<BehaviourParts_Felmi>()) {
        // A dead part takes no more hits. Parts take whole damage, so a fraction of the force is
        // dropped here, while the final blocks below receive it as it is.
        if (!part->isDead) part->GetTouch(point, static_cast<int>(force), true);
    } else if (const auto block = other.FindInParents<BehaviourPartsFinal_Felmi>()) {
        block->GetTouch(Vector3(0), force);
    }
}

void BehaviourPowerUp::OnTriggerEnter(Collider& other) {
    // The flag lets a pickup be taken once, even if several colliders of the player enter it.
    if (gonnaExplose || !other.Owner().HasTag("Player")) return;
    ActivatePower_Up(other.Owner());
    for (const auto& object : listToDisable) {
        if (object) object->SetActive(false);
    }
    gonnaExplose = true;
    // The object stays for a moment after its listed pieces are hidden, which gives the pickup
    // particles time to play.
    Destroy(Owner(), timerDestructionPickUp);
}

void BehaviourPowerUp::OnContactEnter(const Contact&) {
    if (!gonnaExplose) Destroy(Owner());
}

void BehaviourPowerUp::ActivatePower_Up(Object&) {
    if (pickUpParticles) pickUpParticles->Play();
}

void BehaviourShield_Felmi::ActivatePower_Up(Object& other) {
    if (activated) return;
    activated = true;
    // Searches upwards from the collider's object, since the collider may sit on a child of the
    // ship.
    if (const auto ship = other.FindInParents<BehaviourShip_Felmi>()) ship->PickUpShield(timerPowerUp);
    if (pickUpParticles) pickUpParticles->Play();
}

void BehaviourTripleShoot_Felmi::ActivatePower_Up(Object& other) {
    if (activated) return;
    activated = true;
    if (const auto ship = other.FindInParents<BehaviourShip_Felmi>()) ship->PickUpTripleShoot(timerPowerUp);
    if (pickUpParticles) pickUpParticles->Play();
}

}
