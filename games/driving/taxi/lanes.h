#pragma once

#include <vector>

#include "games/driving/taxi/road_objects.h"

namespace recess::driving {

/// A traffic pattern: a stretch of vehicles that lies backward from its origin.
class Dalvo_Pattern : public Component {
public:
    float patternLength = 10;
    std::vector<Ref<Object>> carSpots;
    std::vector<Ref<Object>> truckSpots;

    /// Puts a vehicle on each spot.
    void Initialize();
    /// Rocks the pattern forward and back along the lane, for ever.
    void BeginMovementEffect();
};

/// Someone waiting for the taxi.
class Dalvo_Passenger : public Component {
public:
    /// The possible looks, one of which shows.
    std::vector<Ref<Object>> passengerCharacters;

    void Initialize();
};

/// One lane of the highway: it scrolls forward at its own speed and moves its patterns round the taxi.
class Dalvo_Lane : public Component {
public:
    int laneId = 0;
    float laneSpeed = 0;
    /// The one furthest ahead first.
    std::vector<Ref<Dalvo_Pattern>> spawnedPatterns;
    bool trainLane = false;
    Ref<Object> loopingTarget;

    void Initialize(Dalvo_Checkpoint& cp);
    void DisableCoins();
    const std::vector<Ref<Dalvo_Coin>>& Coins() const { return spawnedCoins; }
    const std::vector<Ref<Dalvo_Car>>& Cars() const { return laneCars; }
    bool IsEmptyLane() const { return emptyLane; }

    void StopLane();
    void StopAllCarsMovements();
    void DisableAllCarsColliders();
    void ChangeLoopingTarget(const Ref<Object>& newTarget) { loopingTarget = newTarget; }
    void CreateHole(float newLaneSpeed, float spreadTime);
    /// Lines five coins up along the last pattern, for this lane alone.
    void SpawnOnlyCoins();

private:
    void OnFrame() override;

    /// The gap before a new pattern: random in every fourth lane, the last one elsewhere.
    float NextGap() const;
    void SpawnPattern();
    void SpawnCoin();
    bool RecycleFirstBehind();
    void RecycleLastAhead();

    bool emptyLane = false;
    std::vector<Ref<Dalvo_Car>> laneCars;
    Ref<Dalvo_Checkpoint> parentCheckpoint;
    Ref<Dalvo_Pattern> lastPatternSpawned;
    std::vector<Ref<Dalvo_Coin>> spawnedCoins;
};

/// Builds the highway of a level and keeps it endless around the taxi.
class Dalvo_LaneManager : public Component {
public:
    static inline Ref<Dalvo_LaneManager> Instance;

    /// The most lanes a level may have; at level start, the level's own number.
    int lanesNumberToSpawn = 8;
    float distanceBetweenLanes = 8;
    float startingLaneSpeed = 20;
    std::vector<float> lanesSpeedPossibleDelta;
    Ref<Dalvo_Lane> laneModele;
    Ref<Object> ground;
    Ref<Object> lineRoadGroup;
    Ref<Object> roadBorder;
    std::vector<Ref<Dalvo_Background>> backgrounds;
    Ref<Dalvo_Pattern> emptyPattern;
    float trainSpawnFrequencyPercentage = 0;
    std::vector<Ref<Dalvo_Pattern>> carPatterns;
    std::vector<Ref<Dalvo_Pattern>> trainPatterns;
    std::vector<float> distancesBetweenPatterns;
    Ref<Object> trainLines;
    std::vector<Ref<Dalvo_Car>> cars;
    std::vector<Ref<Dalvo_Car>> trucks;
    std::vector<Ref<Object>> spawnedTrainLanes;
    std::vector<Ref<Object>> passengerStops;
    Ref<Dalvo_EscapeLane> escapeLane;
    /// Must stand somewhere at level start: the road parts near it open toward it.
    Ref<Dalvo_EscapeLane> lastSpawnedEscapeLane;
    int checkpointsByLevel = 3;
    std::vector<Ref<Dalvo_Checkpoint>> spawnedCheckpoints;
    Ref<Dalvo_Passenger> passengerModele;
    Ref<Dalvo_Coin> coinModele;
    float coinSpawnPercentage = 0;
    float bigCoinPercentage = 0;
    std::vector<Ref<Dalvo_Coin>> spawnedCoins;
    Ref<Dalvo_Passenger> lastPassengerSpawned;

    void Initialize();
    Dalvo_Passenger& SpawnPassenger(Vector3 newPos);
    void SpawnEscapeLane(Vector3 playerPosition);
    void DisableCoins();
    /// Does nothing.
    void SpreadCars(int /*firstLaneToSpreadId*/, int /*lanesToSpreadNumber*/, float /*lanesNewSpeed*/,
                    float /*spreadTime*/) {}

private:
    void OnCreated() override { Instance = this; }
    void OnFrame() override;

    void SpawnLanes(Dalvo_Checkpoint& checkpoint);
    void SpawnRoadPart(Dalvo_Checkpoint& checkpoint);
    void ShowPassengerStop(int index, const Ref<Object>& at = {});

    float lastLaneSpeed = 0;
    Ref<Dalvo_Checkpoint> lastCheckpointSpawned;
    Ref<Dalvo_RoadPart> lastRoadPartSpawned;
};

}
