/*
 * Turns a watched video into its prize: a fresh wheel, a spin or a new daily challenge. The
 * guarded buttons return before any side effect once the run's shared flag is set, and otherwise
 * hide themselves through the base class before touching the wheel.
 */
#include "services/ads/prize_buttons.h"

#include "framework/ui/ui_controller.h"
#include "services/challenges/challenge_manager.h"

namespace recess {
namespace {

constexpr float kIconTurnSeconds = 2;

}

void GameOverLotteryRewardedButton::OnFirstFrame() {
    CancelTweens(wheelIcon);
    TweenAroundLocal(wheelIcon, kForward, 360, kIconTurnSeconds).Ease(Ease::InOutSine).PingPong();
}

void GameOverLotteryRewardedButton::CollectReward() {
    if (*collectedDuringThisGame) return;
    RewardedButton::CollectReward();
    UIController::Instance->ShowPanelInstantly(UIPanelName::LOTTERY);
    PrizeWheel::Instance->Initialize();
}

void LotterySpinAgainRewardedButton::CollectReward() {
    if (*collectedDuringThisGame) return;
    RewardedButton::CollectReward();
    PrizeWheel::Instance->Initialize();
}

void RB_RespinLottery::CollectReward() {
    // Without a wheel the panel stays shut too, so the player never faces an empty one.
    if (!PrizeWheel::Instance) return;
    if (UIController::Instance) UIController::Instance->ShowPanel(UIPanelName::LOTTERY);
    PrizeWheel::Instance->SpinWheel();
}

void RB_GetNewDailyChallenge::CollectReward() {
    // Hides the button even when there is no keeper to start a challenge.
    DisableButton();
    if (DailyChallengeKeeper::Instance) DailyChallengeKeeper::Instance->StartNewChallenge();
}

}
