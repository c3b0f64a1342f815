/*
 * Lists the slicing and timing scenes, each row tying a text id to a how-to line and the function
 * that builds the scene. The builders and lines come from the scene headers included here, and the
 * builders are handed over uncalled.
 */
#include "engine/core/scene.h"
#include "games/slicing_timing/cable_swing/scene/tunnel_scene.h"
#include "games/slicing_timing/chainsaw/scene/chainsaw_scene.h"
#include "games/slicing_timing/chest_lock/scene/chest_scene.h"
#include "games/slicing_timing/curve_race/scene/curve_race_scene.h"
#include "games/slicing_timing/grapple/scene/grapple_scenes.h"
#include "games/slicing_timing/prototypes/scene/toy_scenes.h"
#include "games/slicing_timing/ring_lines/scene/ring_lines_scenes.h"
#include "games/slicing_timing/rope_shot/scene/rope_shot_scene.h"
#include "games/slicing_timing/saw_runner/scene/saw_scene.h"

namespace recess::slicing_timing {
namespace {

// The title is a template argument and so part of the list's type. A new scene needs its header
// above and a row in the same order, with an id that no other row uses.
const SceneList<"Slicing and timing"> kScenes{
    {"cable-swing", kTunnelHowToPlay, BuildTunnelScene},
    {"grapple-swing", kGrappleHowToPlay, BuildGrappleScene},
    {"knife-swing", kKnifeHowToPlay, BuildKnifeScene},
    {"saw-runner", kSawHowToPlay, BuildSawScene},
    {"chainsaw-hold", kChainsawHoldHowToPlay, BuildChainsawHoldScene},
    {"chainsaw-tap", kChainsawTapHowToPlay, BuildChainsawTapScene},
    {"chainsaw-charge", kChainsawChargeHowToPlay, BuildChainsawChargeScene},
    {"chest-lock", kChestHowToPlay, BuildChestScene},
    {"curve-race", kCurveRaceHowToPlay, BuildCurveRaceScene},
    {"grid-block", kGridHowToPlay, BuildGridScene},
    {"magnet", kMagnetHowToPlay, BuildMagnetScene},
    {"line-drawer", kLineHowToPlay, BuildLineScene},
    {"rope-cut-shot", kRopeShotHowToPlay, BuildRopeShotScene},
    {"ring-cannon", kRingHowToPlay, BuildRingScene},
};

}
}
