/*
 * Declares the builders of the two swinging scenes and the instructions that each shows on its
 * panels.
 */
#pragma once

namespace recess::slicing_timing {

inline constexpr const char* kGrappleHowToPlay = "Hold to hang from the roof on a short rope, let go to drop.";
inline constexpr const char* kKnifeHowToPlay =
    "Hold to hang the knife from the roof, let go to spin it through the targets.";

void BuildGrappleScene();
void BuildKnifeScene();

}
