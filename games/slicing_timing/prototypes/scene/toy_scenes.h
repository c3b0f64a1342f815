/*
 * Declares the builders of the two toy scenes and the instructions shown with each.
 */
#pragma once

namespace recess::slicing_timing {

inline constexpr const char* kGridHowToPlay =
    "Slide the blue block into the gold one with the arrow keys; it stops at whatever it meets.";
inline constexpr const char* kMagnetHowToPlay = "Hold on the ground to pull the pieces to your finger.";

void BuildGridScene();
void BuildMagnetScene();

}
