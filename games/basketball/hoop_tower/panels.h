#pragma once

#include "engine/math/color.h"
#include "engine/ui/pointer_handler.h"
#include "framework/ui/hud.h"
#include "framework/ui/ui_panel.h"

namespace recess {
class Image;
class Label;
}

namespace recess::hoop_tower {

/// The title screen.
class HUD_Menu_Brenx : public UIPanel {
public:
    // Both optional.
    Ref<Label> highScoreText;
    Ref<Label> levelText;
    /// A finger that shows how to throw, and its caption.
    Ref<Object> fingerTuto;
    Ref<Object> textTuto;

    void SetLevel();
    void SetHighScore(int _highScore);
    void DisplayTutoFinger(bool display);
    void MoveFingerTuto();
    // With false these come back to the title screen.
    void DisplayShop(bool display);
    void DisplayLottery(bool display);

private:
    void OnFirstFrame() override;
};

/// The score and the progress through the level.
class HUD_GamePlay_Brenx : public UIPanel {
public:
    Ref<Label> ScoreText;
    Ref<Object> newBest;
    /// Holds the progress bar and the two level numbers.
    Ref<Object> progressSlider;
    Ref<Image> progressLevel;
    Ref<Label> currentLevelText;
    Ref<Label> nextLevelText;
    Ref<Label> counterLife;
    Ref<Image> progressTimer;
    Ref<Object> Bonus;
    Ref<Object> bonusRound;

    void SetScore(int _score, bool _newBest);
    void UpdateProgressLevel(float currentHoop, float maxHoop, float time);
    /// The last life pulses.
    void SetLifeCounter(int current);
    /// The ring leaves after `timerDelay` seconds.
    void DisplayBonus(bool display, float timerDelay);
    /// Counts as a miss when it runs out.
    void StartTimer(float maxTimer);
    void StopTimer();

private:
    void OnFirstFrame() override;

    void ShowLevelNumbers();

    /// The progress bar's own colour.
    Color col = kWhite;
    TweenId IDTween = kNoTween;
    TweenId idTimer = kNoTween;
};

/// The bonus level's screen: the offer, then the throws left, then the stars won.
class UIPanel_Popup_BonusLevel_Brenx : public UIPanel {
public:
    Ref<Object> entryMenbers;
    Ref<Object> gamePlayMenbers;
    Ref<Object> endMenbers;
    Ref<Label> countBall;
    Ref<Label> countStars;
    Ref<Object> BANNER_GO;
    Ref<Object> NoThanksButton;
    float BannerAnimationDuration = 1;
    Ease BannerAnimationEase = Ease::OutBack;
    float DelayBeforeNoThanks = 2;

    void Show(float animDuration) override;
    void showNoThanks();
    /// With `rewarded`, the player has yet to accept the offer.
    void InitBonusLevel(int count, bool rewarded);
    void Play();
    void InitCountBall(int count);
    void DisplayEndBonus(int count);
    // Both go on to a normal level.
    void NoThanks();
    void Continue();
};

/// Goes back to the title screen when touched.
class HUDPopUp_Brenx : public UIPanel, public PointerHandler {
    void OnRelease(const PointerEvent&) override;
};

// These only give a scene's panels and groups a class of their own.
class HUD_Loading_Brenx : public UIPanel {};
class HUDStars_Brenx : public UIPanel {};
class HUDMenuContinue_Brenx : public HUDElement {};
class BonusLevelPopupAnimation_Brenx : public Component {};

}
