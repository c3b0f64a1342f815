/*
 * Lists the four scenes of this game package, each as an identifier, its how-to-play text and the
 * function that builds it.
 */
#include "engine/core/scene.h"
#include "games/fruit_tennis_sheep/blender/scene/blender_scene.h"
#include "games/fruit_tennis_sheep/blender/scene/queue_scene.h"
#include "games/fruit_tennis_sheep/sheep/scene/sheep_scene.h"
#include "games/fruit_tennis_sheep/tennis/scene/tennis_scene.h"

namespace recess::fruit_tennis_sheep {
namespace {

// The builders are named here, not called, so the table itself builds nothing.
const SceneList<"Fruit, tennis and sheep"> kScenes{
    {"fruit-blender", blender::kBlenderHowToPlay, blender::BuildBlenderScene},
    {"fruit-queue", blender::kQueueHowToPlay, blender::BuildQueueScene},
    {"sheep-herding", sheep::kSheepHowToPlay, sheep::BuildSheepScene},
    {"tennis-duel", tennis::kTennisHowToPlay, tennis::BuildTennisScene},
};

}
}
