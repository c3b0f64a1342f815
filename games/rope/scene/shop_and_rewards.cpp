#include "games/rope/scene/shop_and_rewards.h"

#include "games/rope/shop/shop_buttons.h"
#include "games/shared/diamond_counter.h"
#include "kit/widgets/widgets.h"
#include "services/screens/video_offer.h"

namespace recess::rope {
namespace {

using namespace kit;

Object& AddTitleFreeDiamonds(UIPanel& title) {
    Object& offer = Group(title, "FreeDiamondOffer", AtBottomRight(200, 780), {320, 150});
    auto& button = VideoOffer<Dalvo_RB_FreeCoins>(offer, std::string(Dalvo_RB_FreeCoins::kTitleOfferName), "+100",
                                                  "TitleFreeDiamonds", {});
    Resize(button, {320, 150});
    button.ManuallyControlDisabling = false;
    button.RewardAmountDisplayer = CaptionOf(button);
    return offer;
}

}

ShopAndRewards BuildShopAndRewards(const RewardScreens& screens, const std::vector<Ref<Object>>& playerHats,
                                   const Ref<Object>& titleStand) {
    UIController& ui = screens.Ui;
    auto& wallet = AddDiamondWallet(SafeArea(ui));
    ShopParts shop = BuildShop(ui, playerHats, titleStand);
    Object& badge = AddShopButton(screens.Title);
    Object& freeDiamonds = AddTitleFreeDiamonds(screens.Title);
    auto& experience = AddExperience(ui, {screens.Title, screens.Success});
    auto& keys = AddTreasureKeys(ui, screens.Title, screens.Gameplay);
    const ChestRoomButtons chestRoom = AddChestRoomButtons(screens.Success);
    // Over everything else.
    auto& daily = AddDailyReward(ui, screens.Title, shop.Hats);
    return {wallet, std::move(shop), badge, freeDiamonds, experience, keys, daily, chestRoom};
}

void AddShopAndRewards(const Playground& playground) {
    const Stage& world = playground.World;
    const Screens& screens = playground.Interface;
    const ShopAndRewards parts = BuildShopAndRewards({screens.Ui, screens.Title, screens.Gameplay, screens.Success},
                                                     world.PlayerHats, world.TitleStand);
    world.Manager.shopPlayers = parts.Shop.Characters;

    UIHandler_Rinza& hud = screens.Hud;
    hud._shopNotifs = parts.ShopBadge;
    hud._shopNotifsInShop = parts.Shop.Badge;
    hud._fingerInShop = parts.Shop.Finger;
    if (!hud._freeCoinSartMenu) hud._freeCoinSartMenu = parts.FreeDiamonds;
    hud._goToChestRoomButton = parts.ChestRoom.GoToRoom;
    hud._rewardedButtonChestRoom = parts.ChestRoom.VideoToRoom;
    hud._noThanksRewardedChestRoom = parts.ChestRoom.NoThanks;
}

}
