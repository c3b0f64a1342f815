/*
 * Lists the three hoop-tower scenes, pairing each name with its how-to-play entry and builder
 * function.
 */
#include "engine/core/scene.h"
#include "games/basketball/hoop_tower/scene/tower_scene.h"

namespace recess::hoop_tower {
namespace {

const SceneList<"Basketball"> kScenes{
    {"hoop-tower", kTowerHowToPlay, BuildHoopTower},
    {"hoop-tower-endless", kEndlessHowToPlay, BuildHoopTowerEndless},
    {"hoop-target", kTargetHowToPlay, BuildHoopTarget},
};

}
}
