#pragma once

#include <vector>

#include "framework/ui/ui_controller.h"
#include "games/rope/game_manager.h"
#include "games/rope/hud.h"
#include "games/rope/player.h"

namespace recess::rope {

/// The three ways to play the rope game, each a scene of its own.
enum class RopeMode { Arena, Levels, Endless };

/// The world of a rope scene: what `BuildArena` makes, for the screens to be wired to.
struct Stage {
    RopeMode Mode;
    GameManager_Rinza& Manager;
    Player_Rinza& Player;
    /// The player's hat objects, switched off, in the order of `kit::Hats()`.
    std::vector<Ref<Object>> PlayerHats;
    /// The place in the world for the title screen's character, which faces its +z. Only the title screen shows it.
    Object& TitleStand;
};

/// The interface of a rope scene: what `BuildScreens` makes.
struct Screens {
    UIController& Ui;
    UIHandler_Rinza& Hud;
    UIPanel& Title;
    UIPanel& Gameplay;
    UIPanel& Success;
};

/// The parts of a rope scene that the shop and the rewards are wired to.
struct Playground {
    const Stage& World;
    const Screens& Interface;
};

}
