/*
 * Leads one taxi level from the title to the reload: it shows the panels, keeps the money earned
 * and runs the passenger's review popup. The first frame sets up the level, the lanes and the
 * player in that order, and the lanes call back into InitializeLevel. The end comes through
 * Success or GameOver, which react at once and bring their panel two seconds later. After a
 * success CountCash animates the total, and CashOut pays it once and reloads the scene.
 */
#include "games/driving/taxi/game_manager.h"

#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/driving/taxi/lanes.h"
#include "games/driving/taxi/player.h"
#include "games/driving/taxi/themes.h"
#include "games/shared/diamond_wallet.h"
#include "kit/palette.h"

namespace recess::driving {
namespace {

constexpr Vector2 kPopupHidden{0, 180};
constexpr Vector2 kPopupShown{0, -100};
constexpr float kPulse = 1.2f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kStarPulse = 1.5f;
constexpr float kStarSpinSeconds = 1;
constexpr float kBadStarSeconds = 0.5f;
// LightStar plays the closing spin only when this many are lit, so a shorter list of star images
// never spins.
constexpr int kAllStars = 5;
constexpr float kPanelDelay = 2;
constexpr float kCountDelay = 1;
constexpr float kReloadDelay = 1.5f;
constexpr float kButtonShrinkSeconds = 0.2f;
constexpr float kFingerGrowth = 1.25f;
constexpr float kCircleAlpha = 0.7f;

template <class T>
const T& ByIndex(const std::vector<T>& list, int index) {
    // Wraps an index past the end: 7 in a list of 3 gives entry 1. The list must not be empty,
    // which the callers check first.
    return list[Remainder(index, Count(list))];
}

}

void Dalvo_GameManager::OnCreated() {
    // Set here because the lane manager reaches this object through it while OnFirstFrame is
    // running.
    Instance = this;
    if (scoreText) scoreText->Text = "$0";
    HideReviewPopup();
}

int Dalvo_GameManager::Level() const {
    return LevelManager::Instance->CurrentLevelIndex;
}

void Dalvo_GameManager::OnFirstFrame() {
    Dalvo_LevelManager::Instance->Initialize();
    // The lanes give the player its current lane and checkpoint, so they come before the player's
    // own Initialize and before the intro popup, whose avatar depends on the checkpoint.
    Dalvo_LaneManager::Instance->Initialize();
    Dalvo_Player::Instance->Initialize();
    UIController::Instance->ShowPanel(UIPanelName::TITLE_SCREEN, true);
    FingerTutorial();
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY, false);
    DisplayIntroPopup();
    if (cityText && !cityTexts.empty()) cityText->Text = ByIndex(cityTexts, Level());
    if (cashDisplayer) cashDisplayer->SetActive(true);
}

void Dalvo_GameManager::FingerTutorial() {
    if (!fingerTuto || !fingerCicle) return;
    TweenScale(fingerTuto, Vector3(kFingerGrowth), tutoAnimationDuration).PingPong(1).OnComplete(this, [this] {
        // The end of the circle's tween calls this method again, so the hint keeps repeating by
        // itself.
        TweenAlpha(*fingerCicle, kCircleAlpha, tutoAnimationDuration / 2)
            .PingPong(1)
            .OnComplete(this, &Dalvo_GameManager::FingerTutorial);
    });
}

void Dalvo_GameManager::InitializeLevel(int lanesNumber) {
    // The slider counts lanes, not distance: with 5 lanes, a value of 5 fills it.
    if (progressionSlider) {
        progressionSlider->SetRange(0, static_cast<float>(lanesNumber));
        progressionSlider->SetValue(0);
    }
    SendProgression(ProgressionStatus::Start);
}

void Dalvo_GameManager::SendProgression(ProgressionStatus status) const {
    // Level 7 is reported as Level_007.
    Analytics().Progression(status, {"Level_" + Format(Level(), "000")});
}

void Dalvo_GameManager::Score(int scoreToAdd) {
    currentScore = SaturatingAdd(currentScore, scoreToAdd);
    if (scoreText) scoreText->Text = "$" + std::to_string(currentScore);
}

