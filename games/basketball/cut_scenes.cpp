#include "engine/core/scene.h"
#include "games/basketball/cut_and_dunk/scene/cut_scene.h"

namespace recess::basketball {
namespace {

const SceneList kScenes{
    {"cut-and-dunk", kCutHowToPlay, BuildCutScene},
};

}
}
