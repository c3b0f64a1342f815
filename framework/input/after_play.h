#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace recess {

/// Keeps `polled`, a component that polls the pointer or the keys, switched off until the frame after `play` is
/// clicked, so that the press and release that started the game reach nothing in the scene. The component's own
/// steps, its first frame included, then begin as they would at load.
void PollAfter(Button& play, Component& polled);

}
