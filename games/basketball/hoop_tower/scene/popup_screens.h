#pragma once

#include "framework/ui/ui_controller.h"

namespace recess::hoop_tower {

/// The offer of a new ball for a video, laid over the start of a level.
void AddPopups(UIController& ui);

}
