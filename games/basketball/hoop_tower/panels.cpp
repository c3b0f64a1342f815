/*
 * Drives the title screen, the in-game display and the bonus level's popup of the tower game.
 * Outside code pushes scores, lives, hoop counts and timers in, and the methods here turn them
 * into label texts, fills and tweens. Most scene references are tested before use, so a scene may
 * leave labels and groups out. The gameplay panel keeps the bar's own tint and two tween ids
 * between calls, which later calls need to undo a bonus, a pulse or a timer. Navigation goes
 * through `UIController`, while leaving the bonus popup reloads the scene.
 */
#include "games/basketball/hoop_tower/panels.h"

#include "engine/math/format.h"
#include "engine/platform/analytics.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/flow/level_manager.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "services/challenges/daily_challenge.h"
#include "services/rewards/lottery_manager.h"

namespace recess::hoop_tower {
namespace {

constexpr Color kBonusBarColor{1, 0, 1, 1};
constexpr float kFingerTop = 800;
constexpr float kPulse = 1.1f;
constexpr float kBannerStart = -4000;

// Falls back to 1 without a level manager, so the labels still show a sensible number.
int Level() {
    return LevelManager::Instance ? LevelManager::Instance->CurrentLevelIndex : 1;
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->Text = std::move(text);
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}

// The level text is filled here once; a later change of level needs another call of `SetLevel`.
void HUD_Menu_Brenx::OnFirstFrame() {
    VibrationManager::VibrateSuccess();
    SetLevel();
}

void HUD_Menu_Brenx::SetLevel() {
    SetText(levelText, "LEVEL " + ToText(Level()));
}

void HUD_Menu_Brenx::SetHighScore(int _highScore) {
    SetText(highScoreText, ToText(_highScore));
}

void HUD_Menu_Brenx::DisplayTutoFinger(bool display) {
    SetShown(fingerTuto, display);
    SetShown(textTuto, display);
}

// Moves only the local y, between where the finger stands now and `kFingerTop`, over and over. The
// caption stays still.
void HUD_Menu_Brenx::MoveFingerTuto() {
    if (!fingerTuto) return;
    TweenLocalPosition(*fingerTuto, Axis::Y, kFingerTop, 1).Ease(Ease::InOutCubic).PingPong();
}

// Only opening is reported to analytics; coming back returns early, before the event.
void HUD_Menu_Brenx::DisplayShop(bool display) {
    if (!display) return UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    UIController::Instance->ShowPanelInstantly(UIPanelName::SHOP);
    Analytics().Design("MENU_Open_SHOP");
}

// The lottery is set up anew at each opening, after its panel has been shown. Without a lottery
// manager the panel still opens.
void HUD_Menu_Brenx::DisplayLottery(bool display) {
    if (!display) return UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    UIController::Instance->ShowPanelInstantly(UIPanelName::LOTTERY);
    if (LotteryManager::Instance) LotteryManager::Instance->Initialize();
    Analytics().Design("MENU_Open_LOTTERY");
}

void HUD_GamePlay_Brenx::OnFirstFrame() {
    // A tower without end, or a target in its place, has no level to get through.
    const auto* levels = dynamic_cast<const LevelManagerCylindre_Brenx*>(LevelManager::Instance.Get());
    // Either the game's own flag or a level manager with `StandIn` set makes the tower endless. A
    // manager of another type makes the cast give null and so counts as an ordinary level.
    const bool endless =
        (GameManager_Brenx::Instance && GameManager_Brenx::Instance->Endless) || (levels && levels->StandIn);
    if (!endless && progressLevel) {
        progressLevel->FillAmount = 0;
        // Read before any bonus can recolour the bar, because `DisplayBonus` restores this tint
        // when the bonus ends.
        col = progressLevel->Tint;
        ShowLevelNumbers();
    }
    SetShown(progressSlider, !endless);
    // Starts at nothing so that the first bonus can grow it to full size.
    if (bonusRound) bonusRound->SetLocalScale(0);
}

void HUD_GamePlay_Brenx::ShowLevelNumbers() {
    SetText(currentLevelText, ToText(Level()));
    // At level 7 the labels read 7 and 8. The addition stops at the largest int instead of
    // overflowing.
    SetText(nextLevelText, ToText(SaturatingAdd(Level(), 1)));
}

void HUD_GamePlay_Brenx::SetScore(int _score, bool _newBest) {
    SetText(ScoreText, ToText(_score));
    SetShown(newBest, _newBest);
}

// Takes counts, not a share: 3 hoops of 12 move the bar to 0.25 within `time` seconds. A count of
// 0 marks the start of a level and so also renews the numbers at both ends.
void HUD_GamePlay_Brenx::UpdateProgressLevel(float currentHoop, float maxHoop, float time) {
    if (currentHoop == 0) ShowLevelNumbers();
    // The numbers above are renewed even without a bar. A maximum of 0 or less leaves the fill as
    // it is and avoids the division.
    if (!progressLevel || maxHoop <= 0) return;
    const float to = Clamp01(currentHoop / maxHoop);
    TweenProperty(
        *progressLevel, [](const Image& bar) { return bar.FillAmount; },
        [](Image& bar, float fill) { bar.FillAmount = fill; }, to, time);
}

// `IDTween` tells whether a pulse is running. Going from 1 life back to 2 ends it, while going
// from 3 to 2 finds no pulse and changes only the text.
void HUD_GamePlay_Brenx::SetLifeCounter(int current) {
    if (counterLife) {
        if (current <= 1) {
            IDTween = TweenScale(*counterLife, Vector3(kPulse), 0.5f).PingPong();
        } else if (IDTween != kNoTween) {
            CancelTweens(*counterLife);
            // The pulse may be stopped anywhere between 1 and 1.1, so the size has to be put back
            // by hand.
            counterLife->Owner().SetLocalScale(1);
            IDTween = kNoTween;
        }
    }
    SetText(counterLife, ToText(current));
}

// Showing and hiding mirror each other: hiding returns the scales to 0 and the bar to its own
// tint, which is the state the next showing grows from.
void HUD_GamePlay_Brenx::DisplayBonus(bool display, float timerDelay) {
    SetShown(Bonus, display);
    SetShown(bonusRound, display);
    if (!display) {
        if (Bonus) {
            Bonus->SetLocalScale(0);
            CancelTweens(*Bonus);
        }
        if (bonusRound) bonusRound->SetLocalScale(0);
        if (progressLevel) progressLevel->Tint = col;
        return;
    }
    if (Bonus) {
        // The callback holds its own reference and tests it, since the object may be gone when the
        // first growth ends. Starting the endless swing between 1.2 and 1.4 only then keeps the
        // two scale tweens from overlapping.
        const Ref<Object> bonus = Bonus;
        TweenScale(*Bonus, Vector3(1.2f), 0.5f).Ease(Ease::OutBack).OnComplete(this, [bonus] {
            if (bonus) TweenScale(*bonus, Vector3(1.4f), 0.5f).PingPong();
        });
        TweenLocalEuler(*Bonus, {0, 0, 10}, 1).PingPong();
    }
    if (progressLevel) progressLevel->Tint = kBonusBarColor;
    if (bonusRound) {
        TweenScale(*bonusRound, Vector3(1), 0.35f).Ease(Ease::OutBack);
        // Both tweens are started now, and the delay keeps them apart. With a `timerDelay` of 3,
        // the ring is full after 0.35 seconds, begins to shrink at 3 and is gone at 3.5.
        TweenScale(*bonusRound, Vector3(0), 0.5f).Ease(Ease::InBack).Delay(timerDelay);
    }
}

// Cancels the previous countdown first, so a restart can't leave two of them running, each ending
// in a retry.
void HUD_GamePlay_Brenx::StartTimer(float maxTimer) {
    CancelTween(idTimer);
    // `left` is the share of time that remains, from 1 down to 0, whatever `maxTimer` is. It can
    // therefore serve as the fill directly.
    idTimer = TweenValue(Owner(), 1, 0, maxTimer).OnUpdate(this, [this](float left) {
        if (progressTimer) progressTimer->FillAmount = left;
        if (left > 0) return;
        Log::Error("perdu");
        // The combo is broken before the retry is asked for, so the retry already finds it ended.
        GameManager_Brenx::Instance->BreakCombo();
        GameManager_Brenx::Instance->Retry();
    });
}

// Ends the countdown without the miss that running out would bring.
void HUD_GamePlay_Brenx::StopTimer() {
    CancelTween(idTimer);
}

// The button to decline is hidden first and comes `DelayBeforeNoThanks` seconds later. With the
// default values the banner lands after 1 second, and the button appears at 2 and is full size at
// 2.5.
void UIPanel_Popup_BonusLevel_Brenx::Show(float animDuration) {
    if (DailyChallengeDisplayer::Instance) DailyChallengeDisplayer::Instance->Collapse();
    UIPanel::Show(animDuration);
    SetShown(NoThanksButton, false);
    if (BANNER_GO) {
        BANNER_GO->SetLocalPosition({kBannerStart, 0, 0});
        TweenLocalPosition(*BANNER_GO, Axis::X, 0, BannerAnimationDuration).Ease(BannerAnimationEase);
    }
    CallAfter("showNoThanks", DelayBeforeNoThanks, &UIPanel_Popup_BonusLevel_Brenx::showNoThanks);
}

void UIPanel_Popup_BonusLevel_Brenx::showNoThanks() {
    if (!NoThanksButton) return;
    NoThanksButton->SetActive(true);
    // Set after activation and before the tween, so that the button grows from nothing even if it
    // was shown at full size before.
    NoThanksButton->SetLocalScale(0);
    TweenScale(*NoThanksButton, Vector3(1), 0.5f);
}

// A rewarded bonus opens on the offer and waits for `Play` to swap the groups. Any other goes
// straight to the throws.
void UIPanel_Popup_BonusLevel_Brenx::InitBonusLevel(int count, bool rewarded) {
    SetText(countBall, ToText(count));
    SetShown(entryMenbers, rewarded);
    SetShown(gamePlayMenbers, !rewarded);
}

void UIPanel_Popup_BonusLevel_Brenx::Play() {
    SetShown(entryMenbers, false);
    SetShown(gamePlayMenbers, true);
}

void UIPanel_Popup_BonusLevel_Brenx::InitCountBall(int count) {
    SetText(countBall, ToText(count));
}

void UIPanel_Popup_BonusLevel_Brenx::DisplayEndBonus(int count) {
    SetText(countStars, ToText(count));
    SetShown(gamePlayMenbers, false);
    SetShown(endMenbers, true);
}

void UIPanel_Popup_BonusLevel_Brenx::NoThanks() {
    ReloadScene();
}

void UIPanel_Popup_BonusLevel_Brenx::Continue() {
    ReloadScene();
}

void HUDPopUp_Brenx::OnRelease(const PointerEvent&) {
    UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
}

}
