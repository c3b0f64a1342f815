/*
 * Registers the three prototypes, pairing each scene's key with its instructions and the function
 * that builds it.
 */
#include "engine/core/scene.h"
#include "games/prototypes/drift_steer/scene/road_scene.h"
#include "games/prototypes/slingshot/scene/island_scene.h"
#include "games/prototypes/slingshot_2d/scene/ledge_scene.h"

namespace recess::prototypes {
namespace {

const SceneList<"Prototypes"> kScenes{
    {"slingshot", kIslandHowToPlay, BuildIslandScene},
    {"slingshot-2d", kLedgeHowToPlay, BuildLedgeScene},
    {"drift-steer", kRoadHowToPlay, BuildRoadScene},
};

}
}
