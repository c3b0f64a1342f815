#pragma once

namespace recess::fire {

inline constexpr const char* kFireHowToPlay =
    "Hold the cannon to spray, drag to aim. Put out every fire before the time runs out!";

void BuildFireScene();

}
