#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"

namespace recess::tanks {

class Cash;
class IOPlayer;
class ScoreObstacle;
class Tank;

enum class AI_MindState {
    NEUTRAL,
    EXPLORING,
    FOUND_ENEMY,
    FOUND_BLOCK,
    FOUND_GOLD,
    MOVE_TO_BLOCK,
    MOVE_TO_PLAYER,
    MOVE_TO_GOLD,
    SHOOT_ENEMY,
    SHOOT_BLOCK,
    EVADE_ENEMY,
};

enum class AI_Personality { RANDOM, FOLLOW_PLAYER, EVADE_PLAYER, TRY_BEST_SCORE, SIMPLE_MINDED };

/// A bot's mind: it roams the map, heads for the richest gold in sight, stops to shoot blocks, attacks tanks with
/// missiles, and collects what they leave behind.
class AI_Mind : public Component {
public:
    Ref<IOPlayer> SelfIOPlayer;
    Ref<Tank> ControlledTank;
    bool DEBUG = false;
    bool AttackEnemies = false;
    AI_Personality Personality = AI_Personality::RANDOM;
    AI_MindState CurrentMindState = AI_MindState::NEUTRAL;
    /// Below this distance it stops to shoot; at it, a roaming target counts as reached.
    float AttackDistance = 10;
    /// The chance in percent that `SeeEnemyTank` picks a fight.
    float Agressivity = 20;
    float CurrentDistanceToTarget = 0;
    Ref<Object> CurrentTarget;
    std::vector<Ref<ScoreObstacle>> BlocksInSight;
    Ref<ScoreObstacle> BlockTarget;
    std::vector<Ref<Tank>> EnemiesInSight;
    Ref<Tank> EnemyTarget;
    Ref<Object> EvasionTarget;
    std::vector<Ref<Cash>> GoldInSight;
    /// The gold a direction must hold to be worth the trip.
    int CashToBother = 0;
    float GoldScanSphereRadius = 3;
    float GoldScanDistance = 20;

    /// Along the world's axes and diagonals, not of unit length.
    static constexpr std::array<Vector3, 8> scanDirections{Vector3{0, 0, 1},  Vector3{1, 0, 1},  Vector3{1, 0, 0},
                                                           Vector3{1, 0, -1}, Vector3{0, 0, -1}, Vector3{-1, 0, -1},
                                                           Vector3{-1, 0, 0}, Vector3{-1, 0, 1}};

    void ApplyMindState();
    void SeeEnemyTank(Tank& tank);
    void MoveTowardsTarget();
    void AimAndShootMachineGun();

    void ScanForGold();
    void ScanForBlocks();
    void ScanForEnemies();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void OnGameStart();
    void OnGameEnd();
    void SetExplorationTarget();
    void DecideBlock();
    void DecideEnemy();
    void CheckBlockTargetHealth();
    void CheckEnemyTargetHealth();
    void TryMissile();
    void EvadeEnemy();
    /// The target's position; in place when there is none.
    Vector3 TargetPoint() const;
};

/// Names a bot's mind.
class AI_Player : public Component {
public:
    Ref<AI_Mind> Mind;
};

}
