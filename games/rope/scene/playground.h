#pragma once

#include <vector>

#include "framework/ui/ui_controller.h"
#include "games/rope/game_manager.h"
#include "games/rope/hud.h"
#include "games/rope/player.h"
#include "kit/widgets/placement.h"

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

/// The interface of a rope scene: what `BuildScreens` makes. The slots are empty groups, placed and sized, for the
/// shop and the rewards to put their parts in.
struct Screens {
    UIController& Ui;
    UIHandler_Rinza& Hud;
    UIPanel& Title;
    UIPanel& Gameplay;
    UIPanel& Success;
    UIPanel& GameOver;
    UIPanel& Revive;
    /// Shown over every panel: the place for the diamond counter, at `WalletSpot`, where the payout's diamonds land.
    Object& Overlay;
    kit::Spot WalletSpot;
    /// The title's shop button, 170 by 170, at the right. `Hud._shopNotifs`, a badge at its corner, lies above it;
    /// so does `Hud._fingerStartScreen`, a finger pointing at it that the manager hides at most levels.
    Object& TitleShopSlot;
    /// A free-diamond offer above the shop button, 300 by 140. It is `Hud._freeCoinSartMenu`.
    Object& TitleFreeDiamondSlot;
    /// The road to the treasure room, 900 by 150, above the play button.
    Object& TitleRoadSlot;
    /// The experience bar, 700 by 120, under the settings and the counter.
    Object& TitleExperienceSlot;
    /// The treasure keys during play, 300 by 100, at the top left.
    Object& GameplayKeySlot;
    /// The video that opens the treasure room with more keys, 460 by 170, beside collect. It is
    /// `Hud._rewardedButtonChestRoom`, and the no-thanks button under it turns it down.
    Object& SuccessChestRoomSlot;
    /// A shop button on the success panel, 170 by 170, at the right under the counter.
    Object& SuccessShopSlot;
};

/// The parts of a rope scene that the shop and the rewards are wired to.
struct Playground {
    const Stage& World;
    const Screens& Interface;
};

}
