/*
 * Turns bullets and missiles into damage, kills and gold, and runs the button that launches the
 * human's missile. A gun passes its particle hits to a `Hittable`, while a missile's contacts and
 * triggers both lead to `Strike`, which acts on the tag of what was struck. A press of the button
 * goes through the tank's `FireMissile`, after which the button follows the tank's cooldown frame
 * by frame until it is ready again. `Missile::Fire` has to come before a strike can count, since
 * it sets the owner and the fired flag.
 */
#include "games/arena/tanks/weapons.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "framework/settings/vibration_manager.h"
#include "games/arena/tanks/obstacles.h"
#include "games/arena/tanks/player_brusko.h"
#include "games/arena/tanks/tank.h"
#include "games/arena/tanks/tank_match.h"
#include "games/shared/match/announcement_manager.h"

namespace recess::tanks {
namespace {

constexpr float kLifetime = 5;
constexpr float kShrinkSeconds = 0.25f;
constexpr int kPropBreakingDamage = 10000;
constexpr int kPropStash = 10;
constexpr float kPropStashForce = 100;

constexpr float kRestingIconAngle = 180, kReadyIconAngle = 210;
constexpr float kRestingIconScale = 0.75f;
constexpr float kDimIcon = 0.5f;
constexpr float kShakePixels = 20;

}

void Gun::OnCreated() {
    if (!BulletParticleSystem) return;
    BulletParticleSystem->Stop();
    baseRate = BulletParticleSystem->Rate;
}

// Steps add up instead of compounding: from a base rate of 10, two steps of 0.1 give 12, not 12.1.
// The base is the rate that `OnCreated` read.
void Gun::RaiseFireRate(float step) {
    rateMultiplier += step;
    BulletParticleSystem->Rate = baseRate * rateMultiplier;
}

void Gun::OnParticleHit(Object& other, std::span<const ParticleHit> hits) {
    Ref<Hittable> target;
    if (other.HasTag("Block")) {
        target = other.FindInParents<ScoreObstacle>();
    } else if (other.HasTag("Tank")) {
        const Ref<Tank> tank = other.FindInParents<Tank>();
        // Bullets that reach the shooter's own tank leave the target empty, so the loop below
        // passes none of them on.
        if (tank && tank->Pilot() != GunOwner) target = tank;
    } else if (other.HasTag("Prop")) {
        target = other.Find<Prop>();
    } else {
        target = other.FindInParents<Hittable>();
    }
    for (const ParticleHit& hit : hits) {
        // A hit may end the target's part in the match, but never its object in this step.
        if (target) target->Hit(GunPower, Unit(hit.Velocity), hit.Point, GunOwner);
    }
}

void Missile::OnCreated() {
    r = Owner().Find<Body>();
}

void Missile::Fire(Tank& owner, Vector3 direction) {
    if (fired) return;
    // Without this the missile could collide with the very tank whose muzzle it leaves.
    for (const auto& collider : owner.TankColliders) {
        if (collider) Physics::IgnorePair(*MissileCollider, *collider);
    }
    fired = true;
    MissileOwner = owner;
    fireDirection = Unit(direction);
    TweenScale(Owner(), Axis::Z, 1, 1).Ease(Ease::OutBack);
    CallAfter("Disappear", kLifetime, &Missile::Disappear);
}

void Missile::OnPhysicsStep() {
    // Setting the velocity again at each physics step keeps a collision from turning or slowing
    // the missile for good.
    if (fired) r->SetVelocity(fireDirection * MissileSpeed);
}

void Missile::Disappear() {
    fired = false;
    Owner().SetActive(false);
}

void Missile::SelfDestruct() {
    if (ExplodeParticles) ExplodeParticles->Play();
    // The fired flag stays set until the shrinking ends, so for that quarter of a second the
    // missile can still strike.
    TweenScale(Owner(), Vector3(0), kShrinkSeconds).Ease(Ease::OutBack).OnComplete(this, &Missile::Disappear);
}

void Missile::OnContactEnter(const Contact& contact) {
    Strike(contact.OtherCollider.Owner());
}

void Missile::OnTriggerEnter(Collider& other) {
    Strike(other.Owner());
}

void Missile::Strike(Object& other) {
    // `Disappear` clears the fired flag, so a missile that has killed a tank or exploded a block
    // ignores further contacts. An object with none of the tags below has no effect and leaves the
    // missile flying.
    if (!fired || !MissileOwner) return;
    const bool byHuman = MissileOwner->Pilot() && MissileOwner->Pilot()->HumanPlayer;
    if (other.HasTag("Tank")) {
        const Ref<Tank> target = other.FindInParents<Tank>();
        if (!target || target == MissileOwner.Get() || !MissileOwner->CanKill(*target)) return;
        if (target->Pilot()->HumanPlayer) {
            VibrationManager::VibrateFailure();
            HumanKiller = MissileOwner->Pilot();
        } else if (byHuman) {
            Announce("YOU Killed " + target->Pilot()->PlayerName, AnnouncementIconName::KILLED_SOMEONE);
            VibrationManager::VibrateSuccess();
        }
        MissileOwner->AddKillScoreBonus();
        target->Die();
        Disappear();
    } else if (other.HasTag("Block")) {
        const Ref<ScoreObstacle> block = other.FindInParents<ScoreObstacle>();
        if (!block) return;
        if (byHuman) VibrationManager::VibrateSuccess();
        block->Explode(false);
        Disappear();
    } else if (other.HasTag("Missile")) {
        // Ends the other missile and leaves this one flying; this one shrinks away if the other's
        // own `Strike` finds it.
        if (const Ref<Missile> missile = other.FindInParents<Missile>()) missile->SelfDestruct();
    } else if (other.HasTag("Prop")) {
        const Ref<Prop> prop = other.Find<Prop>();
        if (!prop) return;
        prop->Hit(kPropBreakingDamage, Unit(r->Velocity()), Owner().Position(), MissileOwner->Pilot());
        SelfDestruct();
        ObstacleManager::Instance->SpawnGoldStash(prop->Owner().Position(), kPropStash, kPropStashForce);
    }
}

void FireMissileButton::OnFirstFrame() {
    InitButton();
}

void FireMissileButton::InitButton() {
    missileReady = false;
    playerTank = PlayerBrusko::Instance->PlayerTank;
    MissileImage->Owner().SetLocalEuler({0, 0, kRestingIconAngle}).SetLocalScale(kRestingIconScale);
    ShowCooling();
    CooldownFill->FillAmount = 0;
}

void FireMissileButton::ShowCooling() {
    BackgroundImage->Tint = CoolingColor;
    if (ReadyOutline) ReadyOutline->SetEnabled(false);
    MissileImage->Tint = kWhite.WithAlpha(kDimIcon);
    ReadyGO->SetActive(false);
    ButtonShadow->Owner().SetActive(true);
    if (ButtonMask) ButtonMask->SetEnabled(true);
}

void FireMissileButton::OnFrame() {
    if (missileReady || !playerTank) return;
    const float frequency = playerTank->MissileFrequency;
    // A tank without a cooldown is always ready.
    updateFillAmount(frequency > 0 ? (frequency - playerTank->MissileCooldown()) / frequency : 1);
}

void FireMissileButton::updateFillAmount(float t) {
    CooldownFill->FillAmount = t;
    if (t >= 1) ReadyAnimation();
}

void FireMissileButton::ReadyAnimation() {
    if (missileReady) return;
    if (ButtonMask) ButtonMask->SetEnabled(false);
    ReadyGO->SetActive(true);
    ButtonShadow->Owner().SetActive(false);
    missileReady = true;
    MissileImage->Tint = kWhite;
    TweenScale(MissileImage, Vector3(1), 0.5f).Ease(Ease::OutBack);
    TweenLocalEuler(MissileImage, Axis::Z, kReadyIconAngle, 0.5f).Ease(Ease::OutBounce);
    BackgroundImage->Tint = ReadyColor;
    if (ReadyOutline) ReadyOutline->SetEnabled(true);
}

void FireMissileButton::FireMissile() {
    if (!playerTank || !playerTank->IsAlive()) return;
    // The tank decides here, not the button's `missileReady`. A refusal shakes the button and
    // fires nothing.
    if (!playerTank->MissileAvailable()) return ErrorAnimation();
    VibrationManager::VibrateHeavy();
    playerTank->FireMissile();
    CancelTweens(Owner());
    CancelTweens(MissileImage);
    TweenScale(MissileImage, Vector3(kRestingIconScale), 0.25f).Ease(Ease::InBack);
    TweenLocalEuler(MissileImage, Axis::Z, kRestingIconAngle, 0.25f).Ease(Ease::InBounce);
    // `missileReady` stays true while the fill drains, which keeps `OnFrame` from writing the fill
    // at the same time. Clearing it at the end hands the fill back to the cooldown.
    TweenValue(Owner(), 1, 0, 0.25f)
        .OnUpdate(this, [this](float t) { CooldownFill->FillAmount = t; })
        .OnComplete(this, [this] {
            missileReady = false;
            ShowCooling();
        });
}

void FireMissileButton::ErrorAnimation() {
    // The shake is measured from the button's present x, so starting a second one halfway would
    // shift the button. A press during a shake just vibrates.
    if (!IsTweenRunning(errorid)) {
        const float x = Owner().LocalPosition().x;
        errorid = TweenLocalPosition(Owner(), Axis::X, x + kShakePixels, 0.05f).PingPong(3);
    }
    VibrationManager::VibrateLight();
}

}
