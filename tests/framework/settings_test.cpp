/*
 * Checks that sound, music and vibration choices, along with the other user flags, are stored,
 * read back and obeyed. Tests act through the managers and toggle buttons, then read the result
 * from three places: the stored preferences, the pictures on the buttons, and the recorded "sound"
 * and "haptic" events. Those events are listed in order, so an expected list also proves which
 * calls stayed silent.
 */
#include "engine/ui/image.h"
#include "framework/settings/sound_manager.h"
#include "framework/settings/toggles.h"
#include "framework/settings/vibration_manager.h"
#include "tests/framework/framework_test.h"

namespace recess {
namespace {

// The name is what the tests look for among the sound events. The samples are made on request and
// are all zero, as a vector of floats built from a size alone is zero-filled.
AudioClip Silence(std::string name) {
    return {std::move(name), 1, [] { return std::vector<float>(AudioClip::kSampleRate); }};
}

// Each call creates its own texture, so two sprites never share a picture pointer.
Sprite NewSprite() {
    return {.Picture = std::make_shared<Texture>(1, 1)};
}

class UserSettings : public FrameworkTest {
protected:
    // Launches a fresh scene on each call and returns the manager of that launch, so calling it
    // twice within a test stands for a relaunch with the same stored settings. The music source
    // takes its volume from those settings while the scene is built.
    SoundManager& BeginWithSounds() {
        Launch([] {
            auto& sounds = Make<SoundManager>();
            sounds.MenuSoundAudioSource = Make<AudioSource>();
            sounds.BackgroundMusicSource = Make<AudioSource>();
            sounds.BackgroundMusicSource->Volume = UserConfig::BackgroundMusicVolume();
            sounds.ClickSound = Silence("click");
            sounds.BuyUpgrade = Silence("buy");
        });
        return *SoundManager::Instance;
    }
};

TEST_F(UserSettings, FlagsHaveTheirKeyAndDefaultAndAreOnOnlyForOne) {
    struct Flag {
        const char* Key;
        bool (*Read)();
        void (*Write)(bool);
        bool Default;
    };
    using C = UserConfig;
    LaunchEmpty();
    // The keys are compared letter for letter, since a stored value can be found only under its
    // exact key.
    for (const Flag& flag : {Flag{"UserConfig_EasyMode", C::EasyMode, C::SetEasyMode, false},
                             {"UserConfig_LeftHanded", C::LeftHanded, C::SetLeftHanded, false},
                             {"UsercConfig_BatterySaver", C::BatterySaver, C::SetBatterySaver, false},
                             {"UserConfig_ShowControls", C::ShowControls, C::SetShowControls, true},
                             {"UserConfig_GamepadButtons", C::GamepadButtons, C::SetGamepadButtons, false},
                             {"UserConfig_SoundFX", C::SoundFX, C::SetSoundFX, true},
                             {"UserConfig_AmbiantSound", C::AmbiantSound, C::SetAmbiantSound, true},
                             {"UserConfig_AutoConnectSocial", C::AutoConnectSocial, C::SetSocialAutoLogin, false},
                             {"UserConfig_Vibration", C::Vibration, C::SetVibration, true},
                             {"UserConfig_Notifications", C::Notifications, C::SetNotification, false}}) {
        SCOPED_TRACE(flag.Key);
        EXPECT_EQ(flag.Read(), flag.Default);
        flag.Write(true);
        EXPECT_TRUE(flag.Read());
        EXPECT_EQ(Prefs::GetInt(flag.Key), 1);
        // Only a stored 1 counts as on, so 2 reads as off. The gamepad flag is the exception: it
        // still answers true from the earlier write, because it does not go back to the stored
        // value.
        Prefs::SetInt(flag.Key, 2);
        const bool cached = flag.Key == C::Key_GamepadButtons;
        EXPECT_EQ(flag.Read(), cached);
    }
}

TEST_F(UserSettings, MutedMusicSilencesMenusButNotEffectsAndSurvivesARelaunch) {
    BeginWithSounds().ToggleBackgroundMusic();
    SoundManager& sounds = BeginWithSounds();
    EXPECT_FALSE(UserConfig::BackgroundMusic());
    // The click is missing from the events below because music is still muted here, while an
    // effect started through Play is heard. The buy sound is heard only because music was switched
    // on again just before it.
    sounds.PlayClickSound();
    sounds.Play(Silence("effect"));
    sounds.ToggleBackgroundMusic();
    sounds.PlayBuySound();
    EXPECT_THAT(EventNames("sound"), ElementsAre("effect", "buy"));
    EXPECT_EQ(sounds.BackgroundMusicSource->Volume, 0.35f);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("IsMuted", -1), 0);
}

TEST_F(UserSettings, MutedEffectsAreSilentUntilTheToggleChimes) {
    SoundManager& sounds = BeginWithSounds();
    auto& button = Make<ToggleFXButton>();
    sounds.MuteButton = Make<Image>();
    sounds.Muted = NewSprite();
    button.Action();
    EXPECT_EQ(sounds.MuteButton->Picture, sounds.Muted);
    sounds.Play(Silence("a"));
    sounds.PlayInLoop(Silence("b"));
    sounds.PlayAtVolume(Silence("c"), 1);
    // The second press switches effects back on and plays the buy clip as its chime, which is the
    // only sound recorded; the three started while muted leave no event.
    button.Action();
    EXPECT_THAT(EventNames("sound"), ElementsAre("buy"));
}

TEST_F(UserSettings, VolumesAreStoredSaneAndOneQuietSoundLeavesTheRestLoud) {
    Store("UserConfig_SoundFXVolume", 1e30f);
    SoundManager& sounds = BeginWithSounds();
    // The absurd stored volume of 1e30 is brought down to 1 when it is read.
    EXPECT_EQ(sounds.MenuSoundAudioSource->Volume, 1);
    UserConfig::SetSoundFXVolume(0.5f);
    sounds.PlayAtVolume(Silence("quiet"), 0.25f);
    sounds.Play(Silence("usual"));
    // The volume passed in replaces the user's 0.5 and is not multiplied by it, which would give
    // 0.125. The next sound is back at 0.5, so the quiet one left nothing behind.
    EXPECT_EQ(std::get<double>(Events("sound").at(0).Value), 0.25);
    EXPECT_EQ(std::get<double>(Events("sound").at(1).Value), 0.5);
}

TEST_F(UserSettings, VibrationStopsWhenSwitchedOffAndBuzzesWhenSwitchedOn) {
    LaunchEmpty();
    auto& toggle = Make<ToggleVibration>();
    toggle.Toggle();
    EXPECT_THAT(Errors(), ElementsAre("ToggleVibration : One or more public references aren't set. "));
    // The toggle reported missing references but still switched vibration off, so this call leaves
    // no haptic event. The single "medium" comes from the next toggle, which switches it on.
    VibrationManager::VibrateHeavy();

    toggle.ButtonImage = Make<Image>();
    toggle.ON = NewSprite();
    toggle.OFF = NewSprite();
    toggle.Toggle();
    EXPECT_EQ(toggle.ButtonImage->Picture, toggle.ON);
    toggle.Toggle();
    EXPECT_EQ(toggle.ButtonImage->Picture, toggle.OFF);
    EXPECT_THAT(EventNames("haptic"), ElementsAre("medium"));
}

TEST_F(UserSettings, TheMenuEndsWhereItsLastToggleSays) {
    LaunchEmpty();
    auto& menu = Make<ToggleSettingsMenu>([](auto& made) {
        made.MenuIcon = Make<Image>();
        made.MENU_GO = NewObject("Menu");
    });
    EXPECT_EQ(menu.MENU_GO->LocalPosition().x, 200);
    menu.Open();
    menu.Open();
    Frames(2);
    // This comes two frames after opening began. The menu must still settle at 200, its closed
    // place, so the unfinished opening may not win over the later request. The three calls leave
    // just two haptics.
    menu.Toggle();
    Play(0.5f);
    EXPECT_EQ(menu.MENU_GO->LocalPosition().x, 200);
    EXPECT_THAT(EventNames("haptic"), ElementsAre("medium", "light"));

    menu.Toggle();
    Play(0.5f);
    EXPECT_EQ(menu.MENU_GO->LocalPosition().x, 0);
    EXPECT_NEAR(menu.MenuIcon->Owner().LocalEuler().z, 90, 0.01f);
}

}
}
