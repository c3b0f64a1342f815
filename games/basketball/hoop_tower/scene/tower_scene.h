/*
 * Declares the builders of the three courses and holds the instructions that their title screens
 * show.
 */
#pragma once

namespace recess::hoop_tower {

inline constexpr const char* kTowerHowToPlay = "Flick the ball up through the hoop of each floor.";
inline constexpr const char* kEndlessHowToPlay = "Flick the ball up through hoop after hoop, for as long as you can.";
inline constexpr const char* kTargetHowToPlay = "Flick the ball through the moving hoop, again and again.";

void BuildHoopTower();
void BuildHoopTowerEndless();
void BuildHoopTarget();

}
