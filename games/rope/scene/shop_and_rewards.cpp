#include "games/rope/scene/shop_and_rewards.h"

#include "games/rope/scene/reward_scene.h"
#include "games/rope/scene/shop_scene.h"
#include "games/rope/shop/shop_buttons.h"
#include "games/shared/diamond_counter.h"
#include "kit/widgets/widgets.h"
#include "services/screens/video_offer.h"

namespace recess::rope {
namespace {

using namespace kit;

void AddTitleFreeDiamonds(Object& slot) {
    auto& button = VideoOffer<Dalvo_RB_FreeCoins>(slot, std::string(Dalvo_RB_FreeCoins::kTitleOfferName), "+100",
                                                  "TitleFreeDiamonds", {});
    Stretch(button);
    button.ManuallyControlDisabling = false;
    button.RewardAmountDisplayer = CaptionOf(button);
}

}

void AddShopAndRewards(const Playground& playground) {
    const Stage& world = playground.World;
    const Screens& screens = playground.Interface;
    UIHandler_Rinza& hud = screens.Hud;
    AddDiamondWallet(screens.Overlay, screens.WalletSpot);

    const ShopParts shop = BuildShop(screens.Ui, world.PlayerHats, world.TitleStand);
    world.Manager.shopPlayers = shop.Characters;
    hud._shopNotifsInShop = shop.Badge;
    hud._fingerInShop = shop.Finger;
    // The number of draws that the diamonds pay for stands in for the title's plain badge.
    if (hud._shopNotifs) hud._shopNotifs->SetActive(false);
    hud._shopNotifs = AddShopButton(screens.TitleShopSlot, "shop", true);
    AddShopButton(screens.SuccessShopSlot, "shop-success", false);
    AddTitleFreeDiamonds(screens.TitleFreeDiamondSlot);

    AddTreasureKeys(screens.Ui, screens.TitleRoadSlot, screens.GameplayKeySlot);
    // Only a won level earns a key, and the endless mode has none.
    if (world.Mode == RopeMode::Endless) screens.GameplayKeySlot.SetActive(false);
    AddChestRoomVideo(screens.SuccessChestRoomSlot);

    // The diamond counter shows over the shop and the treasure room too, and the popups over everything.
    Object& overlay = screens.Overlay;
    overlay.SetSiblingIndex(overlay.Parent()->ChildCount() - 1);
    AddExperience(screens.Ui, screens.Title, screens.TitleExperienceSlot);
    AddDailyReward(screens.Ui, screens.Title, shop.Hats);
}

}
