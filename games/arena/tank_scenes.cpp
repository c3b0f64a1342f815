#include "engine/core/scene.h"
#include "games/arena/tanks/scene/tank_arena_scene.h"

namespace recess::tanks {
namespace {

const SceneList kScenes{
    {"tank-arena", kTankArenaHowToPlay, BuildTankArenaScene},
};

}
}
