#pragma once

#include "services/ads/rewarded_button.h"

// The rewarded buttons that pay cash or money.
namespace recess {

class Label;
class Upgrade;

/// Pays three times the level's score in money, then goes on to the prize wheel or the next level. Guarded.
class LevelSuccessRewardedButton final : public RewardedButton {
public:
    Ref<Label> tripleRewardText;

    void EnableButton() override;
    void CollectReward() override;
};

/// The money offer of the `OFFER_CASH` panel. Guarded.
class LimitedCashRewardedButton final : public RewardedButton {
public:
    int CashReward = 0;

    void CollectReward() override;
    void RewardedClosed() override;
};

/// Pays a quarter of the price of two upgrades in money. Guarded.
class StartRewardedButton final : public RewardedButton {
public:
    Ref<Label> startRewardText;
    Ref<Upgrade> pinCashUpgrade;
    Ref<Upgrade> offlineUpgrade;

    void EnableButton() override;
    void CollectReward() override;

private:
    float Reward() const;
};

/// Collects the offline earnings four times over, and sets the guard.
class OfflineRewardedButton final : public RewardedButton {
public:
    void EnableButton() override;
    void CollectReward() override;

private:
    void OnFirstFrame() override;
};

/// A little cash, on offer in some scene loads only.
class RB_FreeCash final : public RewardedButton {
public:
    /// In percent.
    float ChanceToAppear = 25;
    int CashRewardAmount = 20;

    void CollectReward() override;

private:
    void OnFirstFrame() override;
};

}
