/*
 * Gives the scene list this game's how-to line and builder.
 */
#pragma once

namespace recess::hop {

inline constexpr const char* kHopHowToPlay = "Tap to fire the paint ball from cannon to cannon, up to the target.";

void BuildHopScene();

}
