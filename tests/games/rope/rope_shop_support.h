#pragma once

#include "games/rope/scene/shop_and_rewards.h"
#include "tests/support/play_test.h"

namespace recess::rope {

/// The shop and the rewards on plain screens, without the rope game.
class ShopYard : public PlayTest {
protected:
    /// A first launch with this many diamonds, and videos that last 0.4 s. Today's gift has been claimed, unless
    /// `giftDue`.
    void Open(int diamonds = 0, bool giftDue = false);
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
