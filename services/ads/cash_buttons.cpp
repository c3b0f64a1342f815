/*
 * Pays out the rewards of the cash buttons and keeps their labels in step with the amounts.
 * EnableButton prepares what the player sees, and CollectReward pays after the video. Several of
 * them first test collectedDuringThisGame and pay nothing if it is set, so the order of that test,
 * the base call and the payment matters.
 */
#include "services/ads/cash_buttons.h"

#include "engine/math/format.h"
#include "engine/ui/label.h"
#include "framework/flow/game_manager.h"
#include "framework/ui/ui_controller.h"
#include "services/ads/monetization_manager.h"
#include "services/cash/money_manager.h"
#include "services/cash/upgrade.h"
#include "services/cash/upgrade_manager.h"

namespace recess {
namespace {

constexpr int kScoreFactor = 3;
/// The position, in the controller's list, of the panel that holds the tripling button.
constexpr int kSuccessPanelIndex = 2;
constexpr float kRetryDelay = 0.75f;
constexpr float kPriceShare = 0.25f;

int TripledScore() {
    // The product stops at the limit of int instead of overflowing for a very high score.
    return SaturatingMultiply(kScoreFactor, GameManager::Instance->CurrentScore());
}

}

void LevelSuccessRewardedButton::EnableButton() {
    RewardedButton::EnableButton();
    tripleRewardText->Text = "<size=150>$</size>" + ToText(TripledScore());
}

void LevelSuccessRewardedButton::CollectReward() {
    if (*collectedDuringThisGame) return;
    RewardedButton::CollectReward();
    MoneyManager::Instance->AddCash(TripledScore(), false);
    UIController::Instance->HidePanel(kSuccessPanelIndex);
    // With another video ready the lottery panel comes next; otherwise the scene reloads after
    // 0.75 seconds.
    if (MonetizationManager::IsVideoReady()) {
        UIController::Instance->ShowPanel(UIPanelName::LOTTERY);
    } else {
        CallAfter("Retry", kRetryDelay, ReloadScene);
    }
}

void LimitedCashRewardedButton::CollectReward() {
    if (*collectedDuringThisGame) return;
    UIController::Instance->HidePanelInstantly(UIPanelName::OFFER_CASH);
    RewardedButton::CollectReward();
    MoneyManager::Instance->AddCash(CashReward, false);
}

void LimitedCashRewardedButton::RewardedClosed() {
    UIController::Instance->HidePanelInstantly(UIPanelName::OFFER_CASH);
}

float StartRewardedButton::Reward() const {
    // Upgrades costing 100 and 60 give 25 + 15 = 40.
    return kPriceShare * static_cast<float>(pinCashUpgrade->CurrentUpgradeCost()) +
           kPriceShare * static_cast<float>(offlineUpgrade->CurrentUpgradeCost());
}

void StartRewardedButton::EnableButton() {
    if (!MonetizationManager::Instance) return;
    RewardedButton::EnableButton();
    startRewardText->Text = "+$" + ToText(Reward());
}

void StartRewardedButton::CollectReward() {
    if (*collectedDuringThisGame) return;
    DisableButton();
    // The fraction is dropped: costs of 101 and 62 make 40.75, and 40 is paid.
    MoneyManager::Instance->AddCash(TruncateToInt(Reward()), false);
}

void OfflineRewardedButton::OnFirstFrame() {
    if (!MonetizationManager::Instance) return;
    Initialize();
    UpgradeManager::Instance->ShowOfflineReward();
}

void OfflineRewardedButton::EnableButton() {
    if (!MonetizationManager::Instance) return;
    RewardedButton::EnableButton();
    // Offering the button opens the guard again, so offline earnings can be collected even if the
    // guard was set before.
    collectedDuringThisGame = false;
}

void OfflineRewardedButton::CollectReward() {
    if (*collectedDuringThisGame) return;
    // Set before anything is paid, so that a second call returns at the test above.
    collectedDuringThisGame = true;
    RewardedButton::CollectReward();
    UpgradeManager::Instance->CollectOfflineReward(true);
}

void RB_FreeCash::OnFirstFrame() {
    // With a chance of 25, a roll of 60 hides the button and a roll of 10 leaves it. A chance of
    // 100 never hides it, as no roll is higher.
    if (Random().Float(0, 100) > ChanceToAppear) DisableButton();
}

void RB_FreeCash::CollectReward() {
    DisableButton();
    UpgradeManager::Instance->AddCash(CashRewardAmount);
}

}
