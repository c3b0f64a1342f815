#pragma once

#include "engine/render/texture.h"
#include "services/ads/prize_buttons.h"

namespace recess {

class CustomItem;
class Image;
class Label;
class ParticleSystem;

/// A sector of the prize wheel.
class LotteryReward : public Component {
public:
    int rewardValue = 0;
    /// The weight in the draw.
    int rewardRarity = 0;
    /// The slice, filled clockwise.
    Ref<Image> rewardWheelPart;
    /// Optional: is turned to the sector's middle line.
    Ref<Object> rewardPivot;
    Ref<Label> rewardText;

    virtual void Initialize(float angle, float fillAmount, float pivotAngle);
    /// Pays into the money wallet, or else into the cash.
    virtual void CollectLotteryReward();
    /// What the wallet that `CollectLotteryReward` pays into gains from it, which the sector says.
    int PaidValue() const;
};

class LotteryRewardMoney final : public LotteryReward {};

/// A sector that gives items of the shop. The game says how.
class LotteryItemReward : public LotteryReward {
public:
    /// When left empty, the wheel fills it with the shop's star items.
    std::vector<Ref<CustomItem>> WinnableItems;
};

/// The prize wheel. The first spin ever is free, and each later one takes a video.
class LotteryManager final : public Component, public PrizeWheel {
public:
    static inline Ref<LotteryManager> Instance;

    /// The sectors in their order round the wheel.
    std::vector<Ref<LotteryReward>> currentLotteryRewards;
    /// The same in the order of the draw. The second is the first prize that a player ever wins.
    std::vector<Ref<LotteryReward>> LotteryRewardsRarityOrder;
    Ref<LotteryReward> wonReward;
    /// The spin button's first child carries an `RB_RespinLottery`.
    Ref<Object> spinButton, ExitButton;
    /// The spin button's icon, with a drop shadow, and its two looks.
    Ref<Image> buttonInfo;
    Sprite freeSpinSprite, rewardSpinSprite;
    Ref<Object> prizeWheel;
    Ref<ParticleSystem> collectRewardParticles;
    Ref<LotteryItemReward> customeItem;
    Ref<Object> PreviewItemPanel;
    /// A won item is shown below this, at a scale of 3.
    Ref<Object> CIPreviewParent;
    /// The D key wins it.
    Ref<CustomItem> DEBUG_ITEM;

    static bool IsSpinFree();

    void Initialize() override;
    void PressSpinButton();
    void SpinWheel() override;
    void SelectPrize();
    void CollectReward();
    void AllowContinue() { ShowButtons(true); }
    void InitializeBySpinAgain();
    /// Unlocks the item and shows it.
    void DisplayWonItem(CustomItem& ci);
    /// Does nothing in the preview's first second.
    void ClosePreview();
    void InitCustomReward();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetSpinButtonLook();
    void ShowButtons(bool shown);
    Ref<LotteryReward> DrawByRarity() const;
    void Whirl(float firstRotate);

    float timeToShow = 0;
};

}
