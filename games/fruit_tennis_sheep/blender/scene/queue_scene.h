#pragma once

namespace recess::blender {

inline constexpr const char* kQueueHowToPlay =
    "Swipe up or down to throw the next fruit into the blender before the clock runs out.";

/// The blender on its counter with a row of fruit waiting in front of it, against the clock.
void BuildQueueScene();

}
