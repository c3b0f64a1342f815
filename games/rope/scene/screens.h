#pragma once

#include "games/rope/scene/playground.h"

namespace recess::rope {

/// The title screen, the play screen, the revive offer and the results, with the HUD that fills them in.
Screens BuildScreens(const Stage& stage);

}
