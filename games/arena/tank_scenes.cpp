/*
 * Lists the tank arena under its name, instructions and builder.
 */
#include "engine/core/scene.h"
#include "games/arena/tanks/scene/tank_arena_scene.h"

namespace recess::tanks {
namespace {

const SceneList<"Arenas"> kScenes{
    {"tank-arena", kTankArenaHowToPlay, BuildTankArenaScene},
};

}
}
