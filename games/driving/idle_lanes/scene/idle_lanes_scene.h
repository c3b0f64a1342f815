/*
 * Declares the idle lanes scene's builder and its how-to-play text.
 */
#pragma once

namespace recess::driving {

inline constexpr const char* kIdleLanesHowToPlay = "Watch the cars earn as they drive down the open lanes.";

void BuildIdleLanesScene();

}
