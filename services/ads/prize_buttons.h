#pragma once

#include "services/ads/rewarded_button.h"

// The rewarded buttons of the prize wheel and of the daily challenge.
namespace recess {

/// The scene's prize wheel. It sets `Instance` in its created step.
class PrizeWheel {
public:
    static inline Ref<PrizeWheel> Instance;

    virtual void Initialize() = 0;
    virtual void SpinWheel() = 0;

protected:
    ~PrizeWheel() = default;
};

/// Opens the prize wheel. Guarded.
class GameOverLotteryRewardedButton final : public RewardedButton {
public:
    /// Turns to and fro.
    Ref<Object> wheelIcon;

    void CollectReward() override;

private:
    void OnFirstFrame() override;
};

/// Sets the wheel up for another spin. Guarded.
class LotterySpinAgainRewardedButton final : public RewardedButton {
public:
    void CollectReward() override;
};

/// Opens the wheel and spins it.
class RB_RespinLottery final : public RewardedButton {
public:
    void CollectReward() override;
};

/// Skips the wait for the next daily challenge.
class RB_GetNewDailyChallenge final : public RewardedButton {
public:
    void CollectReward() override;
};

}
