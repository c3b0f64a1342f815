#pragma once

#include "engine/ui/button.h"
#include "framework/ui/ui_controller.h"

namespace recess::hoop_tower {

class HUD_Menu_Brenx;

/// What the progression hangs its screens and buttons on.
struct ProgressionHost {
    UIController& Ui;
    HUD_Menu_Brenx& Title;
};

/// Adds what surrounds the game itself: the look of the ball and the shop of skins. It comes after the cash manager.
void AddProgression(const ProgressionHost& host);

}
