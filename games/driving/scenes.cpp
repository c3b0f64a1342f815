/*
 * Lists the driving scenes, each with its name, its how-to-play line and the function that builds
 * it.
 */
#include "engine/core/scene.h"
#include "games/driving/crossing/scene/crossing_scene.h"
#include "games/driving/drift/scene/drift_scene.h"
#include "games/driving/idle_lanes/scene/idle_lanes_scene.h"
#include "games/driving/meteor/scene/meteor_scene.h"
#include "games/driving/pickup/scene/pickup_scene.h"
#include "games/driving/taxi/scene/taxi_scene.h"

namespace recess::driving {
namespace {

// A new scene needs its header above and a row here. The crossing scene's names live in a nested
// namespace, hence the prefix.
const SceneList<"Driving"> kScenes{
    {"taxi", kTaxiHowToPlay, BuildTaxiScene},
    {"drift-car", kDriftCarHowToPlay, BuildDriftCarScene},
    {"drift-ball", kDriftBallHowToPlay, BuildDriftBallScene},
    {"taxi-pickup", kPickupHowToPlay, BuildPickupScene},
    {"idle-lanes", kIdleLanesHowToPlay, BuildIdleLanesScene},
    {"road-crossing", crossing::kCrossingHowToPlay, crossing::BuildCrossingScene},
    {"meteor", kMeteorHowToPlay, BuildMeteorScene},
    {"meteor-drift", kMeteorDriftHowToPlay, BuildMeteorDriftScene},
};

}
}
