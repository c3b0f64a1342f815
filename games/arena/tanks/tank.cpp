/*
 * Runs a tank from its first shot to its tomb. Whoever steers it sets TargetPosition and Move, and
 * OnFrame turns those into aiming and driving while CanMove, IsAlive and FiringMissile allow it.
 * The match's start and end events switch the gun and the gold vacuum on and off. Longer actions
 * are chains of delayed calls: a missile takes three parts, and a level-up ends when its growth
 * tween does. Delayed calls go by name, so a CancelCalls has to use the very name that CallEvery
 * or CallAfter was given.
 */
#include "games/arena/tanks/tank.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/settings/vibration_manager.h"
#include "games/arena/tanks/cash.h"
#include "games/arena/tanks/obstacles.h"
#include "games/arena/tanks/tank_match.h"
#include "games/arena/tanks/weapons.h"
#include "games/shared/match/announcement_manager.h"
#include "games/shared/match/displayers.h"

namespace recess::tanks {
namespace {

// The cosine of about 18 degrees: the body has to turn that nearly into line with the gun before
// the tank drives off.
constexpr float kAlignedDot = 0.95f;
/// Closer than this, a target gives the body no heading.
constexpr float kLevelAimMinimum = 0.01f;
constexpr float kVacuumInterval = 0.1f;
constexpr int kKillBonus = 50;
constexpr float kGrowthPerLevel = 0.33f;
constexpr float kSpeedPerLevel = 2;
constexpr float kBulletSpeedPerLevel = 2;
constexpr float kFireRatePerLevel = 1.5f;
constexpr int kDeathStash = 30;
constexpr float kDeathStashForce = 5;
constexpr float kMuzzleDistance = 4;
constexpr Color kFeedbackYellow{1, 0.92f, 0.016f, 1};

Layer GoldLayer() {
    return Layer::Named("Gold");
}

Vector3 FeedbackOffset() {
    return {Random().Float(-5, 5), Random().Float(0, 5), Random().Float(-5, 5)};
}

}

void Hittable::OnCreated() {
    r = Owner().Find<Body>();
}

void Hittable::RememberHit(const Ref<IOPlayer>& player) {
    if (player) LastHitPlayers.push_back(player);
}

void Hittable::Hit(int, Vector3 bulletDirection, Vector3, const Ref<IOPlayer>& player) {
    RememberHit(player);
    if (r) r->AddForce(bulletDirection * ImpactForceMultiplier, ImpactForceMode);
}

void Tank::OnCreated() {
    // Comes first, as it finds the body r that Hit and Die use.
    Hittable::OnCreated();
    IOGameManager::OnGameStarted.Add(this, &Tank::OnGameStart);
    IOGameManager::OnGameEnded.Add(this, &Tank::OnGameEnd);
}

void Tank::OnDestroyed() {
    // The events are static and outlast the tank, which would otherwise still be called after its
    // end.
    IOGameManager::OnGameStarted.Remove(this);
    IOGameManager::OnGameEnded.Remove(this);
}

bool Tank::MissileAvailable() const {
    return lastMissileShotTime + MissileFrequency < Time::Now();
}

float Tank::MissileCooldown() const {
    return std::max(0.f, MissileFrequency - (Time::Now() - lastMissileShotTime));
}

bool Tank::Aligned() const {
    return Dot(Owner().Forward(), GunTurretGO->Forward()) > kAlignedDot;
}

void Tank::SetPilot(IOPlayer& pilot) {
    m_Pilot = pilot;
    for (const auto& gun : GunsOnTank) gun->GunOwner = pilot;
    if (InfoDisplayer3D) InfoDisplayer3D->Init(Ref<Participant>(pilot));
    SetTankColor(pilot.PlayerColor);
}

void Tank::SetTankColor(Color c) {
    TankColor = c;
    // Inactive ones count too: the tomb is hidden until the tank dies and still has to wear its
    // colour.
    for (const auto& renderer : Owner().FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->SetTint(c);
    }
    if (GunProjectileSystem) GunProjectileSystem->StartColor = c * 1.25f;
    if (CashBalloon) CashBalloon->SetBalloonColor(c);
    if (LaserSight) LaserSight->Colors = Gradient((c * 1.25f).WithAlpha(0.5f), c.WithAlpha(0));
}

void Tank::OnFrame() {
    if (Control_Debug) {
        if (!DEBUG_AimTarget) return;
        AimGun(DEBUG_AimTarget->Position());
        if (!Input::KeyHeld(Key::Space)) return;
        AimBody(DEBUG_AimTarget->Position());
        if (Aligned()) MoveForward();
        return;
    }
    // A tank about to launch stands still and holds its aim until fireMissilePart3 lets it go.
    if (!CanMove || !IsAlive() || FiringMissile) return;
    AimGun(TargetPosition);
    if (Move) {
        if (StopFireOnMovement) StopShooting();
        AimBody(TargetPosition);
        // While the body is out of line with the gun it turns on the spot; the drive starts once
        // Aligned holds.
        if (Aligned()) MoveForward();
    } else if (StopFireOnMovement) {
        StartShooting();
    }
}

void Tank::AimGun(Vector3 position) {
    const Vector3 turret = GunTurretGO->Position();
    // The target is brought to the turret's height, so that the gun stays level.
    const Vector3 direction = Vector3(position.x, turret.y, position.z) - turret;
    if (Length(direction) < kLevelAimMinimum) return;
    GunTurretGO->SetRotation(
        RotateTowards(GunTurretGO->Rotation(), Facing(direction), GunRotationSpeed * Time::Delta()));
}

void Tank::AimBody(Vector3 position) {
    // Level: a target at the tank's own feet would otherwise stand it on its tail.
    Vector3 direction = position - Owner().Position();
    direction.y = 0;
    if (Length(direction) < kLevelAimMinimum) return;
    // The turret rides on the body: it keeps its own heading while the body turns under it.
    const Quaternion turret = GunTurretGO->Rotation();
    Owner().SetRotation(RotateTowards(Owner().Rotation(), Facing(direction), BodyRotationSpeed * Time::Delta()));
    GunTurretGO->SetRotation(turret);
}

void Tank::MoveForward() {
    Owner().Move(Owner().Forward() * MovementSpeed * Time::Delta());
}

void Tank::StartShooting() {
    if (GunProjectileSystem && !GunProjectileSystem->IsPlaying()) GunProjectileSystem->Play();
}

void Tank::StopShooting() {
    if (GunProjectileSystem && GunProjectileSystem->IsPlaying()) GunProjectileSystem->Pause();
}

// Takes nothing off the tank's health: a hit only shoves it, and only when the shooter's level is
// higher. A level 2 shooter moves a level 1 tank, while two of level 1 do not budge each other.
// The hit is remembered in both cases.
void Tank::Hit(int, Vector3, Vector3 impactPosition, const Ref<IOPlayer>& player) {
    if (!player) return;
    RememberHit(player);
    if (player->ControlledTank->m_currentLevel <= m_currentLevel) return;
    const Vector3 centre = Owner().Position();
    const Vector3 away = Unit(centre - Vector3(impactPosition.x, centre.y, impactPosition.z));
    r->AddForce(away * ImpactForceMultiplier, ImpactForceMode);
}

void Tank::OnGameStart() {
    // A second start would otherwise leave two timers vacuuming.
    CancelCalls("VacuumGold");
    CallEvery("VacuumGold", 0, kVacuumInterval, &Tank::VacuumGold);
    StartShooting();
    // The wait for the first missile counts from the start of the game, so no tank opens with one.
    lastMissileShotTime = Time::Now();
}

void Tank::OnGameEnd() {
    CancelCalls("VacuumGold");
    StopShooting();
}

void Tank::VacuumGold() {
    const Vector3 centre = GoldVacuumZone->Owner().PointToWorld(GoldVacuumZone->Center());
    GoldInSight.clear();
    for (const auto& collider : Physics::OverlapSphere(centre, GoldVacuumZone->Radius(), GoldLayer())) {
        const Ref<Cash> piece = collider->Owner().FindInParents<Cash>();
        // A piece marked immune is closed to the one tank in CollectImmunity; the others may take
        // it at once.
        if (piece && !(piece->Immune && piece->CollectImmunity == this)) GoldInSight.push_back(piece);
    }
    int sum = 0;
    // Collecting waits until the search is over, so that what Collect does cannot disturb the
    // results being walked.
    for (const auto& piece : GoldInSight) {
        piece->Collect(*this);
        sum = SaturatingAdd(sum, piece->CashValue);
    }
    if (sum > 0) CashBalloon->AddCashToReserve(sum);
    GoldInSight.clear();
}

void Tank::ShowScoreFeedback(int value) {
    if (!FeedbackManager::Instance) return;
    scoreToFeedback = SaturatingAdd(scoreToFeedback, value);
    // Each new gain restarts the wait, so a run of quick pickups shows as one sum: 2, 3 and 5
    // within the delay become +10.
    CancelCalls("showScoreFeedbackNow");
    CallAfter("showScoreFeedbackNow", ScoreBufferDuration, &Tank::showScoreFeedbackNow);
}

void Tank::showScoreFeedbackNow() {
    // A gain of 1 shows at scale 1, one of 10 at 1.9.
    const float scale = 0.9f + 0.1f * static_cast<float>(scoreToFeedback);
    FeedbackManager::Instance->Show3DRichFeedback("+" + std::to_string(scoreToFeedback),
                                                  Owner().Position() + FeedbackOffset(), 0.25f, kFeedbackYellow, scale);
    scoreToFeedback = 0;
}

void Tank::AddKillScoreBonus() {
    m_Pilot->AddScore(kKillBonus);
    if (!FeedbackManager::Instance) return;
    FeedbackManager::Instance->Show3DRichFeedback(
        "+" + std::to_string(kKillBonus), Owner().Position() + FeedbackOffset(), 1, kFeedbackYellow, 2, Owner());
}

void Tank::LevelUp() {
    if (m_Pilot->HumanPlayer) Announce("LEVEL UP!", AnnouncementIconName::LEVEL_UP);
    ++m_currentLevel;
    if (LevelUp_BuildUpParticles) LevelUp_BuildUpParticles->Play();
    CashBalloon->ResetReserveSize();
    if (LevelUpMovingSpeed) MovementSpeed += kSpeedPerLevel;
    // Reckoned from the original size and not the present one: level 1 gives 1.33 and level 2
    // gives 1.66, so the steps do not compound.
    const float scale = LevelUpScale ? 1 + kGrowthPerLevel * static_cast<float>(m_currentLevel) : 1;
    TweenScale(Owner(), Vector3(scale), 1).Ease(Ease::OutBack).OnComplete(this, &Tank::FinishLevelUp);
    OnLevelUp.Raise(*this);
}

void Tank::FinishLevelUp() {
    if (LevelUp_BuildUpParticles) LevelUp_BuildUpParticles->Stop();
    if (LevelUp_DoneParticles) LevelUp_DoneParticles->Play();
    if (GunProjectileSystem) {
        GunProjectileSystem->StartSpeed = GunProjectileSystem->StartSpeed.Max + kBulletSpeedPerLevel;
        if (LevelUpFireRate) {
            for (const auto& gun : GunsOnTank) gun->RaiseFireRate(kFireRatePerLevel);
        }
    }
    CanMove = true;
}

void Tank::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("KillZone") || contact.OtherCollider.HasTag("KillZone")) Die();
}

