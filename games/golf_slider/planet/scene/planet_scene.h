/*
 * Offers the planet golf scene's builder and its how-to-play line.
 */
#pragma once

namespace recess::golf {

inline constexpr const char* kPlanetGolfHowToPlay = "Hold JUMP to charge, let go to shoot round the planet.";

void BuildPlanetGolfScene();

}
