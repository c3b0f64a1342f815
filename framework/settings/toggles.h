#pragma once

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace recess {

class Image;

/// Switches the sound effects. Its icon is the sound manager's `MuteButton`.
class ToggleFXButton : public Component {
public:
    void Action();
};

/// A switch with a picture for each state. The scene gives the image its first picture.
class PictureToggle : public Component {
public:
    Ref<Image> ButtonImage;
    Sprite ON, OFF;

protected:
    /// False, with an error that starts with `who`, when the image or a picture is missing.
    bool ShowState(bool on, const std::string& who);
};

class ToggleAmbiantMusic : public PictureToggle {
public:
    void Toggle();
};

class ToggleVibration : public PictureToggle {
public:
    void Toggle();
};

/// Slides the settings menu in and out, and turns its icon.
class ToggleSettingsMenu : public Component {
public:
    Ref<Image> MenuIcon;
    Color IconColorOPEN = kWhite;
    /// Taken from the icon when the component is created.
    Color IconColorCLOSED = kWhite;
    Ref<Object> MENU_GO;
    /// The menu's local x while closed; open, it is 0.
    float ClosedOffset = 200;
    bool MenuOpen = false;

    void Toggle();
    void Open();
    void Close();

private:
    void OnCreated() override;

    void BeginChange(bool open);
};

}
