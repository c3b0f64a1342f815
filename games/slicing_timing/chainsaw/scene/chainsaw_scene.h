/*
 * Declares three scene builders for the chainsaw game, one for each way of playing it, along with
 * the how-to-play text that tells the player each one's controls.
 */
#pragma once

namespace recess::slicing_timing {

inline constexpr const char* kChainsawHoldHowToPlay =
    "Hold to drive the chainsaw through the logs, let go to let the steel roll by.";
inline constexpr const char* kChainsawTapHowToPlay =
    "Tap to hop to the next island and saw what stands there. Wait for the steel posts to duck!";
inline constexpr const char* kChainsawChargeHowToPlay =
    "Hold to charge a hop, let go to saw ahead. A full charge hops two islands!";

void BuildChainsawHoldScene();
void BuildChainsawTapScene();
void BuildChainsawChargeScene();

}
