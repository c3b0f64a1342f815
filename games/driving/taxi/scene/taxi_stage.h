#pragma once

#include "engine/render/camera.h"
#include "games/driving/taxi/game_manager.h"
#include "games/driving/taxi/lanes.h"
#include "games/driving/taxi/player.h"
#include "games/driving/taxi/themes.h"

// The parts of the taxi scene, which taxi_scene.cpp puts together.
namespace recess::driving {

/// Lanes lie this far apart.
inline constexpr float kLaneSpacing = 8;

struct TaxiRules {
    Dalvo_GameManager& Game;
    Dalvo_LaneManager& Lanes;
    Dalvo_LevelManager& Levels;
    Dalvo_FeedbackManager& Feedback;
};

/// The traffic's cars, lorries and buses, and the trains, as templates.
void AddTraffic(Dalvo_LaneManager& lanes);
/// Coins, passengers and the stops where they wait.
void AddPickups(Dalvo_LaneManager& lanes);
/// Ground, lines, borders, the exit lane and the three themes with their scenery.
void AddRoad(const TaxiRules& rules, Camera& camera);
/// The taxi with its effects, and the rig that carries the camera after it.
Dalvo_Player& AddTaxi(Camera& camera);
/// The title, gameplay, success and game-over screens, and the wallet.
void AddTaxiScreens(const TaxiRules& rules, Camera& camera);

}
