/*
 * Lists the nine golf and slider scenes, each as an id, its how-to-play line and the function that
 * builds it.
 */
#include "engine/core/scene.h"
#include "games/golf_slider/golf/scene/golf_scene.h"
#include "games/golf_slider/islands/scene/islands_scene.h"
#include "games/golf_slider/planet/scene/planet_scene.h"
#include "games/golf_slider/runners/scene/runner_scenes.h"
#include "games/golf_slider/slider/scene/slider_scene.h"

namespace recess::golf {
namespace {

// The builders are stored, not called, so listing a scene sets nothing up. The runner and rail
// texts are the same constants that their builders hand to the title screens.
const SceneList<"Golf and sliders"> kScenes{
    {"golf", kGolfHowToPlay, BuildGolfScene},
    {"golf-islands", kIslandGolfHowToPlay, BuildIslandGolfScene},
    {"golf-planet", kPlanetGolfHowToPlay, BuildPlanetGolfScene},
    {"golf-island-hop", kIslandHopHowToPlay, BuildIslandHopScene},
    {"rail-slider", kRailSliderHowToPlay, BuildRailSliderScene},
    {"lane-dash", kLaneDashHowToPlay, BuildLaneDashScene},
    {"fly-runner", kFlyRunnerHowToPlay, BuildFlyRunnerScene},
    {"bounce-ball", kBounceBallHowToPlay, BuildBounceBallScene},
    {"charge-jump", kChargeJumpHowToPlay, BuildChargeJumpScene},
};

}
}
