#pragma once

#include "engine/ui/pointer_handler.h"
#include "framework/flow/singleton.h"
#include "framework/ui/ui_panel.h"
#include "games/fruit_tennis_sheep/panel_router.h"

namespace recess {

class Image;
class Label;
class ParticleSystem;

}

// The screens of the tennis duel. A press on a result panel starts the next rally.
namespace recess::tennis {

/// Finds the game's panels in the `UIController` by name and passes calls on to them.
class UIManager_T : public fruit_tennis_sheep::RoutesPanels<Singleton<UIManager_T>> {
public:
    void SetJaugeGigaFrappe(float value);
    void InitSuccess();
    void InitGameOver();
    void SetLevel(int lvl);
};

/// The title, with a finger that swings along the baseline and a pulsing hint.
class PanelMenu_T : public UIPanel {
public:
    Ref<Label> textLevel;
    Ref<Object> tutoFinger;
    Ref<Object> textTuto;

    void SetTitleLevel(int lvl);

private:
    void OnFirstFrame() override;
};

/// The player's super-shot gauge, which pulses once full.
class PanelGamePlay_T : public UIPanel {
public:
    Ref<Object> jaugeObj;
    Ref<Image> jauge;
    Ref<ParticleSystem> particle;

    void SetValueGigaFrappe(float value);
    void UpdateValue(float t);

private:
    TweenId pulseId = kNoTween;
};

/// The lost point: the title pops in, and a second later the prompt, after which a press retries.
class PanelGameOver_T : public UIPanel, public PointerHandler {
public:
    float timeTORetry = 1;
    Ref<Object> title;
    Ref<Object> canRetry;

    void InitGameOver();
    void OnPress(const PointerEvent& event) override;
    bool CanClick() const { return canClick; }

private:
    void CanClickFunction();

    bool canClick = false;
};

/// The won point: three words pop in one after another, then the prompt, after which a press goes on.
class PanelSuccess_T : public UIPanel, public PointerHandler {
public:
    Ref<Object> GameText;
    Ref<Object> SetText;
    Ref<Object> AndMatchText;
    Ref<Object> retryText;

    void InitSuccess();
    void OnPress(const PointerEvent& event) override;
    bool CanClick() const { return canClick; }

private:
    void OnFirstFrame() override;
    void HideTexts();

    bool canClick = false;
};

}
