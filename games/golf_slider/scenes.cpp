#include "engine/core/scene.h"
#include "games/golf_slider/golf/scene/golf_scene.h"

namespace recess::golf {
namespace {

const SceneList kScenes{
    {"golf", kGolfHowToPlay, BuildGolfScene},
};

}
}
