#pragma once

#include "games/rope/scene/playground.h"

namespace recess::rope {

/// The tutorial's three captions, over the play screen.
void AddTutorialCaptions(const Screens& screens);

}
