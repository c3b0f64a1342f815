/*
 * Lists three scenes that share one builder, BuildRopeScene, and differ only in the mode they hand
 * it, so a change to that builder reaches all three modes.
 */
#include "engine/core/scene.h"
#include "games/rope/scene/rope_scene.h"

namespace recess::rope {
namespace {

const SceneList<"Rope"> kScenes{
    {"rope", "Tap to jump the rope as it swings under you; hold for a backflip. Outlast everyone.",
     [] { BuildRopeScene(RopeMode::Arena); }},
    {"rope-levels", "Tap to jump the rope as it swings under you, as many times as the level asks.",
     [] { BuildRopeScene(RopeMode::Levels); }},
    {"rope-endless", "Tap to jump the rope as it swings under you, for as long as you can.",
     [] { BuildRopeScene(RopeMode::Endless); }},
};

}
}
