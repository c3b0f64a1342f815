#pragma once

#include "engine/math/vector.h"

namespace recess::prototypes {

inline constexpr const char* kIslandHowToPlay = "Drag back and release to fling the ball. Collect the stars, stay dry!";

/// The lawn is centred on the origin.
inline constexpr Vector2 kIslandSize{9, 15};
/// About how far a shot rolls on open lawn.
inline constexpr float kShotLength = 4;

void BuildIslandScene();

}
