#pragma once

#include "services/rewards/lottery_manager.h"

// The ways to win a skin outside the shop's stars and levels.
namespace recess::hoop_tower {

class CI_BallMaterial;
class UIPopUPNewSkin;

/// The sector of the prize wheel that gives its first locked skin, or cash once all are owned.
class LR_CustomItem_Brenx final : public LotteryItemReward {
public:
    Ref<CustomItem> toUnlock;

    void CollectLotteryReward() override;
};

/// Unlocks and equips the skin of its shop cell.
class RewardShopItem_Brenx final : public RewardedButton {
public:
    Ref<CI_BallMaterial> script;

    void CollectReward() override;
    void RewardedClosed() override;
};

/// Unlocks the skin that a popup offers.
class NewSkinReward_Brenx final : public RewardedButton {
public:
    Ref<UIPopUPNewSkin> script;

    void CollectReward() override;
};

}
