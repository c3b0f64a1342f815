/*
 * Shares one how-to line between the scene list and title screen.
 */
#pragma once

namespace recess::lanes {

inline constexpr const char* kLanesHowToPlay =
    "Drag back to aim, let go to fire. Sink the towers before they reach you!";

void BuildLanesScene();

}
