/*
 * Holds the how-to-play texts and declares the scene builders of two drift games, car and ball.
 */
#pragma once

namespace recess::driving {

inline constexpr const char* kDriftCarHowToPlay = "Pick a control, then drag to steer and drift. Keep to the road!";

inline constexpr const char* kDriftBallHowToPlay =
    "Hold the up arrow to roll, drag sideways to turn. Circle the marks!";

void BuildDriftCarScene();
void BuildDriftBallScene();

}
