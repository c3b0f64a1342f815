/*
 * Offers the two trial scenes and the one-line instructions that their title screens show.
 */
#pragma once

namespace recess::basketball {

inline constexpr const char* kDribbleHowToPlay =
    "Press SPACE to slam the ball down and dribble on; hold SPACE to press it harder.";
inline constexpr const char* kHopHowToPlay = "Press SPACE to hop the ball forward.";

void BuildDribbleScene();
void BuildHopScene();

}
