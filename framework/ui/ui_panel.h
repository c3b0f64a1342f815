#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace recess {

class CanvasGroup;

enum class UIPanelName {
    UNDEFINED = -1,
    TITLE_SCREEN,
    GAMEPLAY,
    ASK_REVIVE,
    GAME_OVER,
    LEVEL_SUCCESS,
    SHOP,
    OFFER_CASH,
    OFFLINE_REWARD,
    LOTTERY,
    IO_SESSION_END,
    IO_DEAD,
    LOOT_BOX,
    BONUS_LEVEL,
    LOADING,
    POPUP,
    TUTO_UNLOCKED_CHALLENGES = 16,
    TUTO_UNLOCKED_SHOP,
    TUTO_UNLOCKED_LOTTERY,
    POPUP_UNLOCK,
    RATE_PANEL,
    TREASURE_ROOM,
};

/// "GAME_OVER"; the number for a value without a name.
std::string ToText(UIPanelName name);

/// Animates the content of the panel or HUD group on the same object as that shows and hides.
class UIPanelAnimation : public Component {
public:
    virtual void ShowAnimation(float /*animDuration*/) {}
    virtual void HideAnimation(float /*animDuration*/) {}
};

/// Slides a banner in from the left and out to the right.
class UIPanelAnimation_BannerInOut : public UIPanelAnimation {
public:
    Ref<Object> BannerGO;
    Ease ShowAnimationEase = Ease::OutBack;
    Ease HideAnimationEase = Ease::InBack;

    void ShowAnimation(float animDuration) override;
    void HideAnimation(float animDuration) override;

private:
    TweenId tweenId = kNoTween;
};

/// One screen of a game. Its fades ignore the time scale.
class UIPanel : public Component {
public:
    UIPanelName PanelName = UIPanelName::UNDEFINED;
    /// Blurs the main camera while this is the last panel shown.
    bool BlurBackground = false;

    /// The group on the panel's object, which is added if there is none.
    CanvasGroup& PanelCanvasGroup();
    /// True from a show until the next hide, fades aside.
    bool IsShown() const;

    /// An override calls the base first.
    virtual void Show(float animDuration);
    /// The fade takes the controller's duration; `animDuration` is for the panel's animations.
    void Hide(float animDuration);
    void ShowInstantly();
    void HideInstantly();

protected:
    /// Finds the panel's animations.
    void OnCreated() override;

    std::vector<Ref<UIPanelAnimation>> panelAnimations;
    TweenId tweenId = kNoTween;

private:
    CanvasGroup& BeginChange(bool shown);
    void Animate(void (UIPanelAnimation::*animation)(float), float seconds) const;

    Ref<CanvasGroup> m_PanelCanvasGroup;
};

}
