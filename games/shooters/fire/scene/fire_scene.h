/*
 * Offers the builder of the fire scene and its how-to line.
 */
#pragma once

namespace recess::fire {

inline constexpr const char* kFireHowToPlay = "Hold the cannon to spray and drag to aim. Put out the fires in time!";

void BuildFireScene();

}
