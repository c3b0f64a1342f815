/*
 * Turns touch input into thrown stones and answers a throw with a step of the guards. Pointer and
 * drag events set the heading and the strength; a release, the Space key or auto-fire ends in
 * `Fire`, which copies the stone model, pushes the copy and asks the enemy manager for a delayed
 * march. A stone's first contact plays its effects and pushes the living guards near it, while a
 * guard falls through contacts of its own. `Fire` and the blast both go through
 * `Yulma_EnemyManager::Instance`, so a manager must exist before the first shot.
 */
#include "games/shooters/catapult/catapult.h"

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/camera/camera_feedback.h"
#include "framework/input/control_zone.h"
#include "kit/sounds/sound_setup.h"

namespace recess::catapult {
namespace {

constexpr float kHopHeight = 0.25f;
constexpr float kHopSeconds = 0.25f;
constexpr float kStepSeconds = 0.5f;
constexpr float kAccessoryLift = 10;
constexpr float kAccessorySpin = 25;
constexpr float kDeathDelay = 0.5f;
constexpr float kGhostTurnSeconds = 0.5f;
constexpr float kGhostShrinkSeconds = 2;
constexpr float kGhostRise = 25;
constexpr float kGhostRiseSeconds = 10;
constexpr float kFlashSeconds = 0.3f;
constexpr Color kFlash{1, 1, 1, 1};
constexpr float kLitterShrinkSeconds = 0.4f;
/// A press nearer than this, or behind the catapult, aims at this distance ahead, on the press's side.
constexpr float kNearestAim = 6;

// Shrinks the object over the last part of its life: the delay is 3.4 - 0.4 = 3 seconds, so the
// shrinking ends just as the object is destroyed.
void ClearAway(Object& litter) {
    TweenScale(litter, Vector3(0), kLitterShrinkSeconds).Delay(kLitterSeconds - kLitterShrinkSeconds);
    Destroy(litter, kLitterSeconds);
}

}

void Yulma_Player::OnCreated() {
    Instance = this;
    if (TrajectoryPreview) TrajectoryPreview->clearPath();
}

void Yulma_Player::OnFirstFrame() {
    // All four handlers are added whatever the scheme, and the scheme is checked inside them. That
    // way a release that raises both the pointer-up and the end-of-drag event still fires one
    // shot.
    ControlZone::OnPointerDownEvent.Add(this, &Yulma_Player::OnPointerDown);
    ControlZone::OnPointerUpEvent.Add(this, &Yulma_Player::OnPointerUp);
    ControlZone::OnEndDragEvent.Add(this, &Yulma_Player::FireDrag);
    ControlZone::OnDragEvent.Add(this, &Yulma_Player::updateDrag);
}

void Yulma_Player::OnPointerDown(Vector2 inputPosition) {
    autoFiring = holding = true;
    // Both clocks start at the press, so the first automatic shot waits a full `AutoFireRate` and
    // the charge counts from zero.
    autoFireLastProjectileTime = startHoldTime = Time::Now();
    // Holding to charge leaves no pull to aim with: the catapult turns toward the ground under the press instead.
    if (CurrentControlScheme == Yulma_ControlScheme::HOLD_FOR_FORCE) AimAt(inputPosition);
}

void Yulma_Player::AimAt(Vector2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vector3 at = Owner().Position();
    // Above the horizon the ray never meets the ground: aim far along it.
    const float distance = ray.Direction.y < -1e-4f ? (at.y - ray.Origin.y) / ray.Direction.y : 1000.f;
    const Vector3 ground = ray.PointAt(distance);
    // The height is left at 0 to keep the catapult level. A press 3 to the right and 2 ahead gives
    // the heading (3, 0, 6), because z is raised to the nearest aim.
    Owner().Face({ground.x - at.x, 0, std::max(ground.z - at.z, kNearestAim)});
}

void Yulma_Player::OnPointerUp(Vector2) {
    holding = autoFiring = false;
    if (CurrentControlScheme == Yulma_ControlScheme::HOLD_FOR_FORCE) Fire(currentDragRatio);
}

void Yulma_Player::updateDrag(Vector2 direction, float force) {
    if (CurrentControlScheme != Yulma_ControlScheme::SLINGSHOT) return;
    // The zone's direction points from the finger back to where the drag began: pulling back aims forward.
    Owner().Face({direction.x, 0, direction.y});
    // In this scheme the value feeds the preview; the shot itself takes its strength from the
    // end-of-drag event.
    currentDragRatio = force;
}

void Yulma_Player::FireDrag(Vector2, float force) {
    // Holding to charge fires at the release alone, however far the finger wandered.
    if (CurrentControlScheme == Yulma_ControlScheme::SLINGSHOT) Fire(force);
}

// Not of unit length, so callers normalise it. A level forward of (0, 0, 1) with a `FiringHeight`
// of 1.2 gives (0, 1.2, 1), about 50 degrees above the ground, and turning the catapult leaves
// that angle as it is.
Vector3 Yulma_Player::LaunchDirection() const {
    const Vector3 forward = Owner().Forward();
    return {forward.x, FiringHeight, forward.z};
}

void Yulma_Player::OnFrame() {
    if (Input::KeyPressed(Key::Space)) Fire(1);
    if (TrajectoryPreview) {
        const Vector3 aim = Unit(FireDirection);
        FireDirection = LaunchDirection();
        if (CurrentControlScheme == Yulma_ControlScheme::SLINGSHOT || holding) {
            // Takes the same spawn point, impulse and mass as `Fire`. A change to the throw has to
            // be made in both places, or the drawn path and the flight part ways.
            TrajectoryPreview->SimulatePath(BulletSpawnPosition->Position(), aim * FireForce * currentDragRatio,
                                            ProjectileModel->r->Mass, ForceMode::Impulse, 1);
        }
    }
    // Measured from the frame of the last automatic shot: with a rate of 0.5 and a press at 10.0,
    // the first shot comes in the first frame after 10.5.
    if (AutoFireOnDrag && autoFiring && Time::Now() > autoFireLastProjectileTime + AutoFireRate) {
        autoFireLastProjectileTime = Time::Now();
        Fire(1);
    }
    // Only while held, so that the next press does not begin by previewing the full strength that an idle charge
    // would have reached.
    if (CurrentControlScheme == Yulma_ControlScheme::HOLD_FOR_FORCE && holding) {
        // With times of 0.15 and 1.4 and a `MinThrowRatio` of 0.25, a hold of 0.775 seconds gives
        // t = 0.625 / 1.25 = 0.5 and a ratio of 0.625. Before 0.15 seconds t stays 0, and after
        // 1.4 it stays 1.
        const float t =
            Clamp01(Ratio(Time::Now() - startHoldTime - TimeForMinThrow, TimeForMaxThrow - TimeForMinThrow));
        currentDragRatio = Lerp(MinThrowRatio, 1.f, t);
    }
}

void Yulma_Player::Fire(float force) {
    FireAnimation();
    Log::Info("Firing " + ToText(force));
    Yulma_Projectile& stone = Copy(*ProjectileModel, BulletSpawnPosition->Position(), kNoRotation);
    stone.Owner().SetActive(true);
    // Without this flag `OnContactEnter` ignores whatever the stone meets.
    stone.fired = true;
    // Worked out afresh, because an input event may have turned the catapult since the last frame,
    // and `OnFrame` refreshes the field just when there is a preview.
    FireDirection = LaunchDirection();
    stone.r->AddForce(Unit(FireDirection) * FireForce * force, ForceMode::Impulse);
    if (CameraFeedback::Instance) {
        if (AutoFireOnDrag) {
            CameraFeedback::Instance->ScreenshakeHard();
        } else {
            CameraFeedback::Instance->ScreenshakeSoft();
        }
    }
    if (LaunchFlash) LaunchFlash->Play();
    if (LaunchDust) LaunchDust->Play();
    kit::PlaySound(kit::Sound::Whoosh);
    Yulma_EnemyManager::Instance->EndPlayerTurn();
}

void Yulma_Player::FireAnimation() {
    // `armTweenId` holds the latest of the two swings, so a shot fired while the arm is still
    // moving stops either one before the new swing begins.
    CancelTween(armTweenId);
    armTweenId = TweenLocalEuler(CatapultMovingPartGO, Axis::X, IN_Angle, IN_FireAnimationDuration)
                     .Ease(IN_FireAnimationEase)
                     .OnComplete(this, &Yulma_Player::SwingBack);
}

void Yulma_Player::SwingBack() {
    armTweenId = TweenLocalEuler(CatapultMovingPartGO, Axis::X, OUT_Angle, OUT_FireAnimationDuration)
                     .Delay(FireAnimationPauseDuration)
                     .Ease(OUT_FireAnimationEase);
}

void Yulma_Projectile::OnContactEnter(const Contact&) {
    if (!fired || impacted) return;
    impacted = true;
    if (ImpactParticles) ImpactParticles->Play();
    if (DisappearOnImpact) {
        if (ModelGO) ModelGO->SetActive(false);
        // The object outlives its hidden model by 3.4 seconds so that the effects can play out;
        // being kinematic holds it at the point of impact meanwhile.
        r->SetKinematic(true);
    }
    if (ExplosionForceOnImpact != 0) {
        for (const auto& enemy : Yulma_EnemyManager::Instance->EnemiesInPlay) {
            if (enemy && enemy->IsAlive) {
                // The blast pushes and does not kill by itself: a guard goes down once its own
                // contacts report a lean or a strike.
                enemy->r->AddExplosionForce(ExplosionForceOnImpact, Owner().Position(), ExplosionRadiusOnImpact);
            }
        }
    }
    kit::PlaySound(kit::Sound::Hit);
    ClearAway(Owner());
}

void Yulma_Enemy::Touched(const Contact& contact) {
    if (!IsAlive) return;
    // Exactly upright, and nothing less: a guard that leans at all has been knocked.
    if (contact.OtherCollider.Owner().HasTag("Ground") && Dot(Owner().Up(), kUp) == 1) return;
    Die();
}

void Yulma_Enemy::Die() {
    // Set first, since `Touched`, the march, the blast and the count of remaining guards all read
    // it. Further contacts of the falling body then cannot start a second death.
    IsAlive = false;
    for (const auto& accessory : Accessories) {
        if (!accessory) continue;
        auto& body = accessory->Add<Body>();
        body.FrozenPosition = body.FrozenRotation = {};
        body.UseGravity = true;
        body.SetKinematic(false);
        body.AddForce(kUp * kAccessoryLift, ForceMode::Impulse);
        body.AddTorque(Random().InUnitSphere() * kAccessorySpin);
        // Cut loose from the model, which `DeathAnimation` hides half a second later; a part still
        // attached would vanish with it.
        accessory->SetParent({});
        if (const auto collider = accessory->Find<Collider>()) collider->SetEnabled(true);
        ClearAway(*accessory);
    }
    Flash();
    kit::PlaySound(kit::Sound::Pop);
    CallAfter("DeathAnimation", kDeathDelay, &Yulma_Enemy::DeathAnimation);
}

void Yulma_Enemy::Flash() {
    if (!ModelGO) return;
    for (const auto& renderer : ModelGO->FindAllInChildren<MeshRenderer>()) {
        // Written to the renderer's own material, not the shared one, so that one guard's flash
        // does not light up the others.
        renderer->OwnMaterial().Emission = kFlash;
        TweenProperty(
            *renderer, [](const MeshRenderer& shown) { return shown.SharedMaterial()->Emission; },
            [](MeshRenderer& shown, Color color) { shown.OwnMaterial().Emission = color; }, Color(0, 0, 0, 1),
            kFlashSeconds);
    }
}

void Yulma_Enemy::DeathAnimation() {
    if (DeathParticles) DeathParticles->Play();
    if (ModelGO) ModelGO->SetActive(false);
    // What is no longer seen is no longer there to trip over.
    for (const auto& collider : Owner().FindAllInChildren<Collider>()) collider->SetEnabled(false);
    // With its colliders off, the body would otherwise fall through the ground.
    r->SetKinematic(true);
    if (!GhostGO) return;
    GhostGO->SetParent({});
    GhostGO->SetActive(true);
    TweenEuler(GhostGO, Vector3(0), kGhostTurnSeconds).Ease(Ease::InOutSine);
    TweenScale(GhostGO, Vector3(0), kGhostShrinkSeconds).Ease(Ease::InBack);
    TweenPosition(GhostGO, GhostGO->Position() + kUp * kGhostRise, kGhostRiseSeconds);
    // The ghost has shrunk to nothing after 2 seconds, but the object is kept until its 10-second
    // rise is over.
    Destroy(GhostGO, kGhostRiseSeconds);
}

void Yulma_Enemy::MoveForward(Vector3 direction, float distance) {
    // The hop moves the model and the step moves the guard, so the two tweens do not write the
    // same position. Up and down at 0.25 seconds each fill the 0.5 seconds of the step.
    if (ModelGO) TweenLocalPosition(ModelGO, Axis::Y, kHopHeight, kHopSeconds).PingPong(1);
    TweenPosition(Owner(), Owner().Position() + Unit(direction) * distance, kStepSeconds);
}

int Yulma_EnemyGroup::RemainingEnemies() const {
    // Fallen guards stay in the list, so its size says nothing about who is left.
    return static_cast<int>(
        std::ranges::count_if(EnemiesInGroup, [](const auto& enemy) { return enemy && enemy->IsAlive; }));
}

void Yulma_EnemyGroup::MoveForward(float distance) {
    for (const auto& enemy : EnemiesInGroup) {
        if (enemy && enemy->IsAlive) enemy->MoveForward({0, 0, -1}, distance);
    }
}

void Yulma_EnemyGroup::GetEnemyChildren() {
    EnemiesInGroup.clear();
    for (const auto& enemy : Owner().FindAllInChildren<Yulma_Enemy>()) EnemiesInGroup.emplace_back(enemy);
}

void Yulma_EnemyManager::OnCreated() {
    Instance = this;
    GatherEnemies();
}

// `EnemiesInPlay` is a separate list, not a view of the groups: after the groups change it has to
// be gathered again, or the blast misses the new guards. Empty references are copied too, which is
// why its reader checks for them.
void Yulma_EnemyManager::GatherEnemies() {
    EnemiesInPlay.clear();
    for (const auto& group : EnemyGroupsInGame) {
        if (!group) continue;
        for (const auto& enemy : group->EnemiesInGroup) EnemiesInPlay.push_back(enemy);
    }
}

void Yulma_EnemyManager::EndPlayerTurn() {
    CallAfter("MoveForward", TimeBeforeEnemyTurn, &Yulma_EnemyManager::MoveForward);
}

void Yulma_EnemyManager::MoveForward() {
    for (const auto& group : EnemyGroupsInGame) {
        if (group) group->MoveForward(DistancePerTurn);
    }
}

void Yulma_EnemyManager::GetEnemyGroupsFromScene() {
    EnemyGroupsInGame.clear();
    for (const auto& group : FindAllInScene<Yulma_EnemyGroup>()) EnemyGroupsInGame.emplace_back(group);
}

}
