/*
 * Pairs the builder of a tap-timing lock scene with its how-to-play text.
 */
#pragma once

namespace recess::slicing_timing {

inline constexpr const char* kChestHowToPlay =
    "Tap when the arrow points at a glowing zone to crack the lock. Miss once and it's over!";

void BuildChestScene();

}
