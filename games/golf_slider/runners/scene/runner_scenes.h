#pragma once

namespace recess::golf {

inline constexpr const char* kLaneDashHowToPlay = "Hold the left or right half of the screen to change lanes.";
inline constexpr const char* kFlyRunnerHowToPlay = "Drag anywhere to steer the cockpit through the rings.";
inline constexpr const char* kBounceBallHowToPlay = "Watch the ball bounce by itself.";
inline constexpr const char* kChargeJumpHowToPlay = "Hold to charge a jump, let go to jump.";

/// The rows of the lane runner lie this far apart, its lanes this far either side.
inline constexpr float kRowSpacing = 70;
inline constexpr float kLane = 4;

void BuildLaneDashScene();
void BuildFlyRunnerScene();
void BuildBounceBallScene();
void BuildChargeJumpScene();

}
