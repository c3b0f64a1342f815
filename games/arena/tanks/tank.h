#pragma once

#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/force.h"

namespace recess {
class Body;
class Collider;
class LineRenderer;
class ParticleSystem;
class SphereCollider;
class IOInfoDisplayer3D;
}

namespace recess::tanks {

class Cash;
class CashReserve;
class Gun;
class IOPlayer;
class Missile;

/// Whatever the machine guns can hit. It remembers who hit it and is pushed by the bullets.
class Hittable : public Component {
public:
    float ImpactForceMultiplier = 1;
    ForceMode ImpactForceMode = ForceMode::Force;
    /// One entry for each hit that named its attacker, oldest first.
    std::deque<Ref<IOPlayer>> LastHitPlayers;

    Body& R() const { return *r; }

    virtual void Hit(int damage, Vector3 bulletDirection, Vector3 impactPosition, const Ref<IOPlayer>& player);

protected:
    void OnCreated() override;
    void RememberHit(const Ref<IOPlayer>& player);

    Ref<Body> r;
};

/// A participant's vehicle: it aims its turret at `TargetPosition`, drives there while `Move` is set, machine-guns
/// whatever stands in front, vacuums up gold, fires missiles and grows with its pilot's level.
class Tank : public Hittable {
public:
    /// For the stage's sounds and effects.
    static inline Event<Tank&> OnMissileFired;
    static inline Event<Tank&> OnTankDestroyed;
    static inline Event<Tank&> OnLevelUp;

    /// Aims at `DEBUG_AimTarget`, and drives there while the space bar is held, whatever the match.
    bool Control_Debug = false;
    Ref<Object> DEBUG_AimTarget;
    Ref<IOInfoDisplayer3D> InfoDisplayer3D;
    Ref<Object> TankModelGO;
    /// Turns on its own, and is the missile's muzzle.
    Ref<Object> GunTurretGO;
    std::vector<Ref<Gun>> GunsOnTank;
    /// The tank's own missiles pass through these.
    std::vector<Ref<Collider>> TankColliders;
    Ref<ParticleSystem> GunProjectileSystem;
    // Only their centre and radius count: they sense, and collide with nothing.
    Ref<SphereCollider> EnemyDetectionZone;
    Ref<SphereCollider> ScoreDetectionZone;
    Ref<SphereCollider> GoldVacuumZone;
    Ref<CashReserve> CashBalloon;
    Ref<LineRenderer> LaserSight;
    Ref<Object> Tomb;

    bool StopFireOnMovement = false;
    float MovementSpeed = 8;
    /// Degrees a second.
    float GunRotationSpeed = 360;
    float BodyRotationSpeed = 180;
    /// Seconds between missiles.
    float MissileFrequency = 6;
    int CurrentHealth = 10;
    bool CanMove = true;
    Color TankColor = kWhite;
    Vector3 TargetPosition{0};
    bool Move = false;

    Ref<ParticleSystem> LevelUp_BuildUpParticles;
    Ref<ParticleSystem> LevelUp_DoneParticles;
    bool LevelUpScale = false;
    bool LevelUpFireRate = true;
    bool LevelUpMovingSpeed = true;
    Ref<ParticleSystem> DeathParticles;
    float RespawnDelay = 3;
    float ScoreBufferDuration = 0.05f;
    float Missile_BuildDuration = 0.25f;
    float Missile_GunKickbackDuration = 0.2f;
    Ref<ParticleSystem> Missile_BuildParticles;
    Ref<ParticleSystem> Missile_FireParticles;
    bool FiringMissile = false;

    const Ref<IOPlayer>& Pilot() const { return m_Pilot; }
    int CurrentLevel() const { return m_currentLevel; }
    bool IsAlive() const { return CurrentHealth > 0; }
    bool MissileAvailable() const;
    float MissileCooldown() const;
    /// The body and the turret point the same way, within about 18 degrees.
    bool Aligned() const;
    bool CanKill(const Tank&) const { return true; }

    void SetPilot(IOPlayer& pilot);
    void SetTankColor(Color c);
    void AimGun(Vector3 position);
    void AimBody(Vector3 position);
    void MoveForward();
    void StartShooting();
    void StopShooting();
    /// Bullets never hurt a tank; a tank of a higher level pushes it away.
    void Hit(int damage, Vector3 bulletDirection, Vector3 impactPosition, const Ref<IOPlayer>& player) override;
    void LevelUp();
    void Die();
    void Respawn();
    void VacuumGold();
    void ShowScoreFeedback(int value);
    void AddKillScoreBonus();
    void FireMissile();
    void MissileDudImpact() {}

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    void OnGameStart();
    void OnGameEnd();
    void showScoreFeedbackNow();
    void fireMissilePart2();
    void fireMissilePart3();
    void FinishLevelUp();

    Ref<IOPlayer> m_Pilot;
    float lastMissileShotTime = 0;
    int m_currentLevel = 1;
    int scoreToFeedback = 0;
    std::vector<Ref<Cash>> GoldInSight;
};

/// Holds the tank and missile templates of the scene.
class TankManager : public Component {
public:
    static inline Ref<TankManager> Instance;

    Ref<Tank> TankModel;
    Ref<Missile> MissileModel;

    Tank& SpawnTankForPlayer(const IOPlayer& player);

private:
    void OnCreated() override;
};

}
