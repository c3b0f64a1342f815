/*
 * Writes what the rope game shows during and after a level, reading the numbers from
 * `GameManager_Rinza` at each update. The first frame lays the HUD out for one of the three modes;
 * after that the manager calls in for passes, falls and the win. Level 0 needs care, since it
 * stands for the tutorial but is also the level the endless mode runs under.
 */
#include "games/rope/hud.h"

#include "engine/animation/animator.h"
#include "engine/math/format.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/ui/ui_controller.h"
#include "games/rope/game_manager.h"
#include "games/rope/player.h"
#include "games/rope/rewards/treasure_keys.h"
#include "games/rope/tutorial.h"
#include "games/shared/diamond_wallet.h"

namespace recess::rope {
namespace {

constexpr std::string_view kTutorialCaption = "TUTORIAL";
constexpr std::string_view kComplete = "\n COMPLETE !";

// In the arena the count-in starts together with the clock. "READY ?" appears at 0.75 seconds and
// "GO !" at 1.5, the value of `Gate::kRopeTurns`; the text goes at 1.95, just before the rope can
// hit at 2.
constexpr float kBeforeReady = 0.75f;
constexpr float kBeforeGo = 0.75f;
constexpr float kGoShows = 0.45f;

constexpr Vector3 kPlayerLeftSwell{1.3f, 1.3f, 0};
constexpr Vector3 kPlayerLeftRest{1, 1, 0};
// The number changes at the peak, 0.1 seconds in. The way back starts at 0.15 and ends at 0.3.
constexpr float kPlayerLeftSwellSeconds = 0.1f;
constexpr float kPlayerLeftBackAfter = 0.15f;
constexpr float kPlayerLeftBackSeconds = 0.15f;

constexpr float kCounterSwell = 1.5f;
constexpr float kCounterSwellSeconds = 0.07f;
constexpr float kSliderStepSeconds = 0.2f;

constexpr float kScoreBump = 1.2f;
constexpr float kScoreBumpSeconds = 0.08f;

constexpr float kVersusScale = 0.25f;
constexpr float kVersusSeconds = 0.6f;

GameManager_Rinza& Manager() {
    return *GameManager_Rinza::Instance;
}

void SetShown(const Ref<Object>& object, bool shown) {
    object->SetActive(shown);
}

}

void UIHandler_Rinza::OnCreated() {
    // The first handler keeps the place; a later one removes its own component and leaves
    // `Instance` alone.
    if (Instance && Instance != this) {
        DestroyComponent(this);
    } else {
        Instance = this;
    }
    GameManager::OnGameEnded.Add(this, &UIHandler_Rinza::OnGameOver);
}

// Relies on the manager's `OnCreated` having settled the mode, the level and the target.
void UIHandler_Rinza::OnFirstFrame() {
    if (Manager().IsEndless()) {
        SetUpEndless();
    } else if (!Manager().IsIO()) {
        SetUpPlainLevel();
    } else {
        SetUpArena();
    }
    if (Manager().CurrentLevel() != 0) {
        _currentLevelTextGameplay->Text = "LEVEL " + ToText(Manager().CurrentLevel());
        return;
    }
    _countDownText->SetEnabled(false);
    SetShown(_scoreText->Owner(), false);
    _currentLevelTextGameplay->Text = kTutorialCaption;
    // The endless mode plays as level 0, but it is no tutorial.
    if (Manager().IsEndless()) SetShown(_currentLevelTextGameplay->Owner(), false);
}

void UIHandler_Rinza::SetUpEndless() {
    _bestScoreText->Text = ToText(Prefs::GetInt(GameManager_Rinza::kBestScoreKey));
    SetShown(_currentLevelText->Owner(), false);
}

// `_currentLevelText` must be written before `WriteLevelWon` builds the win caption from it. Level
// 4, for example, has a target of 14, which closes the counter and ends the slider's range.
void UIHandler_Rinza::SetUpPlainLevel() {
    SetShown(_bestScoreText->Owner(), false);
    SetShown(_yourBestScoreIsText->Owner(), false);
    _currentLevelText->Text = "LEVEL " + ToText(Manager().CurrentLevel());
    WriteCounter();
    if (_hasSlider) {
        _sliderCurrentLevelText->Text = ToText(Manager().CurrentLevel());
        _sliderNextLevelText->Text = ToText(SaturatingAdd(Manager().CurrentLevel(), 1));
        _levelSlider->SetRange(0, static_cast<float>(Manager().requiredJumpNumberThisLevel));
        _levelSlider->SetValue(0);
    }
    WriteLevelWon();
}

void UIHandler_Rinza::SetUpArena() {
    // Past the tutorial the level caption is blank, so the win caption is left with its "COMPLETE
    // !" line. The tutorial shows the continue button in place of the reward buttons.
    if (Manager().CurrentLevel() >= 1) {
        _currentLevelText->Text = "";
    } else {
        _currentLevelText->Text = kTutorialCaption;
        SetShown(_tripleRewardButton, false);
        DisablePlayerFound();
        SetShown(_continueButton, true);
        SetShown(_rewardedButtonChestRoom, false);
        SetShown(_noThanksRewardedChestRoom, false);
    }
    SetShown(_levelSlider->Owner(), false);
    SetShown(_compteurText->Owner(), false);
    WriteLevelWon();
}

void UIHandler_Rinza::OnFrame() {
    const auto& wallet = Dalvo_CoinManager::Instance;
    if (!wallet) return;
    // Asked anew each frame, so the badges follow the balance without anyone having to report a
    // change.
    ShowShopBadges(wallet->HowManySkinsCanIPurchase() > 0);
}

void UIHandler_Rinza::OnGameOver() {
    if (!GameManager_Rinza::Instance) return;
    if (Manager().CurrentLevel() == 0 && _levelWonText) _levelWonText->Text = "TUTORIAL\n COMPLETE";
    // The tutorial's win also brings its gift, which the amount on the panel should not leave out.
    const bool tutorialWon = Manager().CurrentLevel() == 0 && Manager().CurrentGameState == GameState::LEVEL_SUCCESS;
    if (tutorialWon && TutorialLevel_Rinza::Instance && _diamondText) {
        SetDiamondText(SaturatingAdd(TutorialLevel_Rinza::kTutorialDiamonds, Manager().CurrentScore()));
    }
    // In the arena this replaces the tutorial text set above, because the caption is rebuilt from
    // `_currentLevelText`.
    if (Manager().IsIO() && _levelWonText && _currentLevelText) WriteLevelWon();
}

void UIHandler_Rinza::WriteLevelWon() {
    _levelWonText->Text = _currentLevelText->Text + std::string(kComplete);
}

void UIHandler_Rinza::WriteCounter() {
    _compteurText->Text = ToText(Manager().CurrentScore()) + " / " + ToText(Manager().requiredJumpNumberThisLevel);
}

void UIHandler_Rinza::ShowShopBadges(bool shown) {
    SetShown(_shopNotifs, shown);
    SetShown(_shopNotifsInShop, shown);
}

void UIHandler_Rinza::UpdatePlayerFoundText(int playerFound) {
    _playerFoundText->Text = ToText(playerFound);
}

// Hiding the counter is also the cue for the road's chest. The arena's tutorial calls this on the
// first frame, without waiting for the opponents.
void UIHandler_Rinza::DisablePlayerFound() {
    SetShown(_playerFoundGO, false);
    if (TreasureRoad::Instance) TreasureRoad::Instance->EnableRoadChest();
}

void UIHandler_Rinza::OnGameStarts() {
    Run(CountIn());
}

Sequence UIHandler_Rinza::CountIn() {
    _countDownText->SetEnabled(false);
    if (Manager().CurrentLevel() == 0) {
        SetShown(_scoreText->Owner(), false);
        co_return;
    }
    co_await Seconds(kBeforeReady);
    _countDownText->Text = "READY ?";
    _countDownText->SetEnabled(true);
    co_await Seconds(kBeforeGo);
    _countDownText->Text = "GO !";
    Manager().DisableOpponentNames();
    co_await Seconds(kGoShows);
    _countDownText->SetEnabled(false);
}

// Swells the number, lets `UpdatePlayerLeft` change it at the peak, and shrinks it again from a
// separate timer.
void UIHandler_Rinza::UpdatePlayerLeftAnimation() {
    if (Manager().CurrentLevel() == 0) {
        SetShown(_playerLeftGO, false);
        return;
    }
    SetShown(_playerLeftGO, true);
    TweenScale(_playerLeftNumberText->Owner(), kPlayerLeftSwell, kPlayerLeftSwellSeconds)
        .Unscaled()
        .OnComplete(this, &UIHandler_Rinza::UpdatePlayerLeft);
    CallAfter("UpdatePlayerLeftEnd", kPlayerLeftBackAfter, &UIHandler_Rinza::UpdatePlayerLeftEnd);
}

// Adds the player to the opponents still in: 3 opponents read as 4, and none as 1, which also
// makes the wording singular. The list is read when the swell ends, so falls in quick succession
// show the latest count.
void UIHandler_Rinza::UpdatePlayerLeft() {
    const int left = SaturatingAdd(Count(Manager().Opponents()), 1);
    _playerLeftNumberText->Text = ToText(left);
    if (left == 1) _playerLeftText->Text = "PLAYER \n LEFT";
}

void UIHandler_Rinza::UpdatePlayerLeftEnd() {
    TweenScale(_playerLeftNumberText->Owner(), kPlayerLeftRest, kPlayerLeftBackSeconds).Unscaled();
}

void UIHandler_Rinza::UpdateJumpNumberText() {
    _jumpNumberText->Text = ToText(Manager().jumpNumber) + " JUMPS";
}

void UIHandler_Rinza::UpdateCompteurText() {
    Object& counter = _compteurText->Owner();
    // A pass may come while the last swell is still running. Cancelling it and starting from 1
    // keeps the counter from staying enlarged.
    CancelTweens(counter);
    counter.SetLocalScale(1);
    TweenScale(counter, Vector3(kCounterSwell), kCounterSwellSeconds).PingPong(1).Unscaled();
    WriteCounter();
}

// Shows nothing up to 1.75 seconds on the clock. The number is written only in the arena, while
// the floating captions do not depend on the mode. Whether the pass was perfect is read from the
// player.
void UIHandler_Rinza::UpdateScoreText(bool /*perfect*/) {
    GameManager_Rinza& manager = Manager();
    if (manager.CurrentTime() <= Gate::kScoreShows) return;
    if (manager.IsIO()) _scoreText->Text = ToText(manager.CurrentScore());
    const auto& player = manager.Player();
    if (player && player->perfect) {
        manager.ShowPerfectFeedback();
        manager.ShowScoreFeedback(true);
    } else {
        manager.ShowScoreFeedback(false);
    }
    // This style adds one more caption to each pass and flips the side that `AfterTween` reads.
    if (_newFeedbacks) {
        _feedBackGoRight = !_feedBackGoRight;
        manager.ShowScoreFeedback(false);
    }
}

void UIHandler_Rinza::TriggerSliderProgress() {
    Run(AdvanceSlider());
}

// Moves the slider by one unit over 0.2 seconds, from where it stands at the start. The cap at 1
// catches the last frame: at 0.03 seconds a frame, t ends at 0.21 and would give 1.05.
Sequence UIHandler_Rinza::AdvanceSlider() {
    const float start = _levelSlider->Value();
    const float target = start + 1;
    for (float t = 0; t < kSliderStepSeconds;) {
        t += Time::Delta();
        _levelSlider->SetValue(Lerp(start, target, std::min(t / kSliderStepSeconds, 1.f)));
        co_await NextFrame();
    }
}

void UIHandler_Rinza::TriggerScoreAnim() {
    Object& score = _scoreText->Owner();
    if (const auto animator = score.Find<Animator>()) {
        animator->SetTrigger("Score");
        return;
    }
    // Without an animation of its own, the score bumps.
    CancelTweens(score);
    score.SetLocalScale(1);
    TweenScale(score, Vector3(kScoreBump), kScoreBumpSeconds).PingPong(1).Unscaled();
}

void UIHandler_Rinza::SetDiamondText(int diamondAmount) {
    _diamondText->Text = "+" + ToText(diamondAmount);
}

// Shown as it is; only the numeric overload adds the plus sign.
void UIHandler_Rinza::SetDiamondText(const std::string& diamondText) {
    _diamondText->Text = diamondText;
}

void UIHandler_Rinza::EnableNewBest() {
    SetShown(_newBestTextObject, true);
}

void UIHandler_Rinza::UpdateGameOverLevel() {
    _gameOverLevel->Text = "LEVEL " + ToText(Manager().CurrentLevel());
}

void GameOverLevelCaption::OnEnabled() {
    // The caption may be enabled before either object has registered itself; its text then stays
    // as it was.
    if (UIHandler_Rinza::Instance && GameManager_Rinza::Instance) UIHandler_Rinza::Instance->UpdateGameOverLevel();
}

void UIHandler_Rinza::EnableChestRoomRewarded() {
    ShowChestRoomButtons(false);
    if (Manager().CurrentLevel() != 0) return;
    if (auto caption = _noThanksRewardedChestRoom->FindInChildren<Label>()) caption->Text = "CONTINUE";
}

void UIHandler_Rinza::EnableGoToChestRoomButton() {
    ShowChestRoomButtons(true);
}

// The two sets exclude each other: either the way into the room, or the rewarded offer with its
// refusal.
void UIHandler_Rinza::ShowChestRoomButtons(bool keysAreFull) {
    SetShown(_goToChestRoomButton, keysAreFull);
    SetShown(_rewardedButtonChestRoom, !keysAreFull);
    SetShown(_noThanksRewardedChestRoom, !keysAreFull);
}

void UIHandler_Rinza::OpenChestRoom() {
    if (TR_KeyManager::Instance) TR_KeyManager::Instance->DisableRoadChest();
    UIController::Instance->HidePanelInstantly(UIPanelName::LEVEL_SUCCESS);
    UIController::Instance->ShowPanelInstantly(UIPanelName::TREASURE_ROOM);
}

void UIHandler_Rinza::TriggerVSAnimation() {
    Object& caption = Copy(*_VSText, VSHolder->Position(), kNoRotation, VSHolder);
    // Scaled to 0 before it is switched on, so the caption does not flash up at the model's size.
    caption.SetLocalScale(0).SetActive(true);
    TweenScale(caption, Vector3(kVersusScale), kVersusSeconds).Ease(Ease::OutBounce).Unscaled();
}

void UIHandler_Rinza::AfterTween() {
    // The moves last 20 or 30 seconds but the shrinking only half a second, so just the start of
    // the move is seen before the scale reaches 0.
    constexpr float kLeftSeconds = 20, kRightSeconds = 30, kShrinkSeconds = 0.5f;
    if (!go) return;
    if (_feedBackGoRight) {
        TweenPosition(go, {-50, 50, 0}, kLeftSeconds);
    } else {
        TweenPosition(go, {50, 50, 0}, kRightSeconds);
    }
    TweenScale(go, Vector3(0), kShrinkSeconds);
}

void UIHandler_Rinza::AfterTweenMiss() {
    constexpr float kMissSeconds = 0.2f;
    if (ga) TweenPosition(ga, {100, 0, 0}, kMissSeconds);
}

}
