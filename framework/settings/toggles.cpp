/*
 * Buttons of the settings screen: one hands over to the sound manager, two flip a setting and
 * redraw their picture, and one slides the menu in and out. The two picture switches change the
 * setting first and then read it back from UserConfig, so the picture follows what is stored. The
 * menu's state lives in MenuOpen, which Open and Close check before they hand the shared work to
 * BeginChange.
 */
#include "framework/settings/toggles.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/settings/sound_manager.h"
#include "framework/settings/vibration_manager.h"

namespace recess {
namespace {

constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.25f;
// Closing, the menu arrives after 0.25 s while its icon still turns for another 0.1 s; opening,
// both take 0.35 s.
constexpr float kIconTurnSeconds = 0.35f;
constexpr float kOpenIconAngle = 90;

}

void ToggleFXButton::Action() {
    if (SoundManager::Instance) SoundManager::Instance->ToggleSound();
}

bool PictureToggle::ShowState(bool on, const std::string& who) {
    // Both pictures are required even though one call shows just one of them.
    if (!ButtonImage || !ON || !OFF) {
        Log::Error(who + " : One or more public references aren't set. ");
        return false;
    }
    ButtonImage->Picture = on ? ON : OFF;
    return true;
}

void ToggleAmbiantMusic::Toggle() {
    if (SoundManager::Instance) SoundManager::Instance->ToggleBackgroundMusic();
    ShowState(UserConfig::BackgroundMusic(), "ToggleBackgroundMusic");
}

void ToggleVibration::Toggle() {
    UserConfig::SetVibration(!UserConfig::Vibration());
    // The setting is already stored here and VibrateMedium reads it, so switching on is felt and
    // switching off is not.
    if (ShowState(UserConfig::Vibration(), "ToggleVibration")) VibrationManager::VibrateMedium();
}

void ToggleSettingsMenu::OnCreated() {
    IconColorCLOSED = MenuIcon->Tint;
    CancelTweens(this);
    const Vector3 place = MENU_GO->LocalPosition();
    MENU_GO->SetLocalPosition({ClosedOffset, place.y, place.z});
}

void ToggleSettingsMenu::Toggle() {
    if (MenuOpen) {
        Close();
    } else {
        Open();
    }
}

void ToggleSettingsMenu::Open() {
    if (MenuOpen) return;
    VibrationManager::VibrateMedium();
    BeginChange(true);
    TweenLocalPosition(MENU_GO, Axis::X, 0, kOpenSeconds).Ease(Ease::OutBack);
}

void ToggleSettingsMenu::Close() {
    if (!MenuOpen) return;
    VibrationManager::VibrateLight();
    BeginChange(false);
    TweenLocalPosition(MENU_GO, Axis::X, ClosedOffset, kCloseSeconds).Ease(Ease::InOutCubic);
}

void ToggleSettingsMenu::BeginChange(bool open) {
    // Set before the slide ends, so a tap halfway through turns the menu round.
    MenuOpen = open;
    CancelTweens(this);
    CancelTweens(MenuIcon);
    // Opening takes longer than closing, and would otherwise have the last word after a quick double tap.
    CancelTweens(MENU_GO);
    TweenLocalEuler(MenuIcon, {0, 0, open ? kOpenIconAngle : 0}, kIconTurnSeconds).Ease(Ease::OutBack);
    MenuIcon->Tint = open ? IconColorOPEN : IconColorCLOSED;
}

}
