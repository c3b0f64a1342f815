#pragma once

#include "engine/core/callback.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_controller.h"

namespace recess::hoop_tower {

/// What the progression hangs its screens and buttons on.
struct ProgressionHost {
    UIController& Ui;
    UIPanel& Title;
    UIPanel& Gameplay;
    UIPanel& GameOver;
    Button& Play;
    Callback<> OpenShop, CloseShop, OpenWheel;
};

/// Adds everything round the game itself: skins and their shop, challenges, the loot box, the prize wheel, offers,
/// tutorials and the rate panel. It comes last, after the cash manager.
void AddProgression(const ProgressionHost& host);

}