void Tank::OnTriggerEnter(Collider& other) {
    if (other.HasTag("KillZone")) Die();
}

void Tank::Die() {
    // The fall may be reported more than once, by contact or by trigger, but the gold and the
    // event must come only once.
    if (!IsAlive()) return;
    VibrationManager::VibrateFailure();
    m_Pilot->Die();
    if (InfoDisplayer3D) TweenScale(InfoDisplayer3D->Owner(), Vector3(0), 0.25f);
    CancelCalls("VacuumGold");
    CurrentHealth = 0;
    // Holds the wreck where it is, so that the tomb does not sink on.
    r->SetKinematic(true);
    CanMove = false;
    if (DeathParticles) DeathParticles->Play();
    TankModelGO->SetActive(false);
    Tomb->SetActive(true).SetLocalScale(0);
    TweenScale(Tomb, Vector3(1), 1).Ease(Ease::InOutBounce);
    ObstacleManager::Instance->SpawnGoldStash(Owner().Position(), kDeathStash, kDeathStashForce);
    OnTankDestroyed.Raise(*this);
    if (IOGameManager::Instance->RespawnOnDeath) {
        CancelCalls("Respawn");
        CallAfter("Respawn", RespawnDelay, &Tank::Respawn);
    }
}

void Tank::Respawn() {
    r->SetKinematic(false);
    Owner().SetPosition({0, 1, 0});
    CanMove = true;
    TankModelGO->SetActive(true);
}

