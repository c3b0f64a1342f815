#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/launch/trajectory_simulation.h"

namespace recess::catapult {

enum class Yulma_ControlScheme { SLINGSHOT = 0, HOLD_FOR_FORCE = 1 };

/// An endless game cannot keep every stone and every helmet: each is gone this long after it lands or flies off.
inline constexpr float kLitterSeconds = 3.4f;

class Yulma_Projectile;

/// The catapult: aimed and fired through the touch zone, by a slingshot drag or by holding to charge.
class Yulma_Player : public Component {
public:
    static inline Ref<Yulma_Player> Instance;

    Yulma_ControlScheme CurrentControlScheme = Yulma_ControlScheme::SLINGSHOT;
    Ref<Yulma_Projectile> ProjectileModel;
    /// The catapult's forward x and z, with `FiringHeight` as y.
    Vector3 FireDirection{0};
    float FiringHeight = 2;
    /// The impulse of a full-strength shot.
    float FireForce = 0;
    Ref<Object> BulletSpawnPosition;
    Ref<TrajectorySimulation> TrajectoryPreview;
    /// Fires again and again while the finger is down, and shakes the camera hard at each shot.
    bool AutoFireOnDrag = false;
    float AutoFireRate = 0.5f;
    bool autoFiring = false;
    float autoFireLastProjectileTime = 0;
    /// The strength at the start of a hold, which begins to rise after `TimeForMinThrow` and is full at
    /// `TimeForMaxThrow`.
    float MinThrowRatio = 0;
    float TimeForMinThrow = 0;
    float TimeForMaxThrow = 1;
    float TimeForMaxCancel = 0;
    float startHoldTime = 0;
    bool holding = false;
    /// The arm, which swings forward to `IN_Angle` about x, pauses, and swings back to `OUT_Angle`.
    Ref<Object> CatapultMovingPartGO;
    float IN_FireAnimationDuration = 0.15f;
    Ease IN_FireAnimationEase = Ease::Linear;
    float IN_Angle = 90;
    float FireAnimationPauseDuration = 0;
    float OUT_FireAnimationDuration = 0.5f;
    Ease OUT_FireAnimationEase = Ease::Linear;
    float OUT_Angle = -30;
    /// The strength of the next shot, from 0 to 1.
    float currentDragRatio = 0;
    TweenId armTweenId = kNoTween;
    /// Looks of a throw, each optional.
    Ref<ParticleSystem> LaunchFlash;
    Ref<ParticleSystem> LaunchDust;

    /// One shot, of strength `force` from 0 to 1.
    void Fire(float force);
    void FireAnimation();
    void OnPointerDown(Vector2 inputPosition);
    void OnPointerUp(Vector2 inputPosition);
    void updateDrag(Vector2 direction, float force);
    void FireDrag(Vector2 direction, float force);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void SwingBack();
    Vector3 LaunchDirection() const;
    void AimAt(Vector2 screenPoint);
};

/// A stone of the catapult. It strikes once, at its first contact after the throw.
class Yulma_Projectile : public Component {
public:
    Ref<Body> r;
    Ref<Object> ModelGO;
    bool DisappearOnImpact = false;
    bool BounceOnImpact = false;
    /// No blast when 0.
    float ExplosionForceOnImpact = 0;
    float ExplosionRadiusOnImpact = 0;
    Ref<ParticleSystem> ImpactParticles;
    bool fired = false;
    bool impacted = false;

    void FireProjectile() { fired = true; }

private:
    void OnContactEnter(const Contact& contact) override;
};

/// A guard. Anything but the ground knocks it down, and so does the ground once it leans in the least.
class Yulma_Enemy : public Component {
public:
    Ref<Body> r;
    bool IsAlive = true;
    Ref<Object> ModelGO;
    Ref<Object> GhostGO;
    Ref<ParticleSystem> DeathParticles;
    /// What flies off when it falls: each has a switched-off collider.
    std::vector<Ref<Object>> Accessories;

    void Die();
    void DeathAnimation();
    void MoveForward(Vector3 direction, float distance);
    void Touched(const Contact& contact);

private:
    void OnContactEnter(const Contact& contact) override { Touched(contact); }
    void OnContactStay(const Contact& contact) override { Touched(contact); }
    void Flash();
};

/// Tells its guard of what its own collider meets.
class Yulma_CollisionDelegate : public Component {
public:
    Ref<Yulma_Enemy> ParentEnemy;

private:
    void OnContactEnter(const Contact& contact) override {
        if (ParentEnemy) ParentEnemy->Touched(contact);
    }
};

/// Guards that march together.
class Yulma_EnemyGroup : public Component {
public:
    std::vector<Ref<Yulma_Enemy>> EnemiesInGroup;

    int RemainingEnemies() const;
    bool IsAlive() const { return RemainingEnemies() > 0; }
    void MoveForward(float distance);
    void GetEnemyChildren();
};

/// Gives the guards their turn after every shot: each group steps toward the catapult.
class Yulma_EnemyManager : public Component {
public:
    static inline Ref<Yulma_EnemyManager> Instance;

    std::vector<Ref<Yulma_EnemyGroup>> EnemyGroupsInGame;
    std::vector<Ref<Yulma_Enemy>> EnemiesInPlay;
    float TimeBeforeEnemyTurn = 1;
    float DistancePerTurn = 1.25f;

    void EndPlayerTurn();
    void MoveForward();
    void GetEnemyGroupsFromScene();
    /// Fills `EnemiesInPlay` from the groups, in their order.
    void GatherEnemies();

private:
    void OnCreated() override;
};

}
