#pragma once

#include <vector>

#include "engine/ui/pointer_handler.h"
#include "framework/ui/ui_panel.h"
#include "games/fruit_tennis_sheep/panel_router.h"

namespace recess {

class CanvasGroup;
class Image;
class Label;

}

// The screens of the fruit blender. A press on a result panel reloads the scene.
namespace recess::blender {

/// Finds the panels on the `UIController` beside it by name and passes calls on to them.
class HUDManager_Grusk : public fruit_tennis_sheep::RoutesPanels<Component> {
public:
    static inline Ref<HUDManager_Grusk> Instance;

    void InitGamePlay(int currentLevel);
    void SetSliderAmount(float amount);
    void StartFuryScreen(float time);
    void EditTimer(float value);
    void InitSuccessPanel();

private:
    void OnCreated() override { Instance = this; }
    /// The controller on the router's own object.
    Ref<UIController> Controller() const override;
};

class PanelMenu_Grusk : public UIPanel {};

/// The level's numbers on each side of the quota bar, and the pulsing fury overlay.
class PanelGamePlay_Grusk : public UIPanel {
public:
    Ref<Image> slider;
    Ref<Label> currentLEvel;
    Ref<Label> nextLevel;
    Color colorSecond = kWhite;
    Ref<CanvasGroup> furyModeScreen;
    std::vector<Ref<Image>> listSide;
    Ref<Label> furyTitle;
    TweenId sliderTweenID = kNoTween;

    void InitGamePlayPanel(int _currentLevel);
    void SetSliderAmount(float value);
    void SetValue(float t);
    void StartFuryMode(float time);
    void ChangeAlpha(float t);

private:
    void OnFirstFrame() override;
};

class PanelSuccess_Grusk : public UIPanel, public PointerHandler {
public:
    Ref<Label> levelText;

    void InitSuccessPanel();
    void OnPress(const PointerEvent& event) override;
};

class PanelGameOver_Grusk : public UIPanel, public PointerHandler {
public:
    void OnPress(const PointerEvent& event) override;
};

}
