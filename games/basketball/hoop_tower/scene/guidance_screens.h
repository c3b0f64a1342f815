#pragma once

#include "framework/ui/ui_controller.h"

namespace recess::hoop_tower {

/// What the title screen grows as the player goes up the levels.
struct TitleExtras {
    Object& Shop;
    Object& Wheel;
    Object& Daily;
};

/// The tutorials of the first levels, the announcements of what each level unlocks, and the offer to rate the game.
void AddGuidance(UIController& ui, UIPanel& title, const TitleExtras& extras);

}
