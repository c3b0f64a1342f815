#pragma once

#include "engine/core/component.h"

namespace recess::hoop_tower {

class HUD_Menu_PlayButton : public Component {
public:
    void Action();
};

/// The shop is left through `HUD_Menu_Brenx::DisplayShop`, so this has nothing to do.
class HUDCloseShopButton_Brenx : public Component {
public:
    void Action() {}
};

/// Shows its object only while a video is ready. Its checks begin as it is made, since a rewarded button beside it
/// may hide the object before any first frame could come.
class HUD_RewardedButtonMenu_Brenx : public Component {
    void OnCreated() override;

    void check();
};

/// Loads the scene anew.
class Button_MenuNextRetry : public Component {
public:
    bool SkipMenuOnRetry = false;

    void Action();
};

/// Swaps two optional objects below a level.
class ButtonLock : public Component {
public:
    int UnlockedAtLevel = 0;
    Ref<Object> LOCK_GO;
    Ref<Object> HIDE_WHEN_LOCKED;

private:
    void OnFirstFrame() override;
};

/// Puts its object a third of the way up the screen, turned to suit the screen's shape.
class PlaceWithUI : public Component {
public:
    /// In pixels, and the distance before the camera.
    float x = 0;
    float z = 5;
    bool onUpdate = false;
    /// The yaw and the pitch, each from the narrowest shape to the widest.
    Vector2 RatioRot{0};
    Vector2 RatioRotX{0};
    /// The widest and the narrowest shape.
    Vector2 maxResolution{9, 16};
    Vector2 minResolution{9, 21};

private:
    void OnFirstFrame() override { Place(); }
    void OnFrame() override;

    void Place();
};

}
