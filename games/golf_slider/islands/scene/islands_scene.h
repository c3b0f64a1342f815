/*
 * Offers the how-to-play lines and the builders of the two island golf scenes.
 */
#pragma once

namespace recess::golf {

inline constexpr const char* kIslandGolfHowToPlay = "Hold JUMP and let go to hop; the star shoots just right.";
inline constexpr const char* kIslandHopHowToPlay = "Hold JUMP and let go to hop from island to island.";

void BuildIslandGolfScene();
void BuildIslandHopScene();

}
