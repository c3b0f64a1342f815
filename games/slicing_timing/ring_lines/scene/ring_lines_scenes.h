/*
 * Declares the builders of the ring and line scenes and holds their how-to-play texts.
 */
#pragma once

namespace recess::slicing_timing {

inline constexpr const char* kRingHowToPlay = "Tap or hold to fire at the turning ring. Each block takes three hits!";
inline constexpr const char* kLineHowToPlay = "Draw lines with your finger for the falling balls to roll on.";

void BuildRingScene();
void BuildLineScene();

}
