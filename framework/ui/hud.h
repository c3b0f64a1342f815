#pragma once

#include <map>

#include "framework/flow/singleton.h"
#include "framework/ui/ui_panel.h"

namespace recess {

/// The key of a HUD group. A group with `NONE` is not registered.
enum class UI_Types { NONE, Menu, GamePlay, Retry, Continue, GameOver, Star, Success };

std::string ToText(UI_Types type);

/// One group of the HUD, with a `CanvasGroup` on its object. It registers when it is created, so it starts active.
class HUDElement : public Component {
public:
    UI_Types type = UI_Types::NONE;

    /// Fades over `time` unscaled seconds, or changes at once for 0.
    virtual void displayGroup(bool show, float time);
    /// True when it is fully opaque.
    bool isDisplay() const;
    float getWidth() const;
    Vector3 getPos() const { return Owner().Position(); }
    void changeGroupAlpha(float value);

protected:
    void OnCreated() override;

    Ref<CanvasGroup> _group;
    Ref<UIPanelAnimation> panelAnimation;
    TweenId tweenId = kNoTween;

private:
    void Fade(bool show, float time);
};

/// Shows and hides the HUD's groups by key.
class HUDManager : public Singleton<HUDManager> {
public:
    Ease AnimationEase = Ease::Linear;
    std::map<UI_Types, Ref<HUDElement>> elements;

    /// The first group under a key keeps it.
    void registerElement(UI_Types key, HUDElement& element);
    /// `closeOther` first hides every group at once.
    virtual void DisplayElement(UI_Types type, bool display, float time, bool closeOther);
    void DisableAll(float t);
    Ref<Object> getElement(UI_Types key) const;

private:
    Ref<HUDElement> Lookup(UI_Types key) const;
};

}
