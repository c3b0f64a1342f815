#pragma once

namespace recess::driving {

inline constexpr const char* kDriftCarHowToPlay = "Pick a control, then drag to steer and drift. Keep to the road!";

void BuildDriftCarScene();

}
