#pragma once

#include <vector>

#include "engine/math/gradient.h"
#include "engine/tween/tween.h"
#include "games/arena/tanks/tank.h"

namespace recess {
class Text3D;
}

namespace recess::tanks {

/// A block that the tanks shoot for points. It pays its attackers per hit and when it breaks, or spills gold.
class ScoreObstacle : public Hittable {
public:
    /// For the stage's sounds.
    static inline Event<ScoreObstacle&> OnBlockBroken;

    static constexpr int BonusOnKill = 5;

    bool SpawnCashOnImpact = false;
    /// Gold pieces for each level step at destruction; 0 pays the hitters instead.
    int SpawnedCashOnDeath = 0;
    bool UpdateColorOnHit = true;
    Ref<Object> ModelGO;
    /// Copied beside itself at each hit that the block survives.
    Ref<Object> HitmarkGO;
    Ref<Collider> ModelCollider;
    std::vector<Ref<Text3D>> HealthDisplayers;
    Ref<ParticleSystem> HitImpactParticles;
    Ref<ParticleSystem> ExplodeParticles;
    bool GiveScoreOnHit = true;
    int BlockLevel = 0;
    int CurrentHealth = 1;

    bool IsAlive() const { return CurrentHealth > 0; }

    void Init(int lvl, int startHealth, float size);
    void Hit(int damage, Vector3 bulletDirection, Vector3 impactPosition, const Ref<IOPlayer>& player) override;
    /// `outOfBounds` when it fell into the kill zone.
    void Explode(bool outOfBounds);

private:
    void OnCreated() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void updateHealthDisplay();
    void updateColorFromHealth();
    void SetBlockColor(Color c);
    void hitAnimation(Vector3 impactPosition);
    void explodeAnimation();

    Vector3 defaultScale{1};
    Ref<IOPlayer> pushingPlayer;
    TweenId tweenHit = kNoTween;
};

/// Scenery that breaks after enough bullets, or at once under a missile.
class Prop : public Hittable {
public:
    int HealthPoints = 10;
    bool Destroyed = false;

    void Hit(int damage, Vector3 bulletDirection, Vector3 impactPosition, const Ref<IOPlayer>& player) override;
};

/// A place for a block; nothing uses it yet.
class ObstacleSpawn : public Component {
public:
    Ref<ScoreObstacle> SpawnedObstacle;

    /// True when it holds no live block. It forgets a broken one.
    bool Free() {
        if (SpawnedObstacle && !SpawnedObstacle->IsAlive()) SpawnedObstacle = nullptr;
        return !SpawnedObstacle;
    }
};

/// Scatters blocks over the map, replaces those that break, and throws out gold.
class ObstacleManager : public Component {
public:
    static inline Ref<ObstacleManager> Instance;

    Ref<ScoreObstacle> ModelObstacle;
    Ref<Cash> CashPartModel;
    int SpawnedBlockOnStart = 10;
    /// Block colours by the share of health left.
    Gradient BlockColor;
    std::vector<Ref<ObstacleSpawn>> AvailableSpawns;
    bool SpawnGoldRandomly = false;
    /// Per block level, the (lowest, highest) health at spawn.
    std::vector<Vector2> HealthLevels;
    /// Per block level, the (smallest, largest) size.
    std::vector<Vector2> SizeLevels;

    void SpawnObstacleOnMap();
    void SpawnObstacle() { SpawnObstacleOnMap(); }
    void ScheduleSpawnObstacle();
    int GetBlockLevel() const;
    Vector2 GetHealthAmplitude(int lvl) const;
    Vector2 GetSizeAmplitude(int lvl) const;
    Color GetColorForHealthLevel(int lvl, int health) const;

    /// A live copy of the gold template, at rest.
    Cash& SpawnGoldPiece(Vector3 position);
    void SpawnGoldPart(Vector3 pos, Vector3 forceOnSpawn);
    void SpawnGoldStash(Vector3 pos, int count, float force);
    void SpawnGoldOnRandomNode();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnGameStart();
    void OnGameEnd();
};

}