void Tank::FireMissile() {
    // A wreck fires nothing.
    if (!IsAlive()) return;
    if (!MissileAvailable()) return Log::Error("Missile is unavailable");
    // The cooldown runs from the order and not from the launch, which follows
    // Missile_BuildDuration later.
    lastMissileShotTime = Time::Now();
    // Keeps OnFrame from steering until fireMissilePart3. Parts 2 and 3 each wait
    // Missile_BuildDuration, so with 0.5 the tank stands for a second.
    FiringMissile = true;
    if (Missile_BuildParticles) Missile_BuildParticles->Play();
    CallAfter("fireMissilePart2", Missile_BuildDuration, &Tank::fireMissilePart2);
}

void Tank::fireMissilePart2() {
    Missile& missile = Copy(*TankManager::Instance->MissileModel);
    // Turned before it is placed, as the position is measured along its forward.
    missile.Owner().SetActive(true).SetRotation(GunTurretGO->Rotation());
    missile.Owner().SetPosition(GunTurretGO->Position() + kMuzzleDistance * missile.Owner().Forward());
    missile.Owner().SetLocalScale({1, 1, 0});
    missile.Fire(*this, missile.Owner().Forward());
    if (Missile_FireParticles) Missile_FireParticles->Play();
    OnMissileFired.Raise(*this);
    TweenLocalPosition(GunTurretGO, Axis::Z, -1, Missile_GunKickbackDuration).Ease(Ease::OutCubic).PingPong(1);
    CallAfter("fireMissilePart3", Missile_BuildDuration, &Tank::fireMissilePart3);
}

void Tank::fireMissilePart3() {
    FiringMissile = false;
}

void TankManager::OnCreated() {
    Instance = this;
    // The template itself must not act in the arena; fireMissilePart2 activates each copy.
    if (MissileModel) MissileModel->Owner().SetActive(false);
}

// Only copies the model, under the same parent. The given player is not linked to the copy here,
// so SetPilot is left to the caller.
Tank& TankManager::SpawnTankForPlayer(const IOPlayer&) {
    return Copy(*TankModel, TankModel->Owner().Parent());
}

}
