/*
 * Offers the builder of the kicking scene and its how-to line.
 */
#pragma once

namespace recess::flick {

inline constexpr const char* kFlickHowToPlay = "Drag to set the power, let go to kick the ball into the goal.";

void BuildFlickScene();

}
