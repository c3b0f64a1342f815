/*
 * Shows and hides groups of the HUD by key. Elements enter themselves in the manager's map when
 * created, and the manager then finds them there and calls displayGroup, which switches touches
 * and either fades the group or sets it at once.
 */
#include "framework/ui/hud.h"

#include "engine/ui/ui_tweens.h"

namespace recess {

std::string ToText(UI_Types type) {
    // In the order of UI_Types, so a new key needs its name at the same place. A value outside the
    // list, negative ones included, comes out as its number.
    constexpr std::array kNames{"NULL", "Menu", "GamePlay", "Retry", "Continue", "GameOver", "Star", "Success"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

void HUDElement::OnCreated() {
    _group = Owner().Find<CanvasGroup>();
    if (const auto manager = HUDManager::Instance()) manager->registerElement(type, *this);
    panelAnimation = Owner().Find<UIPanelAnimation>();
}

void HUDElement::displayGroup(bool show, float time) {
    // A fade out left running would go on to deactivate a group that has just been shown again.
    CancelTween(tweenId);
    if (!_group) return;
    // Takes effect at once, not at the end of the fade, so a group on its way out can no longer be
    // pressed.
    _group->Interactable = _group->BlocksTouches = show;
    if (time != 0) {
        Fade(show, time);
    } else {
        _group->Alpha = show ? 1 : 0;
        Owner().SetActive(show);
    }
    if (panelAnimation) panelAnimation->ShowAnimation(time);
}

void HUDElement::Fade(bool show, float time) {
    if (show) Owner().SetActive(true);
    Tween fade = TweenAlpha(*_group, show ? 1 : 0, time).Unscaled();
    if (const auto manager = HUDManager::Instance()) fade.Ease(manager->AnimationEase);
    tweenId = show ? fade : fade.ThenDeactivate();
}

bool HUDElement::isDisplay() const {
    // An exact comparison: a group halfway through a fade counts as not displayed.
    return _group && _group->Alpha == 1;
}

float HUDElement::getWidth() const {
    return RectOf(Owner()).SizeDelta().x;
}

void HUDElement::changeGroupAlpha(float value) {
    if (_group) _group->Alpha = value;
}

void HUDManager::registerElement(UI_Types key, HUDElement& element) {
    if (key == UI_Types::NONE) return;
    if (!elements.emplace(key, element).second) Log::Error("HUDManager already contains key " + ToText(key));
}

void HUDManager::DisplayElement(UI_Types type, bool display, float time, bool closeOther) {
    // This hides the requested group too, so when shown over 0.5 s it fades up from 0, even if it
    // was already visible.
    if (closeOther) DisableAll(0);
    if (const auto element = Lookup(type)) element->displayGroup(display, time);
}

void HUDManager::DisableAll(float t) {
    for (const auto& [key, element] : elements) {
        if (element) element->displayGroup(false, t);
    }
}

Ref<Object> HUDManager::getElement(UI_Types key) const {
    if (const auto element = Lookup(key)) return element->Owner();
    Log::Error("No Element with the Type :" + ToText(key));
    return {};
}

Ref<HUDElement> HUDManager::Lookup(UI_Types key) const {
    const auto found = elements.find(key);
    return found == elements.end() ? nullptr : found->second;
}

}
