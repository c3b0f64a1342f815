#pragma once

#include "framework/ui/ui_controller.h"

namespace recess::hoop_tower {

class HUD_Menu_Brenx;

/// The prize wheel, opened from the title screen: stars in most sectors and a ball of the shop in one.
void AddPrizeWheel(UIController& ui, HUD_Menu_Brenx& title);

}
