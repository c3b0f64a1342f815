/*
 * Fades panels in and out through a canvas group and runs the animations found on the same object.
 * Every show or hide goes through BeginChange, which stops the fade in progress and switches touch
 * input before the alpha moves. The timed versions then start a new fade, while the instant ones
 * write the alpha at once. The fades read their ease from UIController::Instance, so the
 * controller must exist before a panel fades.
 */
#include "framework/ui/ui_panel.h"

#include "engine/ui/ui_tweens.h"
#include "framework/ui/ui_controller.h"

namespace recess {
namespace {

constexpr float kBannerTravel = 3000;

}

std::string ToText(UIPanelName name) {
    switch (name) {
        case UIPanelName::UNDEFINED: return "UNDEFINED";
        case UIPanelName::TITLE_SCREEN: return "TITLE_SCREEN";
        case UIPanelName::GAMEPLAY: return "GAMEPLAY";
        case UIPanelName::ASK_REVIVE: return "ASK_REVIVE";
        case UIPanelName::GAME_OVER: return "GAME_OVER";
        case UIPanelName::LEVEL_SUCCESS: return "LEVEL_SUCCESS";
        case UIPanelName::SHOP: return "SHOP";
        case UIPanelName::OFFER_CASH: return "OFFER_CASH";
        case UIPanelName::OFFLINE_REWARD: return "OFFLINE_REWARD";
        case UIPanelName::LOTTERY: return "LOTTERY";
        case UIPanelName::IO_SESSION_END: return "IO_SESSION_END";
        case UIPanelName::IO_DEAD: return "IO_DEAD";
        case UIPanelName::LOOT_BOX: return "LOOT_BOX";
        case UIPanelName::BONUS_LEVEL: return "BONUS_LEVEL";
        case UIPanelName::LOADING: return "LOADING";
        case UIPanelName::POPUP: return "POPUP";
        case UIPanelName::TUTO_UNLOCKED_CHALLENGES: return "TUTO_UNLOCKED_CHALLENGES";
        case UIPanelName::TUTO_UNLOCKED_SHOP: return "TUTO_UNLOCKED_SHOP";
        case UIPanelName::TUTO_UNLOCKED_LOTTERY: return "TUTO_UNLOCKED_LOTTERY";
        case UIPanelName::POPUP_UNLOCK: return "POPUP_UNLOCK";
        case UIPanelName::RATE_PANEL: return "RATE_PANEL";
        case UIPanelName::TREASURE_ROOM: return "TREASURE_ROOM";
    }
    // Reached by a value with no enumerator: 15, the gap between POPUP and
    // TUTO_UNLOCKED_CHALLENGES, gives "15". With no default case above, compilers can warn when a
    // new enumerator is left out.
    return std::to_string(static_cast<int>(name));
}

void UIPanelAnimation_BannerInOut::ShowAnimation(float animDuration) {
    CancelTween(tweenId);
    BannerGO->SetLocalPosition(BannerGO->LocalPosition() + kLeft * kBannerTravel);
    tweenId = TweenLocalPosition(BannerGO, Axis::X, 0, animDuration).Ease(ShowAnimationEase);
}

void UIPanelAnimation_BannerInOut::HideAnimation(float animDuration) {
    CancelTween(tweenId);
    tweenId = TweenLocalPosition(BannerGO, Axis::X, kBannerTravel, animDuration).Ease(HideAnimationEase);
}

void UIPanel::OnCreated() {
    panelAnimations = Owner().FindAll<UIPanelAnimation>();
}

CanvasGroup& UIPanel::PanelCanvasGroup() {
    // Looked up on first use and then kept, so it does not depend on OnCreated having run.
    if (!m_PanelCanvasGroup) m_PanelCanvasGroup = Owner().Find<CanvasGroup>();
    if (!m_PanelCanvasGroup) m_PanelCanvasGroup = Owner().Add<CanvasGroup>();
    return *m_PanelCanvasGroup;
}

// Interactable drops as a hide begins, so a panel still fading out already counts as hidden
// although its object is active. Without a group, the active state alone decides.
bool UIPanel::IsShown() const {
    const auto group = Owner().Find<CanvasGroup>();
    return Owner().IsActive() && (!group || group->Interactable);
}

void UIPanel::Show(float animDuration) {
    Owner().SetActive(true);
    tweenId = TweenAlpha(BeginChange(true), 1, animDuration).Ease(UIController::Instance->AnimationEase).Unscaled();
    Animate(&UIPanelAnimation::ShowAnimation, animDuration);
}

void UIPanel::Hide(float animDuration) {
    const UIController& controller = *UIController::Instance;
    tweenId = TweenAlpha(BeginChange(false), 0, controller.AnimationDuration)
                  .Ease(controller.AnimationEase)
                  .Unscaled()
                  .ThenDeactivate();
    Animate(&UIPanelAnimation::HideAnimation, animDuration);
}

void UIPanel::ShowInstantly() {
    Owner().SetActive(true);
    BeginChange(true).Alpha = 1;
    Animate(&UIPanelAnimation::ShowAnimation, 0);
}

void UIPanel::HideInstantly() {
    BeginChange(false).Alpha = 0;
    Owner().SetActive(false);
    Animate(&UIPanelAnimation::HideAnimation, 0);
}

CanvasGroup& UIPanel::BeginChange(bool shown) {
    // A fade-out left running would fight the new change over the alpha and then deactivate a
    // panel that was just shown again.
    CancelTween(tweenId);
    CanvasGroup& group = PanelCanvasGroup();
    group.Interactable = group.BlocksTouches = shown;
    return group;
}

void UIPanel::Animate(void (UIPanelAnimation::*animation)(float), float seconds) const {
    for (const auto& animator : panelAnimations) {
        // Calling through the member pointer still dispatches virtually, so one loop serves both
        // showing and hiding for each override.
        if (animator) std::invoke(animation, *animator, seconds);
    }
}

}
