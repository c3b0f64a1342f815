/*
 * Lists the snake arena under "Arenas" with its how-to-play and builder.
 */
#include "engine/core/scene.h"
#include "games/arena/snakes/scene/snake_scene.h"

namespace recess::snakes {
namespace {

const SceneList<"Arenas"> kScenes{{"snake-arena", kSnakeHowToPlay, BuildSnakeArena}};

}
}
