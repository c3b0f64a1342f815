#pragma once

#include "framework/ui/ui_controller.h"

namespace recess::hoop_tower {

/// The challenge of the day, from the tower's kinds, on a card on the title screen, and the box that it pays in.
void AddChallenges(UIController& ui, UIPanel& title);

}