void Dalvo_GameManager::LaunchGame() {
    UIController::Instance->HidePanel(UIPanelName::TITLE_SCREEN);
    if (cashDisplayer) cashDisplayer->SetActive(false);
}

void Dalvo_GameManager::ChangeSlider(int value, float translationTime) {
    if (!progressionSlider) return;
    // A slide still running would go on writing its own values over the new one.
    CancelTweens(*progressionSlider);
    TweenProperty(*progressionSlider, &Slider::Value, &Slider::SetValue, static_cast<float>(value), translationTime);
}

void Dalvo_GameManager::DisplayIntroPopup() {
    if (!introTexts.empty()) UpdateReviewPopup(ByIndex(introTexts, Level()));
    if (reviewText) reviewText->Owner().SetLocalScale(1);
    UpdateAvatar();
    UpdateReviewStars(1, false);
}

void Dalvo_GameManager::DisplayNewReviewPopUp() {
    if (!reviewPopup) return;
    // Showing and hiding each cancel the other's slide, so the latest call decides where the popup
    // ends.
    CancelTweens(reviewPopup);
    TweenAnchoredPosition(reviewPopup, kPopupShown, displayReviewAnimDuration).Ease(Ease::OutBack);
}

void Dalvo_GameManager::HideReviewPopup() {
    if (!reviewPopup) return;
    CancelTweens(reviewPopup);
    TweenAnchoredPosition(reviewPopup, kPopupHidden, displayReviewAnimDuration);
}

void Dalvo_GameManager::UpdateReviewPopup(const std::string& textToDisplay) {
    if (!reviewText) return;
    reviewText->Text = textToDisplay;
    CancelTweens(*reviewText);
    TweenScale(*reviewText, Vector3(kPulse), kPulseSeconds).PingPong(1);
}

void Dalvo_GameManager::UpdateReviewStars(int nbStarsToDisplay, bool gameOver) {
    for (const auto& star : stars) {
        // Old pulses and spins must stop first, or they would overwrite the scale and angle reset
        // below.
        CancelTweens(*star);
        star->Tint = kit::kGrey;
        star->Owner().SetRotation(kNoRotation);
        star->Owner().SetLocalScale(1);
    }
    // A count below zero lights none, and one above the number of images lights them all.
    const int lit = std::clamp(nbStarsToDisplay, 0, Count(stars));
    if (lit > 0) LightStar(0, lit);
    if (gameOver && !stars.empty()) {
        stars.front()->Tint = kit::kRed;
        TweenScale(*stars.front(), Vector3(kStarPulse), kBadStarSeconds).PingPong();
    }
}

void Dalvo_GameManager::LightStar(int index, int count) {
    Image& star = *stars[index];
    star.Tint = checkpointReachedColor;
    // Each star waits for the pulse of the one before. With a count of 3, stars 0, 1 and 2 light
    // in turn and nothing spins; with 5, the completion of star 4 starts the spin of them all.
    TweenScale(star, Vector3(kStarPulse), kPulseSeconds).PingPong(1).OnComplete(this, [this, index, count] {
        if (index + 1 < count) {
            LightStar(index + 1, count);
        } else if (count >= kAllStars) {
            for (const auto& each : stars) TweenAroundLocal(*each, kForward, 720, kStarSpinSeconds);
        }
    });
}

void Dalvo_GameManager::UpdateAvatar() {
    const int checkpoint = Dalvo_Player::Instance && Dalvo_Player::Instance->currentCheckpoint
                               ? Dalvo_Player::Instance->currentCheckpoint->checkpointId
                               : 0;
    // Picture and name come from one index. Level 4 at checkpoint 1 gives 5, which is odd and so
    // uses the female lists, at entry 5 modulo each list's length.
    const int index = SaturatingAdd(Level(), checkpoint);
    const bool female = Remainder(index, 2) == 1;
    const auto& pictures = female ? femaleAvatars : maleAvatars;
    const auto& names = female ? femaleUsernames : maleUsernames;
    if (!pictures.empty()) {
        for (const auto& image : {avatar, successAvatar}) {
            if (image) image->Picture = ByIndex(pictures, index);
        }
    }
    if (!names.empty()) {
        for (const auto& label : {usernameText, successUsernameText}) {
            if (label) label->Text = ByIndex(names, index);
        }
    }
}

