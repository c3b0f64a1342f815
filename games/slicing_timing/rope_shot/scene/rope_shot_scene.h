/*
 * Declares the rope scene's builder and holds its how-to-play text.
 */
#pragma once

namespace recess::slicing_timing {

inline constexpr const char* kRopeShotHowToPlay = "Press the ball, pull down and let go to cut the hanging ropes.";

void BuildRopeShotScene();

}
