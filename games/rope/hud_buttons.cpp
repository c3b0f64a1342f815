/*
 * Carries out presses on the revive offer and the level results. Both paying buttons first ask the
 * manager whether the level has been paid out, and each switches the other off before it pays.
 * Declining the revive fills the ranking, then shows the game-over panel.
 */
#include "games/rope/hud_buttons.h"

#include "engine/ui/button.h"
#include "framework/ui/ui_controller.h"
#include "games/rope/game_manager.h"
#include "games/rope/hud.h"
#include "games/rope/leaderboard.h"
#include "games/rope/tutorial.h"

namespace recess::rope {
namespace {

constexpr float kNoThanksGrowSeconds = 0.2f;

GameManager_Rinza& Manager() {
    return *GameManager_Rinza::Instance;
}

}

void NoThanksButton::Action() {
    if (LeaderboardManager::Instance) {
        LeaderboardManager::Instance->InitializeGameOverLeaderboard(Manager().CharacterCountAtStart(),
                                                                    Manager().PlayerRank());
    }
    UIController::Instance->ShowPanel(UIPanelName::GAME_OVER);
    UIHandler_Rinza::Instance->UpdateGameOverLevel();
}

void CollectDiamondButton::Action() {
    // The tripling button may have paid already, from a video that was running when this was pressed.
    if (Manager().HasPaidOut()) return;
    UIHandler_Rinza::Instance->TripleDiamondButton()->Interactable = false;
    if (Manager().CurrentLevel() == 0 && TutorialLevel_Rinza::Instance) TutorialLevel_Rinza::Instance->AddTutoCoin();
    Manager().TakeCashFlow();
    UIHandler_Rinza::Instance->CollectButton()->Interactable = false;
}

void DiamondMultiplierButton::CollectReward() {
    if (Manager().HasPaidOut()) return;
    UIHandler_Rinza::Instance->CollectButton()->Interactable = false;
    // A score of 7 pays 21, and the label shows the same amount. A product too large for an int
    // stops at the limit instead of wrapping round.
    const int amount = SaturatingMultiply(3, Manager().CurrentScore());
    UIHandler_Rinza::Instance->SetDiamondText(amount);
    RewardedButton::CollectReward();
    Manager().TakeCashFlow(amount);
}

void RevivePANNEL::OnEnabled() {
    // Only a button that was switched off is brought back; one still active keeps its running
    // countdown.
    if (_reviveButton && !_reviveButton->Owner().IsActiveSelf()) _reviveButton->EnableButton();
}

void RevivePANNEL::OnFirstFrame() {
    hasStarted = true;
    _buttonNoThanks->SetActive(true);
    // Unscaled, so the button grows even while game time is slowed or stopped.
    TweenScale(_buttonNoThanks, Vector3(1), kNoThanksGrowSeconds).Unscaled();
}

}
