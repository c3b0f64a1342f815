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
    hud._shopNotifs = AddShopButton(screens.TitleShopSlot, "shop");
    AddShopButton(screens.SuccessShopSlot, "shop-success");
    AddTitleFreeDiamonds(screens.TitleFreeDiamondSlot);

    AddExperience(screens.Ui, screens.Title, screens.TitleExperienceSlot);
    AddTreasureKeys(screens.Ui, screens.TitleRoadSlot, screens.GameplayKeySlot);
    AddChestRoomVideo(screens.SuccessChestRoomSlot);
    // Over everything else.
    AddDailyReward(screens.Ui, screens.Title, shop.Hats);
}

}
