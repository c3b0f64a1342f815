#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "games/slicing_timing/common/obstacle_slicer.h"

namespace recess::slicing_timing {

/// Cuts whatever cuttable lies in its box when the chainsaw enters it, throws each half to its own side from under
/// the obstacle, and switches the obstacle's collider off, so that it is cut once.
class MeshSlicer_Zerpo : public ObstacleSlicer {
public:
    static inline Ref<MeshSlicer_Zerpo> Instance;

private:
    void OnCreated() override { Instance = this; }
    float Blast() const override;
    Vector3 BlastCentre(const Object& obstacle, bool upper) const override;
    void Finish(Object& obstacle, Object& lower, Object& upper) override;
};

/// A chainsaw that goes forward over a chain of islands and saws what it meets: held down it drives on; tapped it
/// hops to the next island; charged it hops one island or, after a second, two. "Enemy" is cut, "GameOver" kills and
/// "Finish" wins; after either end a press plays again.
class PlayerChainSawController : public Component {
public:
    static inline Ref<PlayerChainSawController> Instance;

    float moveSpeed = 5;
    Ref<Body> body;
    /// Spins about its own x axis; its parent, the holder, shakes and tilts.
    Ref<Object> chainsawModel;
    float rotationSpeed = 20;
    float currentRotation = 0;
    /// Set at death and at the finish alike.
    bool isDead = false;
    bool isCutting = false;
    Vector3 defaultLocalPositionCamera{0};
    Vector3 initialBodyPos{0};
    /// Its first child holds a second system, switched with it.
    Ref<ParticleSystem> sparkParticles;
    Ref<Object> dieParticles;
    Ref<Object> victoryParticles;
    bool isTapingControl = false;
    /// Wins over `isTapingControl`.
    bool isHoldingControl = false;
    /// Shows where a charged hop would land. With one, hops keep to real time.
    Ref<Object> ghost;
    bool isMoving = true;
    float chargingChainsaw = 0;
    /// In order; the first child of each is what sinks once the chainsaw has landed.
    std::vector<Ref<Object>> allIslands;
    int currentIslandID = 0;
    bool pressed = false;

    /// Raised once, at the finish or at death.
    Event<> Won;
    Event<> Died;
    /// Raised at each obstacle it starts to cut.
    Event<> Sawed;

    void MoveToNextIsland(int id);
    void MovePredictGhost(int id);
    void ShakeScreenEffect();
    void CuttingVibrationEffect();
    void StopCutting();

    /// The last island's index.
    int LastIsland() const { return static_cast<int>(allIslands.size()) - 1; }
    bool IsCharging() const { return isHoldingControl; }
    bool IsTapping() const { return isTapingControl && !isHoldingControl; }

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void DriveWhileHeld();
    void HopOnTap();
    void ChargeAndHop();
    void Arrive(int id);
    void ShakeHolder();
    void Sparks(bool on);
    void Cut(Object& obstacle);
    void Die(Collider& killer);
    void Finish();
    Object& Holder() const { return *chainsawModel->Parent(); }
    float IslandZ(int id) const;
};

/// Sends enemies across the road from spawn points on its sides, or, on islands, stands an obstacle on each block.
class MovingEnemySpawner : public Component {
public:
    static inline Ref<MovingEnemySpawner> Instance;

    /// Both carry a `TweenMove`.
    Ref<Object> templateLeftEnemy;
    Ref<Object> templateRightEnemy;
    /// Even ones send the left template, odd ones the right.
    std::vector<Ref<Object>> spawnerEnemy;
    Ref<Object> enemyContainer;
    float timeToSpawn = 1;
    float speedEnemy = 3;
    bool isIsland = false;
    std::vector<Ref<Object>> templateObstacles;

    void SpawnEnemy();
    /// One random obstacle above every object tagged "Block", turned at random about its forward axis.
    void SpawnObstacles();
    /// The enemies on their way stop where they are.
    void StopSpawn();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
};

/// An enemy that crosses the road, and goes once it is through.
class MovingEnemyBehavior : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// An obstacle that the chainsaw cuts, whose sparks fly from it for half a second.
class ObstacleOnRoadBehavior : public CuttableObstacle {
public:
    void EnabledCutParticles() override;
    void DisabledCutParticles() override;
};

/// At the end of a run, drops whatever waits beside the finish area all over it.
class ObstaclesManager : public Component {
public:
    static inline Ref<ObstaclesManager> Instance;

    /// Its world scale x and z are the size of the area; its first child is switched on at the end; its parent holds
    /// what is dropped.
    Ref<Object> spawnerObstaclesFinish;

    void ThrowObstaclesOnEndGame();

private:
    void OnCreated() override { Instance = this; }
};

}
