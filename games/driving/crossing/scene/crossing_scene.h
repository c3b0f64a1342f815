/*
 * Declares the crossing stage's builder and the hint for its title.
 */
#pragma once

namespace recess::crossing {

inline constexpr const char* kCrossingHowToPlay = "Hold to send the walkers across. Let go when a car comes!";

void BuildCrossingScene();

}
