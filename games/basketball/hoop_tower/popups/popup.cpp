/*
 * Shows and hides a popup by animating its `CanvasGroup`, scale or position, and fills the popup
 * that offers a ball. Each change goes through `BeginChange`, which stops the running tween and
 * sets whether the popup takes touches; the animation or the final alpha comes after it. Entrances
 * vary with `AnimationType`, but every exit with a duration is a fade.
 */
#include "games/basketball/hoop_tower/popups/popup.h"

#include "engine/ui/ui_tweens.h"
#include "framework/ui/ui_panel.h"
#include "games/basketball/hoop_tower/skins/skin_items.h"
#include "services/shop/customization_manager.h"

namespace recess::hoop_tower {
namespace {

constexpr Vector3 kFromAbove{0, 5000, 0};
constexpr Vector3 kFromTheLeft{-1000, 0, 0};

}

// The enum skips 2, so that value comes out as "2". With no default case, compilers that warn
// about unhandled enumerators can point to a new one.
std::string PopupNameText(UIPopupName name) {
    switch (name) {
        case UIPopupName::POPUP_BONUS_LEVEL: return "POPUP_BONUS_LEVEL";
        case UIPopupName::POPUP_UNLOCK_BALL: return "POPUP_UNLOCK_BALL";
        case UIPopupName::FULLSCREEN_BONUS_LEVEL: return "FULLSCREEN_BONUS_LEVEL";
        case UIPopupName::FULLSCREEN_UNLOCK_BALL: return "FULLSCREEN_UNLOCK_BALL";
    }
    return std::to_string(static_cast<int>(name));
}

void UIPopup::OnCreated() {
    m_PanelAnimation = Owner().Find<UIPanelAnimation>();
}

// The object is activated before the tween starts, as `Hide` leaves it inactive once its fade
// ends.
void UIPopup::Show(float animDuration) {
    Owner().SetActive(true);
    tweenId = Enter(BeginChange(true), animDuration).Unscaled();
    if (m_PanelAnimation) m_PanelAnimation->ShowAnimation(animDuration);
}

void UIPopup::ShowInstantly() {
    Owner().SetActive(true);
    BeginChange(true).Alpha = 1;
}

// Touches are refused from the start of the fade, not from its end. The object stays active until
// then so that the fade can be seen.
void UIPopup::Hide(float animDuration) {
    tweenId = TweenAlpha(BeginChange(false), 0, animDuration).Unscaled().ThenDeactivate();
    if (m_PanelAnimation) m_PanelAnimation->HideAnimation(animDuration);
}

void UIPopup::HideInstantly() {
    // Cancelling the running tween comes first, or a fade still under way could change the alpha
    // again.
    BeginChange(false).Alpha = 0;
    Owner().SetActive(false);
}

CanvasGroup& UIPopup::BeginChange(bool shown) {
    CancelTween(tweenId);
    if (!m_CanvasGroup) m_CanvasGroup = Owner().Find<CanvasGroup>();
    // A popup without a group gets one at its first change, so the returned reference is valid in
    // any scene.
    if (!m_CanvasGroup) m_CanvasGroup = Owner().Add<CanvasGroup>();
    m_CanvasGroup->Interactable = m_CanvasGroup->BlocksTouches = shown;
    return *m_CanvasGroup;
}

Tween UIPopup::Enter(CanvasGroup& group, float seconds) {
    switch (AnimationType) {
        case PopupAnimationType::SCALE:
            group.Alpha = 1;
            // Here the field holds a scale. It must be read before the next line sets the scale to
            // 0, or the popup would grow to nothing.
            defaultPosition = Owner().LocalScale();
            return TweenScale(Owner().SetLocalScale(0), defaultPosition, seconds).Ease(AnimationEase);
        case PopupAnimationType::MOVE_VERTICAL: return SlideIn(Axis::Y, kFromAbove, seconds);
        case PopupAnimationType::MOVE_HORIZONTAL: return SlideIn(Axis::X, kFromTheLeft, seconds);
        default: return TweenAlpha(group, 1, seconds);
    }
}

// Starts away from the rest position and returns to it. With a rest x of 200, a horizontal
// entrance begins at -800. `from` may differ from zero only along `axis`, since no other
// coordinate is brought back.
Tween UIPopup::SlideIn(Axis axis, Vector3 from, float seconds) {
    m_CanvasGroup->Alpha = 1;
    defaultPosition = Owner().LocalPosition();
    Owner().SetLocalPosition(defaultPosition + from);
    const float rest = axis == Axis::X ? defaultPosition.x : defaultPosition.y;
    return TweenLocalPosition(this, axis, rest, seconds).Ease(AnimationEase);
}

// The holder is emptied first, so a second showing doesn't pile balls up, and it stays empty when
// no item is left. The copy takes the holder's layer in place of its own.
void UIPopUPNewSkin::Init() {
    DestroyChildren(*parentBall);
    item = CustomizationManager::Instance ? CustomizationManager::Instance->GetRewardSkin() : nullptr;
    if (!item || !item->parentObj) return;
    if (const auto ball = item.As<CI_BallMaterial>()) ball->SetRotate();
    Copy(*item->parentObj, parentBall->Position(), kNoRotation, parentBall).SetLayer(parentBall->GetLayer());
}

}
