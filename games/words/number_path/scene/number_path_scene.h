/*
 * Declares the number path scene's builder and its how-to-play text.
 */
#pragma once

namespace recess::words {

inline constexpr const char* kNumberPathHowToPlay =
    "Press a number and drag a path of that many cells. Paint every cell to win!";

void BuildNumberPath();

}
