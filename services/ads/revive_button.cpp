/*
 * Runs a countdown on the revive offer and ends it in one of three ways. Reaching zero presses the
 * decline button, a watched video revives the player, and a video closed early hides the offer and
 * ends the game.
 */
#include "services/ads/revive_button.h"

#include "engine/math/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/flow/game_manager.h"
#include "framework/ui/ui_controller.h"

namespace recess {
namespace {

constexpr float kOfferSeconds = 5;

}

void GameOverRewardedButton::CollectReward() {
    if (*collectedDuringThisGame) return;
    RewardedButton::CollectReward();
    Reviver::Instance->Revive();
}

void GameOverRewardedButton::RewardedClosed() {
    UIController::Instance->HidePanelInstantly(UIPanelName::ASK_REVIVE);
    Reviver::Instance.As<GameManager>()->GameOver();
}

void GameOverRewardedButton::ShowRewardedVideo(const std::string& placementId) {
    // Stops the clock first, or the offer could be declined while the video is showing.
    CancelTween(tweenContinue);
    RewardedButton::ShowRewardedVideo(placementId);
}

void GameOverRewardedButton::Continue_CountdownAnimation() {
    CancelTween(tweenContinue);
    tweenContinue = TweenValue(this, kOfferSeconds, 0, kOfferSeconds)
                        .Unscaled()
                        .OnUpdate(this, &GameOverRewardedButton::updateCountdown)
                        .OnComplete(this, [this] { _noThanksButton->Action(); });
}

void GameOverRewardedButton::updateCountdown(float t) {
    // With t as the seconds left, 3.2 fills 0.64 of the image and reads 4.
    CountdownImageFill->FillAmount = t / kOfferSeconds;
    CountdownText->Text = ToText(CeilToInt(t));
}

}
