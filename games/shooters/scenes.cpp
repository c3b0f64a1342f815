#include "engine/core/scene.h"
#include "games/shooters/tube/scene/tube_scene.h"

namespace recess::tube {
namespace {

const SceneList kScenes{
    {"tube-shooter", kTubeHowToPlay, BuildTubeScene},
};

}
}
