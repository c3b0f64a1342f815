#include "engine/core/scene.h"
#include "games/arena/snakes/scene/snake_scene.h"

namespace recess::snakes {
namespace {

const SceneList kScenes{{"snake-arena", kSnakeHowToPlay, BuildSnakeArena}};

}
}
