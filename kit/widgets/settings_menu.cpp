/*
 * Builds a gear button and a column of three setting buttons that slides in from the side of the
 * screen. `SettingsMenu` makes a root with two children, the column and the gear, and puts the
 * sliding component on the root, so the column can move while the gear stays. Each entry gets its
 * first icon from the `UserConfig` value at the time of building and carries the toggle component
 * that its click calls.
 */
#include "kit/widgets/settings_menu.h"

#include "framework/settings/sound_manager.h"
#include "kit/widgets/buttons.h"
#include "kit/widgets/pictures.h"

namespace recess::kit {
namespace {

constexpr float kButtonSide = 130;
// From centre to centre: 162 less the button's 130 leaves a gap of 32.
constexpr float kPitch = 162;

/// Lends its object's icon to the sound manager, whichever of the two is made first.
class MuteIcon final : public Component {
    void OnFirstFrame() override {
        const auto sounds = SoundManager::Instance;
        if (!sounds) return;
        sounds->MuteButton = IconOf(this);
        sounds->Unmuted = IconSprite(Glyph::SoundOn);
        sounds->Muted = IconSprite(Glyph::SoundOff);
    }
};

Button& AddEntry(Object& menu, std::string name, int row, Glyph glyph) {
    return IconButton(menu, std::move(name), glyph, AtCenter(-kPitch * static_cast<float>(row)), kTeal, kButtonSide);
}

template <class Switch>
void AddSwitch(Object& menu, std::string name, int row, Glyph on, Glyph off, bool isOn) {
    Button& button = AddEntry(menu, std::move(name), row, isOn ? on : off);
    auto& toggle = button.Owner().Add<Switch>();
    toggle.ButtonImage = IconOf(button);
    toggle.ON = IconSprite(on);
    toggle.OFF = IconSprite(off);
    button.OnClick(toggle, &Switch::Toggle);
}

void AddEntries(Object& menu) {
    // Centred on row 1 and 506 high, so it backs rows 0 to 2. It is made first so that the buttons
    // lie over it.
    Plate(menu, AtCenter(-kPitch), {kPitch + 10, 3 * kPitch + 20}).BorderScale = 1.7f;
    Button& sound = AddEntry(menu, "sound", 0, UserConfig::SoundFX() ? Glyph::SoundOn : Glyph::SoundOff);
    sound.OnClick(sound.Owner().Add<ToggleFXButton>(), &ToggleFXButton::Action).Owner().Add<MuteIcon>();
    AddSwitch<ToggleAmbiantMusic>(menu, "music", 1, Glyph::MusicOn, Glyph::MusicOff, UserConfig::BackgroundMusic());
    AddSwitch<ToggleVibration>(menu, "vibration", 2, Glyph::VibrationOn, Glyph::VibrationOff, UserConfig::Vibration());
}

}

ToggleSettingsMenu& SettingsMenu(ObjectArg parent, Spot spot) {
    const Assembly assembly;
    Object& root = Group(parent, "SettingsMenu", spot);
    Object& menu = Group(root, "Menu", AtCenter(-kPitch - 20));
    AddEntries(menu);
    Button& gear = IconButton(root, "settings", Glyph::Gear, {}, kIndigo, kButtonSide);
    IconOf(gear).Owner().Get<DropShadow>().SetEnabled(false);

    auto& toggle = root.Add<ToggleSettingsMenu>();
    toggle.MENU_GO = menu;
    toggle.MenuIcon = IconOf(gear);
    toggle.IconColorOPEN = kYellow;
    // The default spot, 110 from the left, gives 110 + 162 = 272 and so a closed offset of -272.
    // `abs` serves spots whose offset is negative.
    const float offScreen = std::abs(spot.Offset.x) + kPitch;
    toggle.ClosedOffset = spot.From.x < 0.5f ? -offScreen : offScreen;
    gear.OnClick(toggle, &ToggleSettingsMenu::Toggle);
    return toggle;
}

}
