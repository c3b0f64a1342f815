/*
 * Declares the scene's builder and the how-to-play line its title shows.
 */
#pragma once

namespace recess::slicing_timing {

inline constexpr const char* kCurveRaceHowToPlay =
    "Hold to roll your marble, let go to stop. Beat the others to the flags, and dodge the traps!";

void BuildCurveRaceScene();

}
