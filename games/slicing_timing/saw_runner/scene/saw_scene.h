/*
 * Shares the saw run's builder and how-to line with other files.
 */
#pragma once

namespace recess::slicing_timing {

inline constexpr const char* kSawHowToPlay = "Slide to steer the saw through the crates. Keep clear of the steel!";

void BuildSawScene();

}
