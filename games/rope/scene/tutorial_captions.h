#pragma once

#include "games/rope/scene/playground.h"

namespace recess::rope {

/// The tutorial's three captions, over the play screen.
void AddTutorialCaptions(const Screens& screens);
/// Without the tutorial, where the level starts by itself, a caption asks for a tap until the first jump.
void AddJumpHint(const Screens& screens);

}
