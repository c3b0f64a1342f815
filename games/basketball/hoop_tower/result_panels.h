#pragma once

#include "engine/ui/pointer_handler.h"
#include "framework/ui/ui_panel.h"

namespace recess {
class CustomItem;
class Image;
class Label;
class ParticleSystem;
}

namespace recess::hoop_tower {

class SetModelBall_Brenx;

/// The offer of a revive. Its object also carries the `ManageRewarded` that receives the video.
class HUDRetry_Brenx : public UIPanel {
public:
    /// The countdown's ring.
    Ref<Image> fillImage;

    /// The game is over when it runs out. It waits while a video plays.
    void StartTimer(float timer);
    void StopTimer();
    void SkipButton();
    /// Asks for the video.
    void Continue();

private:
    Object& CountdownHost() const;

    TweenId m_Countdown = kNoTween;
};

class HUDGameOver_Brenx : public UIPanel {
public:
    Ref<Label> bestScoreText;
    Ref<Label> scoreText;
    Ref<Label> pourcentText;
    Ref<ParticleSystem> gameOverParticles;

    void Show(float animDuration) override;
    void SetValueGameOver(int _bestScore, int _score);
    /// Starts again, with or without the title screen.
    void GameOverMenu(bool Skipmenu);
};

/// Shows the item that a level has unlocked, on the `POPUP_UNLOCK` panel. A touch goes back.
class HUD_POPUPGetSkin : public Component, public PointerHandler {
public:
    /// Takes a copy of the item's display.
    Ref<Object> posItem;

private:
    void OnRelease(const PointerEvent&) override;
};

class HUD_Success_Brenx : public UIPanel {
public:
    Ref<Label> bestText;
    Ref<Label> currentText;
    Ref<Label> levelCompleteText;
    Ref<HUD_POPUPGetSkin> newSKinPOPUP;
    /// Optional.
    Ref<SetModelBall_Brenx> BallModelPreview;

    /// Gives way to the unlock popup if this level has an item.
    void Show(float animDuration) override;
    void InitScore(int current);
    void InitHighScore(int best);
    void DisplayScore();
    void LevelUp(bool skipMenu);
    /// Goes on to a bonus level.
    void BonusLevel();
    /// Equips the unlocked item and leaves its popup.
    void EquipInShop();

private:
    void OnEnabled() override;

    void PresentUnlockedItem();
    void PopTitle();

    /// The title has popped.
    bool display = false;
    Ref<CustomItem> itemUnlock;
};

}
