#pragma once

namespace recess::tube {

inline constexpr const char* kTubeHowToPlay =
    "Touch to fly, drag sideways to turn the tube: shoot the parts or slip through the gaps.";

void BuildTubeScene();

}
