#pragma once

namespace recess::sheep {

inline constexpr const char* kSheepHowToPlay = "Draw fences with your finger to lead the flock into the pen.";

/// A chain of meadows with ponds, cliffs and snares, and the final pen where the saved flock roams.
void BuildSheepScene();

}
