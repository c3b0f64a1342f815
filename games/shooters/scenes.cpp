/*
 * Ties each shooter game's id to its how-to text and its builder, in one table. The builders are
 * passed as functions and are not called here, so no scene is built by listing it.
 */
#include "engine/core/scene.h"
#include "games/shooters/catapult/scene/catapult_scene.h"
#include "games/shooters/coin_pusher/scene/coin_pusher_scene.h"
#include "games/shooters/fire/scene/fire_scene.h"
#include "games/shooters/flick/scene/flick_scene.h"
#include "games/shooters/hop/scene/hop_scene.h"
#include "games/shooters/lanes/scene/lanes_scene.h"
#include "games/shooters/stream/scene/stream_scene.h"
#include "games/shooters/tube/scene/tube_scene.h"

namespace recess::shooters {
namespace {

// Local to this file and not read below, so it takes effect through its construction.
const SceneList<"Shooters"> kScenes{
    {"tube-shooter", tube::kTubeHowToPlay, tube::BuildTubeScene},
    {"fire-fighter", fire::kFireHowToPlay, fire::BuildFireScene},
    {"ball-stream", stream::kStreamHowToPlay, stream::BuildStreamScene},
    {"flick-kick", flick::kFlickHowToPlay, flick::BuildFlickScene},
    {"cannon-hop", hop::kHopHowToPlay, hop::BuildHopScene},
    {"tower-lanes", lanes::kLanesHowToPlay, lanes::BuildLanesScene},
    {"catapult", catapult::kCatapultHowToPlay, catapult::BuildCatapultScene},
    {"coin-pusher", coin_pusher::kCoinPusherHowToPlay, coin_pusher::BuildCoinPusherScene},
};

}
}
