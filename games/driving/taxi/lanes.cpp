/*
 * Builds a level's road and keeps it going with a fixed set of pieces.
 * Dalvo_LaneManager::Initialize makes a checkpoint, its lanes and its road parts, and each lane
 * fills itself with patterns of vehicles and coins. Each frame the lanes of the player's current
 * checkpoint move, and a pattern or road part too far from the taxi goes to the other end. This
 * relies on list order: spawnedPatterns runs from the greatest z to the smallest, spawnedRoadParts
 * from the rear to the front. The player's instance must be set before Initialize runs.
 */
#include "games/driving/taxi/lanes.h"

#include "framework/flow/level_manager.h"
#include "games/driving/taxi/game_manager.h"
#include "games/driving/taxi/player.h"

namespace recess::driving {
namespace {

/// A pattern further than this from the taxi, ahead or behind, goes round to the other end of its lane.
constexpr float kRecycleReach = 150;
constexpr int kPatternsPerLane = 7;
constexpr int kRoadPartsPerCheckpoint = 8;
constexpr float kFirstRoadPartZ = -100;
constexpr float kCheckpointSpacing = 1000;
/// Road parts this far behind the taxi go round to the front.
constexpr float kRoadRecycleReach = 200;
constexpr float kExitLaneAhead = 250;
constexpr Vector3 kPassengerSide{6, 0, 0};
constexpr Vector3 kPatternsMadeAt{0, 0, -500};
constexpr float kBigCoinValue = 5;
constexpr int kCoinRow = 5;
/// A rocking pattern goes 5 to 8 forward and back, each leg taking one to two seconds.
constexpr float kRockLeast = 5, kRockMost = 8;
constexpr float kRockLegShortest = 1, kRockLegLongest = 2;

}

void Dalvo_Pattern::Initialize() {
    const auto& manager = *Dalvo_LaneManager::Instance;
    const auto place = [this](const std::vector<Ref<Dalvo_Car>>& vehicles, const Ref<Object>& spot) {
        if (vehicles.empty()) return;
        Object& vehicle = Copy(Random().Pick(vehicles)->Owner(), spot->Position(), kNoRotation, Owner());
        // The copy now sits under the pattern. The spot's local position fits it as long as the
        // spot is a direct child of the pattern.
        vehicle.SetLocalPosition(spot->LocalPosition());
    };
    for (const auto& spot : carSpots) place(manager.cars, spot);
    for (const auto& spot : truckSpots) place(manager.trucks, spot);
}

void Dalvo_Passenger::Initialize() {
    if (passengerCharacters.empty()) return;
    for (const auto& look : passengerCharacters) look->SetActive(false);
    passengerCharacters[Random().Int(0, Count(passengerCharacters))]->SetActive(true);
}

void Dalvo_Pattern::BeginMovementEffect() {
    // The tween belongs to the pattern, so HasTweens holds it back from recycling while it rocks.
    TweenLocalPosition(*this, Axis::Z, Owner().LocalPosition().z + Random().Float(kRockLeast, kRockMost),
                       Random().Float(kRockLegShortest, kRockLegLongest))
        .PingPong();
}

void Dalvo_Lane::Initialize(Dalvo_Checkpoint& cp) {
    auto& manager = *Dalvo_LaneManager::Instance;
    parentCheckpoint = cp;
    loopingTarget = Dalvo_Player::Instance->carObject;
    // The checkpoint's lane list must be complete by now. Its first and last lanes are the empty
    // ones: of 5 lanes, ids 0 and 4.
    const int lanes = Count(cp.spawnedLanes);
    if (laneId == 0 || laneId == lanes - 1) {
        emptyLane = true;
    } else if (Random().Float(0, 100) < manager.trainSpawnFrequencyPercentage) {
        trainLane = true;
        Object& rails = Copy(*manager.trainLines, Owner().Position(), kNoRotation, Dalvo_Player::Instance->Owner());
        manager.spawnedTrainLanes.emplace_back(rails);
    }
    for (int i = 0; i < kPatternsPerLane; ++i) SpawnPattern();
    // Collected after spawning, because the vehicles are made by each pattern's Initialize.
    laneCars = Owner().FindAllInChildren<Dalvo_Car>();
}

float Dalvo_Lane::NextGap() const {
    const auto& gaps = Dalvo_LaneManager::Instance->distancesBetweenPatterns;
    // Lanes 0, 4, 8 and so on vary their gaps; the others use the last distance in the list, which
    // must not be empty.
    return laneId % 4 == 0 ? Random().Pick(gaps) : gaps.back();
}

void Dalvo_Lane::SpawnPattern() {
    auto& manager = *Dalvo_LaneManager::Instance;
    float gap = NextGap();
    Ref<Dalvo_Pattern> model;
    if (emptyLane) {
        model = manager.emptyPattern;
        gap = 0;
    } else {
        model = Random().Pick(trainLane ? manager.trainPatterns : manager.carPatterns);
    }
    // Each pattern goes behind the last one. If that is at -40 with a length of 30 and the gap is
    // 10, this one goes to -80.
    const float z = lastPatternSpawned
                        ? lastPatternSpawned->Owner().LocalPosition().z - lastPatternSpawned->patternLength - gap
                        : 0;
    auto& pattern = Copy(*model, kPatternsMadeAt, kNoRotation);
    lastPatternSpawned = pattern;
    pattern.Owner().SetParent(Owner());
    pattern.Owner().SetLocalPosition({0, 0, z});
    pattern.Initialize();
    spawnedPatterns.emplace_back(pattern);
    // Comes last, since it hangs the coin on the pattern just made and lengthens that pattern
    // before the next one is placed.
    if (!emptyLane && laneId > 0) SpawnCoin();
}

void Dalvo_Lane::SpawnCoin() {
    auto& manager = *Dalvo_LaneManager::Instance;
    if (!manager.coinModele || Random().Float(0, 100) > manager.coinSpawnPercentage) return;
    auto& coin = Copy(*manager.coinModele);
    spawnedCoins.emplace_back(coin);
    manager.spawnedCoins.emplace_back(coin);
    const float r = Random().Float(0, 5);
    coin.Owner().SetParent(lastPatternSpawned->Owner(), Keep::LocalPose);
    // With a length of 30 and r = 2 the coin sits at -32 and the pattern grows to 37, which leaves
    // 5 beyond the coin before any gap is added.
    coin.Owner().SetLocalPosition({0, 0, -lastPatternSpawned->patternLength - r});
    lastPatternSpawned->patternLength += r + 5;
    if (Random().Float(0, 100) <= manager.bigCoinPercentage) {
        coin.Owner().SetLocalScale(2);
        coin.coinValue = static_cast<int>(kBigCoinValue);
    }
}

void Dalvo_Lane::SpawnOnlyCoins() {
    const auto& manager = *Dalvo_LaneManager::Instance;
    if (!manager.coinModele || !lastPatternSpawned) return;
    for (int i = 1; i <= kCoinRow; ++i) {
        auto& coin = Copy(*manager.coinModele);
        spawnedCoins.emplace_back(coin);
        coin.Owner().SetParent(lastPatternSpawned->Owner(), Keep::LocalPose);
        coin.Owner().SetLocalPosition({0, 0, -lastPatternSpawned->patternLength / kCoinRow * static_cast<float>(i)});
    }
}

void Dalvo_Lane::DisableCoins() {
    if (Count(spawnedCoins) < 2) return;
    for (const auto& coin : spawnedCoins) {
        if (coin) coin->Owner().SetActive(false);
    }
}

void Dalvo_Lane::OnFrame() {
    const auto& player = Dalvo_Player::Instance;
    if (!player || !player->currentCheckpoint || player->currentCheckpoint != parentCheckpoint) return;
    // Moving the lane carries its patterns along, so recycling can place them in the lane's own
    // coordinates while distances to the taxi are measured in world positions.
    Owner().SetLocalPosition(Owner().LocalPosition() + kForward * (laneSpeed * Time::Delta()));
    // Destroyed patterns must go before the front and back entries are used.
    std::erase_if(spawnedPatterns, [](const Ref<Dalvo_Pattern>& pattern) { return !pattern; });
    if (Count(spawnedPatterns) < 2 || !loopingTarget) return;
    if (!RecycleFirstBehind()) RecycleLastAhead();
}

bool Dalvo_Lane::RecycleFirstBehind() {
    // Copies of the Refs, because the erase below moves the vector's elements.
    const Ref<Dalvo_Pattern> first = spawnedPatterns.front();
    const Ref<Dalvo_Pattern> last = spawnedPatterns.back();
    // A faster lane pulls away from the taxi, so its foremost pattern is sent to the rear: with
    // the taxi at 100, once the pattern is past 250. At equal speeds neither end is recycled.
    if (first->Owner().Position().z <= loopingTarget->Position().z + kRecycleReach || HasTweens(*first) ||
        laneSpeed <= Dalvo_Player::Instance->currentSpeed) {
        return false;
    }
    const float gap = NextGap();
    const float z = last->Owner().LocalPosition().z - last->patternLength - (emptyLane ? 0 : gap);
    first->Owner().SetLocalPosition({0, 0, z});
    spawnedPatterns.erase(spawnedPatterns.begin());
    spawnedPatterns.push_back(first);
    return true;
}

void Dalvo_Lane::RecycleLastAhead() {
    const Ref<Dalvo_Pattern> first = spawnedPatterns.front();
    const Ref<Dalvo_Pattern> last = spawnedPatterns.back();
    // The mirror case, for a lane slower than the taxi: with the taxi at 400, the rearmost pattern
    // goes to the front once it is behind 250.
    if (last->Owner().Position().z >= loopingTarget->Position().z - kRecycleReach || HasTweens(*last) ||
        laneSpeed >= Dalvo_Player::Instance->currentSpeed) {
        return;
    }
    // Whatever the lane, a pattern that goes ahead takes a random gap, and the length of the one it goes before.
    const float gap = Random().Pick(Dalvo_LaneManager::Instance->distancesBetweenPatterns);
    const float z = first->Owner().LocalPosition().z + first->patternLength + gap;
    last->Owner().SetLocalPosition({0, 0, z});
    spawnedPatterns.pop_back();
    spawnedPatterns.insert(spawnedPatterns.begin(), last);
}

void Dalvo_Lane::StopLane() {
    laneSpeed = 0;
    StopAllCarsMovements();
}

void Dalvo_Lane::StopAllCarsMovements() {
    // The list was taken during the lane's Initialize, and cars destroyed since then are skipped.
    for (const auto& car : laneCars) {
        if (car) CancelTweens(*car);
    }
}

void Dalvo_Lane::DisableAllCarsColliders() {
    for (const auto& car : laneCars) {
        if (car) car->DisableCollider();
    }
}

void Dalvo_Lane::CreateHole(float newLaneSpeed, float spreadTime) {
    laneSpeed = newLaneSpeed;
    const float playerZ = Dalvo_Player::Instance->Owner().Position().z;
    for (const auto& pattern : spawnedPatterns) {
        // Patterns level with the player or behind it go back 50 and those ahead go forward 50, so
        // the space around the player grows by 100. Their tweens keep them from being recycled
        // meanwhile.
        const float shift = pattern->Owner().Position().z <= playerZ ? -50.f : 50.f;
        TweenLocalPosition(*pattern, Axis::Z, pattern->Owner().LocalPosition().z + shift, spreadTime);
    }
}

void Dalvo_LaneManager::Initialize() {
    checkpointsByLevel = 1;
    const int level = LevelManager::Instance->CurrentLevelIndex;
    // Three lanes at level 0 and one more per level, up to the configured number: with 8
    // configured, level 2 gives 5 and level 20 gives 8. The result replaces that number, so the
    // method expects to run once.
    lanesNumberToSpawn = std::clamp(SaturatingAdd(level, 3), 3, std::max(3, lanesNumberToSpawn));
    spawnedCheckpoints.clear();
    for (int i = 0; i < checkpointsByLevel; ++i) {
        auto& checkpoint = NewObject("Checkpoint " + std::to_string(i)).Add<Dalvo_Checkpoint>();
        checkpoint.Owner().SetPosition({kCheckpointSpacing * static_cast<float>(i), 0, 0});
        checkpoint.checkpointId = i;
        spawnedCheckpoints.emplace_back(checkpoint);
        lastCheckpointSpawned = checkpoint;
        SpawnLanes(checkpoint);
        for (int part = 0; part < kRoadPartsPerCheckpoint; ++part) SpawnRoadPart(checkpoint);
    }
    Dalvo_Player::Instance->currentCheckpoint = spawnedCheckpoints.front();
    // lastSpawnedEscapeLane must be set already; no earlier step of this method does it.
    spawnedCheckpoints.front()->Initialize(lastSpawnedEscapeLane->Owner());
    Dalvo_GameManager::Instance->InitializeLevel(lanesNumberToSpawn);
    ShowPassengerStop(level);
}

void Dalvo_LaneManager::ShowPassengerStop(int index, const Ref<Object>& at) {
    if (passengerStops.empty()) return;
    const auto& stop = passengerStops[Remainder(index, Count(passengerStops))];
    stop->SetActive(true);
    if (at) stop->SetPosition(at->Position());
}

void Dalvo_LaneManager::SpawnLanes(Dalvo_Checkpoint& checkpoint) {
    checkpoint.spawnedLanes.clear();
    for (int id = 0; id < lanesNumberToSpawn; ++id) {
        auto& lane = Copy(*laneModele, checkpoint.Owner());
        lane.Owner().SetLocalPosition({-static_cast<float>(id) * distanceBetweenLanes, 0, 0});
        lane.laneId = id;
        lane.Owner().SetName("Lane " + std::to_string(id));
        checkpoint.spawnedLanes.emplace_back(lane);
        lane.Owner().SetActive(true);
        // Each lane's speed builds on the one before: from 10, with deltas of +2 and -1, the lanes
        // get 10, 12 and 11. Lane 0 drops the sum and takes the starting speed.
        lastLaneSpeed += Random().Pick(lanesSpeedPossibleDelta);
        if (id == 0) {
            lastLaneSpeed = startingLaneSpeed;
            Dalvo_Player::Instance->currentLane = lane;
        }
        lane.laneSpeed = lastLaneSpeed;
    }
    // A second pass, because a lane's Initialize compares its id with the full number of lanes.
    for (const auto& lane : checkpoint.spawnedLanes) lane->Initialize(checkpoint);
}

void Dalvo_LaneManager::SpawnRoadPart(Dalvo_Checkpoint& checkpoint) {
    const float d = distanceBetweenLanes;
    const auto lanes = static_cast<float>(lanesNumberToSpawn);
    Object& object = NewObject("Road Part");
    object.SetParent(checkpoint.Owner(), Keep::LocalPose);
    auto& part = object.Add<Dalvo_RoadPart>();
    if (checkpoint.spawnedRoadParts.empty()) {
        object.SetPosition({checkpoint.Owner().Position().x, 0, kFirstRoadPartZ});
    } else {
        object.SetLocalPosition(
            {0, 0, checkpoint.spawnedRoadParts.back()->Owner().LocalPosition().z + Dalvo_RoadPart::kLength});
    }
    // Lane centres run from 0 to -(lanes - 1) * d. With 4 lanes 5 apart the ground is centred at
    // -7.5, the lines fall at -2.5, -7.5 and -12.5, and the borders at 2.5 and -17.5.
    Copy(*ground, object).SetLocalScale({lanes, 1, 10}).SetLocalPosition({-(lanes - 1) * d / 2, 0, 0});
    for (int i = 1; i < lanesNumberToSpawn; ++i) {
        Copy(*lineRoadGroup, object).SetLocalPosition({-(static_cast<float>(i) - 0.5f) * d, 0, 0});
    }
    part.rightRoadBorder = Copy(*roadBorder, object).SetLocalPosition({d / 2, 0, 0});
    part.leftRoadBorder =
        Copy(*roadBorder, object).SetLocalScale({-1, 1, 1}).SetLocalPosition({-(lanes - 0.5f) * d, 0, 0});
    if (!backgrounds.empty()) {
        auto& left = Copy(*Random().Pick(backgrounds), object);
        left.Owner().SetLocalPosition({25 - d * lanes, 0, 0});
        part.leftBackground = left;
        auto& right = Copy(*Random().Pick(backgrounds), object);
        right.Owner().SetLocalScale({-1, 1, 1}).SetLocalPosition({d - 25, 0, 0});
        part.rightBackground = right;
    }
    checkpoint.spawnedRoadParts.emplace_back(part);
    lastRoadPartSpawned = part;
}

void Dalvo_LaneManager::OnFrame() {
    const auto& player = Dalvo_Player::Instance;
    if (!player || !player->currentCheckpoint) return;
    auto& parts = player->currentCheckpoint->spawnedRoadParts;
    if (Count(parts) < 2) return;
    const Ref<Dalvo_RoadPart> first = parts.front();
    // With the player at 500, the rear part goes to the front once it is behind 300.
    if (first->Owner().Position().z >= player->Owner().Position().z - kRoadRecycleReach) return;
    first->Owner().SetLocalPosition({0, 0, parts.back()->Owner().LocalPosition().z + Dalvo_RoadPart::kLength});
    parts.erase(parts.begin());
    parts.push_back(first);
}

Dalvo_Passenger& Dalvo_LaneManager::SpawnPassenger(Vector3 newPos) {
    auto& passenger = Copy(*passengerModele, newPos + kPassengerSide, kNoRotation);
    lastPassengerSpawned = passenger;
    passenger.Initialize();
    return passenger;
}

void Dalvo_LaneManager::SpawnEscapeLane(Vector3 playerPosition) {
    auto& exit = Copy(*escapeLane, {playerPosition.x, 0, playerPosition.z + kExitLaneAhead}, kNoRotation);
    lastSpawnedEscapeLane = exit;
    const int current = Dalvo_Player::Instance->currentCheckpoint->checkpointId;
    if (current + 1 < Count(spawnedCheckpoints)) {
        // The lanes and road parts are children of the checkpoint, so they move to the exit with
        // it.
        auto& next = spawnedCheckpoints[current + 1]->Owner();
        next.SetPosition(exit.escapeLaneExitPoint->Position());
        next.SetRotation(exit.escapeLaneExitPoint->Rotation());
    }
    // With one checkpoint to a level, the current id 0 makes 1 == 1, and the first exit is the
    // final one. The mark is set before exit.Initialize runs.
    if (current + 1 == Count(spawnedCheckpoints)) {
        exit.finalEscapeLane = true;
    } else {
        ShowPassengerStop(LevelManager::Instance->CurrentLevelIndex + current, exit.escapeLaneExitPoint);
        SpawnPassenger(exit.escapeLaneExitPoint->Position());
    }
    exit.Initialize();
    Dalvo_Player::Instance->currentCheckpoint->Initialize(exit.Owner());
}

void Dalvo_LaneManager::DisableCoins() {
    // Lanes with fewer than two coins keep theirs.
    for (const auto& lane : Dalvo_Player::Instance->currentCheckpoint->spawnedLanes) lane->DisableCoins();
}

}
