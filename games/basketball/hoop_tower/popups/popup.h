#pragma once

#include "engine/tween/tween.h"

namespace recess {

class CanvasGroup;
class CustomItem;
class UIPanelAnimation;

}

namespace recess::hoop_tower {

enum class UIPopupName { POPUP_BONUS_LEVEL, POPUP_UNLOCK_BALL, FULLSCREEN_BONUS_LEVEL = 3, FULLSCREEN_UNLOCK_BALL };
enum class PopupAnimationType { ALPHA, MOVE_HORIZONTAL, MOVE_VERTICAL, SCALE };

/// "POPUP_BONUS_LEVEL"; the number for a value without a name.
std::string PopupNameText(UIPopupName name);

/// An offer that lies over the gameplay screen. Its animations ignore the time scale.
class UIPopup : public Component {
public:
    UIPopupName PopupName = UIPopupName::POPUP_BONUS_LEVEL;
    /// Blurs the scene and shows the manager's background.
    bool FullScreenPopup = false;
    PopupAnimationType AnimationType = PopupAnimationType::ALPHA;
    /// Of the moves and the scaling.
    Ease AnimationEase = Ease::OutBack;

    /// Runs before each showing.
    virtual void Init() {}
    virtual void Show(float animDuration);
    void ShowInstantly();
    void Hide(float animDuration);
    void HideInstantly();

private:
    void OnCreated() override;

    CanvasGroup& BeginChange(bool shown);
    Tween Enter(CanvasGroup& group, float seconds);
    Tween SlideIn(Axis axis, Vector3 from, float seconds);

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<UIPanelAnimation> m_PanelAnimation;
    /// The rest position, or the rest scale, as read at the last show.
    Vector3 defaultPosition{0};
    TweenId tweenId = kNoTween;
};

/// Offers a random locked ball of the video groups.
class UIPopUPNewSkin final : public UIPopup {
public:
    Ref<Object> parentBall;
    /// Empty when there is nothing left to offer.
    Ref<CustomItem> item;

    void Init() override;
};

}
