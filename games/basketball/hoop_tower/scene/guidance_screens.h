#pragma once

#include "framework/ui/ui_controller.h"

namespace recess::hoop_tower {

/// What the title screen grows as the player goes up the levels.
struct TitleExtras {
    Object& Shop;
    Object& Wheel;
    Object& Daily;
    /// The success panel's offer of a bonus level.
    Object& BonusOffer;
};

/// The tutorials of the first levels and of what each level unlocks, the announcement of bonus levels, and the
/// offer to rate the game.
void AddGuidance(UIController& ui, UIPanel& title, const TitleExtras& extras);

}
