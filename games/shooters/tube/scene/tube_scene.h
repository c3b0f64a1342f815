/*
 * Offers the builder of the tube scene and its how-to-play text.
 */
#pragma once

namespace recess::tube {

inline constexpr const char* kTubeHowToPlay =
    "Touch to fly and drag to turn the tube: shoot the parts or slip through the gaps.";

void BuildTubeScene();

}
