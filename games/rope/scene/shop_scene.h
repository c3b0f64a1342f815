#pragma once

#include <vector>

#include "framework/ui/ui_controller.h"
#include "games/rope/shop/shop_manager.h"
#include "games/rope/shop/shop_player.h"

namespace recess::rope {

/// What the shop is made of, for the rest of the scene to be wired to.
struct ShopParts {
    Dalvo_ShopManager& Manager;
    UIPanel& Panel;
    /// The shop stage's character, then the title screen's.
    std::vector<Ref<ShopPlayer>> Characters;
    /// The hats, in the order of `kit::Hats()`, after the "no hat".
    std::vector<Ref<Dalvo_CI_Car>> Hats;
    /// Shown on the first visit.
    Object& Finger;
    /// Counts what the diamonds would buy.
    Object& Badge;
};

/// The shop's manager and its panel, with the stage and its character, and the title screen's double on
/// `titleStand`. `playerHats` are the player's own, in the order of `kit::Hats()`; either may be empty.
ShopParts BuildShop(UIController& ui, const std::vector<Ref<Object>>& playerHats, const Ref<Object>& titleStand);

/// A button into the shop that fills `slot`. When `counted`, a badge counts what the diamonds would buy, and is the
/// answer; otherwise the answer is the button.
Object& AddShopButton(Object& slot, std::string name, bool counted);

}
