#include "engine/core/scene.h"
#include "games/fruit_tennis_sheep/tennis/scene/tennis_scene.h"

namespace recess::fruit_tennis_sheep {
namespace {

const SceneList kScenes{
    {"tennis-duel", tennis::kTennisHowToPlay, tennis::BuildTennisScene},
};

}
}
