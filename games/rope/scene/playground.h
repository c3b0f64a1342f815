#pragma once

#include <vector>

#include "framework/ui/ui_controller.h"
#include "games/rope/game_manager.h"
#include "games/rope/hud.h"
#include "games/rope/player.h"

namespace recess::rope {

/// The parts of a rope scene that its screens are wired to.
struct Playground {
    GameManager_Rinza& Manager;
    Player_Rinza& Player;
    /// The player's hat objects, switched off, in the order of `kit::Hats()`.
    std::vector<Ref<Object>> PlayerHats;
    /// The place in the world for the title screen's character, which faces its +z. Only the title screen shows it.
    Object& TitleStand;

    UIController& Ui;
    UIHandler_Rinza& Hud;
    UIPanel& Title;
    UIPanel& Gameplay;
    UIPanel& Success;
};

}
