#pragma once

#include "games/rope/scene/playground.h"

namespace recess::rope {

/// A whole rope scene of one mode: the world, its screens, and the shop and rewards between levels.
void BuildRopeScene(RopeMode mode);

}
