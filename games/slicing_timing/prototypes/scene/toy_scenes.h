#pragma once

namespace recess::slicing_timing {

inline constexpr const char* kGridHowToPlay = "Press the arrow keys to slide the block; it stops at whatever it meets.";
inline constexpr const char* kMagnetHowToPlay = "Hold on the ground to pull the pieces to your finger.";

void BuildGridScene();
void BuildMagnetScene();

}
