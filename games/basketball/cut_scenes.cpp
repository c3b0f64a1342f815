/*
 * Lists three basketball scenes, each with its name, its how-to-play entry and the function that
 * builds it.
 */
#include "engine/core/scene.h"
#include "games/basketball/cut_and_dunk/scene/cut_scene.h"
#include "games/basketball/prototypes/scene/trial_scenes.h"

namespace recess::basketball {
namespace {

const SceneList<"Basketball"> kScenes{
    {"cut-and-dunk", kCutHowToPlay, BuildCutScene},
    {"tap-dribble", kDribbleHowToPlay, BuildDribbleScene},
    {"hop-ball", kHopHowToPlay, BuildHopScene},
};

}
}
