#pragma once

#include <vector>

#include "games/rope/scene/playground.h"
#include "games/rope/scene/reward_scene.h"
#include "games/rope/scene/shop_scene.h"

namespace recess::rope {

/// The screens that the shop and the rewards hang from.
struct RewardScreens {
    UIController& Ui;
    UIPanel& Title;
    UIPanel& Gameplay;
    UIPanel& Success;
};

/// What the shop and the rewards are made of.
struct ShopAndRewards {
    Dalvo_CoinManager& Wallet;
    ShopParts Shop;
    Object& ShopBadge;
    Object& FreeDiamonds;
    Vaski_XPManager& Experience;
    TR_KeyManager& Keys;
    Vaski_DailyRewardManager& Daily;
    ChestRoomButtons ChestRoom;
};

/// Builds them on any screens. `playerHats` follow `kit::Hats()`; they and the title's stand may be empty.
ShopAndRewards BuildShopAndRewards(const RewardScreens& screens, const std::vector<Ref<Object>>& playerHats,
                                   const Ref<Object>& titleStand);

/// Adds what there is to earn and to buy between levels: the wallet, the shop, experience, the daily reward and the
/// treasure room. The game's own panels must exist, and the manager's mode be set.
void AddShopAndRewards(const Playground& playground);

}
