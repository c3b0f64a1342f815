#pragma once

#include "framework/ui/ui_controller.h"

// The tower's screens, on the interface that the scene has set up.
namespace recess::hoop_tower {

class ControlManager_Brenx_Follow;

struct Screens {
    UIPanel& Title;
    UIPanel& Gameplay;
    UIPanel& GameOver;
    UIPanel& Success;
};

/// The touch surface behind every panel, which throws; the ball may be thrown from the title screen too.
ControlManager_Brenx_Follow& AddThrowSurface(UIController& ui);
Screens AddScreens(UIController& ui, std::string name, std::string howToPlay);

}
