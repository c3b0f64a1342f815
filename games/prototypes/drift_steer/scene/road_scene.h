/*
 * Offers the drift-steer scene's builder and the instructions shown with it.
 */
#pragma once

namespace recess::prototypes {

inline constexpr const char* kRoadHowToPlay =
    "Hold and slide sideways to steer, let go to straighten. Stay on the road!";

void BuildRoadScene();

}
