#include "engine/core/scene.h"
#include "games/slicing_timing/cable_swing/scene/tunnel_scene.h"
#include "games/slicing_timing/chest_lock/scene/chest_scene.h"

namespace recess::slicing_timing {
namespace {

const SceneList kScenes{
    {"cable-swing", kTunnelHowToPlay, BuildTunnelScene},
    {"chest-lock", kChestHowToPlay, BuildChestScene},
};

}
}
