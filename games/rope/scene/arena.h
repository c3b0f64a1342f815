#pragma once

#include "games/rope/scene/playground.h"

namespace recess::rope {

/// The managers, the themes with their arenas, the rope, the player and the opponents of one mode.
Stage BuildArena(RopeMode mode);

}
