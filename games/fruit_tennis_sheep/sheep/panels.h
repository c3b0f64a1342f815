#pragma once

#include <vector>

#include "engine/ui/pointer_handler.h"
#include "framework/flow/singleton.h"
#include "framework/ui/ui_panel.h"
#include "games/fruit_tennis_sheep/panel_router.h"

namespace recess {

class Image;
class Label;
class ParticleSystem;

}

namespace recess::sheep {

class GameManager_Hinto;

/// Finds the game's panels by name and passes calls on to them.
class HUDManager_Hinto : public fruit_tennis_sheep::RoutesPanels<Singleton<HUDManager_Hinto>> {
public:
    void InitPourcent(float step1, float step2, float step3);
    void SetProgressStar(float fraction);
    void SetSpriteSpeed(bool on);
    void InitValueGameOver();
    void SetPourcentEnd(int percent);
    void InitValueSuccess(int level);
    void SetLevelMenu(int level, bool tuto);
};

/// The title: the level, and at level 1 a finger that draws a fence.
class HUD_Menu_Hinto : public UIPanel {
public:
    Ref<Label> levelText;
    std::vector<Ref<Object>> pivot;
    Ref<Object> finger;
    Ref<Object> Tuto;

    void SetMenu(int level, bool tuto);

private:
    void nextPoint();
};

/// The flock bar with its star marks, fast-forward and restart.
class HUDGamePlay_Hinto : public UIPanel {
public:
    Ref<Image> speedButton;
    Ref<Object> speedButtonShadow;
    Color speedOn = kWhite;
    Color speedOff = kWhite;
    Ref<Image> slider;
    float step1 = 50, step2 = 75, step3 = 100;
    Ref<Object> star1, starShow1, star2, starShow2, star3, starShow3;

    void setProgressStar(float fraction);
    void SetSpriteSpeed(bool on);
    void SpeedGame();
    void Restart();
    void InitPourcent(float a, float b, float c);
};

class HUD_GameOver_Hinto : public UIPanel, public PointerHandler {
public:
    Ref<Object> Title;
    Ref<Object> InfoTap;
    bool canPress = false;

    void InitValueGameOver();
    void OnPress(const PointerEvent& event) override;
};

/// The stars pop one after another for the share saved; a tap once they have goes on to the next level.
class HUDSuccess_Hinto : public UIPanel, public PointerHandler {
public:
    Ref<Label> Title;
    Ref<Object> InfoTap;
    Ref<Label> pourcent;
    Ref<GameManager_Hinto> gm;
    bool canPress = false;
    std::vector<Ref<Object>> listStars;
    std::vector<Ref<ParticleSystem>> listStarsFX;
    float pourcentValue = 0;
    bool canPressStar = false;

    void InitValueSuccess(int level);
    void SetPoucent(int percent);
    void OnPress(const PointerEvent& event) override;

private:
    void PopStar(int index);
};

}
