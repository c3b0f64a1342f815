#pragma once

#include "framework/ui/ui_controller.h"

namespace recess::hoop_tower {

class HUD_Menu_Brenx;

/// The prize wheel, opened from the title screen: stars in most sectors and a ball of the shop in one.
/// Answers the title's button that opens it.
Object& AddPrizeWheel(UIController& ui, HUD_Menu_Brenx& title);

}
