/*
 * Lists the idle scene under its key, with its hint text and builder.
 */
#include "engine/core/scene.h"
#include "games/idle/upgrade_desk/scene/desk_scene.h"

namespace recess::idle {
namespace {

const SceneList<"Idle"> kScenes{{"upgrade-desk", kHowToPlay, BuildUpgradeDesk}};

}
}
