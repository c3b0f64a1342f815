/*
 * Steers a bot's tank through a small state machine that runs on each frame while the tank is
 * alive. Exploring scans for gold, blocks and weaker tanks; a find changes the state, a target is
 * chosen on the next frame, and the tank drives until it is in range. Repeating health checks run
 * beside the frames and send the mind for gold once a target is destroyed. The mind gives its
 * orders by setting `TargetPosition` and `Move` on the tank and by firing its missile.
 */
#include "games/arena/tanks/ai_mind.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "games/arena/tanks/ai_map.h"
#include "games/arena/tanks/cash.h"
#include "games/arena/tanks/obstacles.h"
#include "games/arena/tanks/tank.h"
#include "games/arena/tanks/tank_match.h"

namespace recess::tanks {
namespace {

constexpr float kHealthCheckInterval = 0.25f;
constexpr float kEvasionReach = 3;
// Lifts the start of the gold scan one unit above the tank's position.
constexpr Vector3 kScanHeight{0, 1, 0};

// A collider's centre is given relative to its object, while the physics queries want a point in
// the world.
Vector3 WorldCentre(const SphereCollider& zone) {
    return zone.Owner().PointToWorld(zone.Center());
}

}

void AI_Mind::OnCreated() {
    // The events are static and outlive this mind, so OnDestroyed has to take it off both lists
    // again.
    IOGameManager::OnGameStarted.Add(this, &AI_Mind::OnGameStart);
    IOGameManager::OnGameEnded.Add(this, &AI_Mind::OnGameEnd);
}

void AI_Mind::OnDestroyed() {
    IOGameManager::OnGameStarted.Remove(this);
    IOGameManager::OnGameEnded.Remove(this);
}

void AI_Mind::OnFirstFrame() {
    ControlledTank->SetPilot(*SelfIOPlayer);
}

void AI_Mind::OnFrame() {
    // A wreck's mind rests: it would only scan for what it can no longer reach.
    if (ControlledTank->IsAlive()) ApplyMindState();
}

void AI_Mind::OnGameStart() {
    CurrentMindState = AI_MindState::EXPLORING;
    SetExplorationTarget();
}

void AI_Mind::OnGameEnd() {
    // NEUTRAL falls to the default case of ApplyMindState, which gives the tank no orders.
    CurrentMindState = AI_MindState::NEUTRAL;
}

void AI_Mind::SetExplorationTarget() {
    // Without a map the mind keeps its old target.
    if (const Ref<AI_MapNode> node = AI_Map::CurrentMap->GetRandomNode()) CurrentTarget = node->Owner();
}

// When the target is gone the tank's own position is used, so the tank is not sent to a stale
// place.
Vector3 AI_Mind::TargetPoint() const {
    return CurrentTarget ? CurrentTarget->Position() : ControlledTank->Owner().Position();
}

void AI_Mind::ApplyMindState() {
    Tank& tank = *ControlledTank;
    if (CurrentTarget) CurrentDistanceToTarget = Distance(tank.Owner().Position(), CurrentTarget->Position());

    switch (CurrentMindState) {
        case AI_MindState::EXPLORING:
            // Each scan that finds something overwrites the state, so the last one wins: enemies
            // come before blocks, and blocks before gold. Enemies are looked for only with a
            // missile ready, since the missile is what the attack ends with.
            ScanForGold();
            ScanForBlocks();
            if (AttackEnemies && tank.MissileAvailable()) ScanForEnemies();
            tank.TargetPosition = TargetPoint();
            if (CurrentDistanceToTarget > AttackDistance) {
                tank.Move = true;
            } else {
                Log::Info(Name() + " : Arrived at destination, rerouting.");
                SetExplorationTarget();
            }
            break;
        // The two FOUND states last a single frame: they pick one of the things in sight and pass
        // on to the matching SHOOT state.
        case AI_MindState::FOUND_ENEMY: DecideEnemy(); break;
        case AI_MindState::FOUND_BLOCK: DecideBlock(); break;
        case AI_MindState::MOVE_TO_GOLD:
            tank.TargetPosition = TargetPoint();
            // Coming within the vacuum zone's radius is near enough here, whatever
            // `AttackDistance` says.
            if (CurrentDistanceToTarget > tank.GoldVacuumZone->Radius()) {
                tank.Move = true;
            } else {
                CurrentMindState = AI_MindState::EXPLORING;
                SetExplorationTarget();
            }
            break;
        case AI_MindState::SHOOT_ENEMY:
            tank.TargetPosition = TargetPoint();
            if (CurrentDistanceToTarget > AttackDistance) {
                tank.Move = true;
            } else {
                tank.Move = false;
                // Called again on each frame in range until the tank is aligned and the missile
                // leaves.
                TryMissile();
            }
            break;
        case AI_MindState::SHOOT_BLOCK:
            tank.TargetPosition = TargetPoint();
            // Nothing is fired from here. The state ends when CheckBlockTargetHealth finds the
            // block destroyed.
            tank.Move = CurrentDistanceToTarget > AttackDistance;
            break;
        case AI_MindState::EVADE_ENEMY: EvadeEnemy(); break;
        default: break;
    }
}

// Sweeps a capsule along each scan direction, adds up the cash it touches and heads for the
// richest one. The target is the map node nearest to the far end of that capsule, not the cash
// itself, so the bot keeps to the map's points.
void AI_Mind::ScanForGold() {
    static const Layer gold = Layer::Named("Gold");
    const Vector3 origin = ControlledTank->Owner().Position() + kScanHeight;
    int bestSum = -1;
    std::optional<Vector3> best;
    for (const Vector3& direction : scanDirections) {
        const Vector3 end = origin + direction * GoldScanDistance;
        GoldInSight.clear();
        int sum = 0;
        for (const auto& collider : Physics::OverlapCapsule(origin, end, GoldScanSphereRadius, gold)) {
            if (DEBUG) Log::Error(Name() + " : Seen object" + collider->Name());
            const Ref<Cash> piece = collider->Owner().FindInParents<Cash>();
            if (!piece) continue;
            if (DEBUG) Log::Error(Name() + " : Spotted Cash" + piece->Name());
            sum = SaturatingAdd(sum, piece->CashValue);
            GoldInSight.push_back(piece);
        }
        // A sum must beat both the best so far and `CashToBother`. With a threshold of 10, sums of
        // 8, 15 and 15 choose the second direction: 8 is too little, and an equal sum does not
        // replace an earlier one.
        if (sum > bestSum && sum > CashToBother) {
            bestSum = sum;
            best = direction;
        }
    }
    // Nothing worth the trip leaves the state and the target as they were.
    if (!best) return;
    const Ref<AI_MapNode> node = AI_Map::CurrentMap->GetNearestNode(origin + *best * GoldScanDistance);
    if (!node) return;
    CurrentMindState = AI_MindState::MOVE_TO_GOLD;
    CurrentTarget = node->Owner();
}

// Only lists the blocks in the tank's detection zone and changes the state. DecideBlock relies on
// that list not being empty, which is why the state changes only after a find.
void AI_Mind::ScanForBlocks() {
    static const Layer blocks = Layer::Named("Block");
    const SphereCollider& zone = *ControlledTank->ScoreDetectionZone;
    BlocksInSight.clear();
    for (const auto& collider : Physics::OverlapSphere(WorldCentre(zone), zone.Radius(), blocks)) {
        if (const Ref<ScoreObstacle> block = collider->Owner().FindInParents<ScoreObstacle>()) {
            BlocksInSight.push_back(block);
        }
    }
    if (!BlocksInSight.empty()) CurrentMindState = AI_MindState::FOUND_BLOCK;
}

void AI_Mind::ScanForEnemies() {
    static const Layer tanks = Layer::Named("Tank");
    const SphereCollider& zone = *ControlledTank->EnemyDetectionZone;
    EnemiesInSight.clear();
    for (const auto& collider : Physics::OverlapSphere(WorldCentre(zone), zone.Radius(), tanks)) {
        const Ref<Tank> tank = collider->Owner().FindInParents<Tank>();
        // The tank stands within its own zone, so it has to be left out, as are tanks it could not
        // kill.
        if (tank && tank != ControlledTank && ControlledTank->CanKill(*tank)) EnemiesInSight.push_back(tank);
    }
    if (!EnemiesInSight.empty()) CurrentMindState = AI_MindState::FOUND_ENEMY;
}

void AI_Mind::DecideBlock() {
    const Ref<ScoreObstacle> block = Random().Pick(BlocksInSight);
    CurrentMindState = AI_MindState::SHOOT_BLOCK;
    CurrentTarget = block->Owner();
    BlockTarget = block;
    // Ends a check left over from an earlier block, so that two never run side by side.
    CancelCalls("CheckBlockTargetHealth");
    CallEvery("CheckBlockTargetHealth", 0, kHealthCheckInterval, &AI_Mind::CheckBlockTargetHealth);
}

void AI_Mind::DecideEnemy() {
    const Ref<Tank> enemy = Random().Pick(EnemiesInSight);
    CurrentMindState = AI_MindState::SHOOT_ENEMY;
    // The enemy is kept twice: `CurrentTarget` is where to drive, and `EnemyTarget` is whose
    // health and level to check.
    CurrentTarget = enemy->Owner();
    EnemyTarget = enemy;
    CancelCalls("CheckEnemyTargetHealth");
    CallEvery("CheckEnemyTargetHealth", 0, kHealthCheckInterval, &AI_Mind::CheckEnemyTargetHealth);
}

void AI_Mind::CheckBlockTargetHealth() {
    // A block that no longer exists leaves no place to go to, so only the checks stop.
    if (!BlockTarget) return CancelCalls("CheckBlockTargetHealth");
    if (BlockTarget->IsAlive()) return;
    CancelCalls("CheckBlockTargetHealth");
    CurrentMindState = AI_MindState::MOVE_TO_GOLD;
    // The destroyed block's position becomes the place to look for gold. This must come before
    // `BlockTarget` is cleared.
    CurrentTarget = BlockTarget->Owner();
    std::erase(BlocksInSight, BlockTarget);
    BlockTarget = nullptr;
}

void AI_Mind::CheckEnemyTargetHealth() {
    if (!EnemyTarget) return CancelCalls("CheckEnemyTargetHealth");
    // The attack goes on only while the enemy is alive and not above the tank's level. For a tank
    // at level 3, an enemy at 3 stays the target, and one that reaches 4 ends the attack.
    if (EnemyTarget->IsAlive() && EnemyTarget->CurrentLevel() <= ControlledTank->CurrentLevel()) return;
    CancelCalls("CheckEnemyTargetHealth");
    CurrentMindState = AI_MindState::MOVE_TO_GOLD;
    CurrentTarget = EnemyTarget->Owner();
    std::erase(EnemiesInSight, EnemyTarget);
    EnemyTarget = nullptr;
}

void AI_Mind::TryMissile() {
    // Leaving the state unchanged means another try on the next frame, while the tank stands and
    // turns.
    if (!ControlledTank->Aligned()) return;
    ControlledTank->FireMissile();
    CurrentMindState = AI_MindState::EXPLORING;
}

void AI_Mind::EvadeEnemy() {
    if (!EnemyTarget) return;
    const Vector3 position = ControlledTank->Owner().Position();
    // A point 3 units from the tank, straight away from the enemy: with the tank at 0 and the
    // enemy at 10 on one axis, it is -3. The map node nearest to it is then chosen.
    const Vector3 away = position - kEvasionReach * Unit(EnemyTarget->Owner().Position() - position);
    if (const Ref<AI_MapNode> node = AI_Map::CurrentMap->GetNearestNode(away)) EvasionTarget = node->Owner();
}

void AI_Mind::SeeEnemyTank(Tank& tank) {
    // `Agressivity` is a percentage: at 30 about three sightings in ten lead to an attack, and at
    // 0 none do.
    if (Random().Float(0, 100) >= Agressivity) return;
    EnemyTarget = tank;
    CurrentTarget = tank.Owner();
    // Goes straight to the attack, without the random pick of FOUND_ENEMY, because the tank that
    // was seen is already the choice.
    CurrentMindState = AI_MindState::SHOOT_ENEMY;
}

void AI_Mind::MoveTowardsTarget() {
    ControlledTank->Move = true;
}

void AI_Mind::AimAndShootMachineGun() {
    ControlledTank->Move = false;
}

}
