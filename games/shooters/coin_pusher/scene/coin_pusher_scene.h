/*
 * Declares the how-to-play text and the coin pusher's scene builder.
 */
#pragma once

namespace recess::coin_pusher {

inline constexpr const char* kCoinPusherHowToPlay =
    "Tap the machine to drop coins. Push them off the edge, then buy the next machine!";

void BuildCoinPusherScene();

}
