#pragma once

#include "framework/ui/ui_controller.h"
#include "games/rope/game_manager.h"
#include "games/rope/rewards/daily_reward.h"
#include "games/rope/rewards/experience.h"
#include "games/rope/rewards/treasure_keys.h"
#include "games/rope/rewards/treasure_room.h"
#include "games/rope/shop/shop_manager.h"
#include "games/rope/shop/shop_player.h"
#include "tests/support/play_test.h"

namespace recess::rope {

/// The rope game's title screen, with its shop and rewards.
class ShopYard : public PlayTest {
protected:
    /// A first launch of the arena past the tutorial, with this many diamonds and videos that last 0.4 s. Today's
    /// gift has been claimed, unless `giftDue`.
    void Open(int diamonds = 0, bool giftDue = false, int level = 2);
    void Reopen() { Relaunch(); }

    static Dalvo_ShopManager& Shop() { return *Dalvo_ShopManager::Instance; }
    static int Diamonds() { return Prefs::GetInt("Coins"); }
    static void SetDiamonds(int diamonds);
    /// The item of that object name, such as "hat-Cap".
    static Dalvo_CustomItem& Item(std::string_view name);
    static bool IsShown(std::string_view name);
    /// Opens the shop from the title screen, as a player would.
    void OpenShop();
};

}