void Dalvo_GameManager::DisplaySuccessPopup() {
    if (!successReviews.empty()) UpdateReviewPopup(Random().Pick(successReviews));
    UpdateReviewStars(kAllStars, false);
}

void Dalvo_GameManager::DisplayFailPopup() {
    if (!gameOverReviews.empty()) UpdateReviewPopup(Random().Pick(gameOverReviews));
    UpdateReviewStars(0, true);
    if (failParticles) failParticles->Play();
}

void Dalvo_GameManager::ReachNewCheckpoint(int currentCheckpointId) {
    // Checkpoints without an icon are passed over.
    if (currentCheckpointId >= 0 && currentCheckpointId < Count(UiCheckpoints)) {
        UiCheckpoints[currentCheckpointId]->Tint = checkpointReachedColor;
    }
}

void Dalvo_GameManager::Success() {
    // Sent before LevelUp, so that the report uses the level as it stood before that call.
    SendProgression(ProgressionStatus::Complete);
    Dalvo_LevelManager::Instance->LevelUp();
    if (successParticles) successParticles->Play();
    if (levelupParticles) levelupParticles->Play();
    if (nextLevelImage) nextLevelImage->Tint = sliderColor;
    CallAfter("DisplaySuccessPanel", kPanelDelay, &Dalvo_GameManager::DisplaySuccessPanel);
    Prefs::SetInt(kLastScoreKey, currentScore);
}

void Dalvo_GameManager::DisplaySuccessPanel() {
    UIController::Instance->ShowPanel(UIPanelName::LEVEL_SUCCESS, false);
    CountCash();
    if (cashDisplayer) cashDisplayer->SetActive(true);
}

void Dalvo_GameManager::CountCash() {
    const auto score = static_cast<float>(currentScore);
    // Both tweens share their duration, delay and easing, so the two figures add up to the score
    // throughout, apart from rounding: halfway through 250, each shows about 125. currentScore
    // itself does not change, and CashOut can pay the full sum at any moment.
    TweenValue(*this, 0, score, finalTransferDuration)
        .Delay(kCountDelay)
        .Ease(Ease::InOutSine)
        .OnUpdate(this, [this](float value) {
            if (finaleScoreText) finaleScoreText->Text = "Earn $" + Format(value, "0");
        });
    TweenValue(*this, score, 0, finalTransferDuration)
        .Delay(kCountDelay)
        .Ease(Ease::InOutSine)
        .OnUpdate(this,
                  [this](float value) {
                      if (scoreText) scoreText->Text = "$" + Format(value, "0");
                  })
        .OnComplete(this, &Dalvo_GameManager::HideReviewPopup);
}

void Dalvo_GameManager::CashOut() {
    // A second tap must not pay again.
    if (cashedOut) return;
    cashedOut = true;
    // The count may still be running, and its next update would replace the final texts set below.
    CancelTweens(*this);
    if (finaleScoreText) finaleScoreText->Text = "Earn $" + std::to_string(currentScore);
    if (scoreText) scoreText->Text = "$0";
    if (cashOutButton) TweenScale(cashOutButton, Vector3(0), kButtonShrinkSeconds);
    Dalvo_CoinManager::Instance->AddCoin(currentScore);
    CallAfter("Retry", kReloadDelay, &Dalvo_GameManager::Retry);
}

void Dalvo_GameManager::GameOver() {
    CallAfter("DisplayGameOverPanel", kPanelDelay, &Dalvo_GameManager::DisplayGameOverPanel);
    // A failed level leaves a last score of zero, whatever was earned.
    Prefs::SetInt(kLastScoreKey, 0);
    DisplayFailPopup();
    SendProgression(ProgressionStatus::Fail);
}

void Dalvo_GameManager::DisplayGameOverPanel() {
    if (mainCameraBlur) mainCameraBlur->SetEnabled(true);
    UIController::Instance->ShowPanel(UIPanelName::GAME_OVER, false);
}

void Dalvo_GameManager::Retry() {
    ReloadScene();
}

}
