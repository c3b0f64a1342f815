/*
 * Static access to the player's settings, with no object to create. The on/off settings are pairs
 * of one-line methods over Flag and SetFlag, and each reader names the value that holds until the
 * player has chosen. Volumes and the quality level go through their own methods, and whether music
 * is on follows from its volume.
 */
#pragma once

#include <string_view>

#include "engine/core/run_scoped.h"

namespace recess {

/// The player's settings, read from and written to the store on every access. A flag is on only when 1 is stored.
class UserConfig {
public:
    // These strings are the names under which values are stored on the device. Changing one leaves
    // the old value behind, and the setting reads as its fallback again.
    static constexpr std::string_view Key_SoundFX = "UserConfig_SoundFX";
    static constexpr std::string_view Key_AmbiantSound = "UserConfig_AmbiantSound";
    static constexpr std::string_view Key_AutoConnectSocial = "UserConfig_AutoConnectSocial";
    static constexpr std::string_view Key_Vibration = "UserConfig_Vibration";
    static constexpr std::string_view Key_Notifications = "UserConfig_Notifications";
    static constexpr std::string_view Key_GamepadButtons = "UserConfig_GamepadButtons";
    static constexpr std::string_view Key_BatterySaver = "UsercConfig_BatterySaver";
    static constexpr std::string_view Key_LeftHanded = "UserConfig_LeftHanded";
    static constexpr std::string_view Key_EasyMode = "UserConfig_EasyMode";
    static constexpr std::string_view Key_SoundFXVolume = "UserConfig_SoundFXVolume";
    static constexpr std::string_view Key_BackgroundMusicVolume = "UserConfig_BackgroundMusicVolume";
    static constexpr std::string_view Key_QualityLevel = "UserConfig_QualityLevel";
    static constexpr std::string_view Key_ShowControls = "UserConfig_ShowControls";

    // Above 0, so music counts as on for a player who has never touched it.
    static constexpr float kDefaultMusicVolume = 0.35f;

    static bool EasyMode() { return Flag(Key_EasyMode, false); }
    static void SetEasyMode(bool isON) { SetFlag(Key_EasyMode, isON); }
    static bool LeftHanded() { return Flag(Key_LeftHanded, false); }
    static void SetLeftHanded(bool isON) { SetFlag(Key_LeftHanded, isON); }
    static bool BatterySaver() { return Flag(Key_BatterySaver, false); }
    static void SetBatterySaver(bool isON) { SetFlag(Key_BatterySaver, isON); }
    // On until the player switches it off, unlike the settings above, which start off.
    static bool ShowControls() { return Flag(Key_ShowControls, true); }
    static void SetShowControls(bool isON) { SetFlag(Key_ShowControls, isON); }
    static bool SoundFX() { return Flag(Key_SoundFX, true); }
    static void SetSoundFX(bool isON) { SetFlag(Key_SoundFX, isON); }
    static bool AmbiantSound() { return Flag(Key_AmbiantSound, true); }
    static void SetAmbiantSound(bool isON) { SetFlag(Key_AmbiantSound, isON); }
    static bool AutoConnectSocial() { return Flag(Key_AutoConnectSocial, false); }
    // Writes the key that AutoConnectSocial reads, despite the different name.
    static void SetSocialAutoLogin(bool isON) { SetFlag(Key_AutoConnectSocial, isON); }
    static bool Vibration() { return Flag(Key_Vibration, true); }
    static void SetVibration(bool isON) { SetFlag(Key_Vibration, isON); }
    static bool Notifications() { return Flag(Key_Notifications, false); }
    static void SetNotification(bool isON) { SetFlag(Key_Notifications, isON); }

    /// The one setting that is cached: it is read again only after `SetGamepadButtons`.
    static bool GamepadButtons();
    static void SetGamepadButtons(bool isON);

    // Returned as stored, with no range applied, so a caller that indexes with it has to check it.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    /// Volumes read as 0 to 1 whatever is stored.
    static float SoundFXVolume();
    /// Also reaches the scene's sound manager.
    static void SetSoundFXVolume(float volume);
    static float BackgroundMusicVolume();
    // Only stores the volume; a sound manager that is already playing is not told from here.
    static void SetBackgroundMusicVolume(float volume);
    // No flag of its own: a stored 0 is off, and so is -1, which reads as 0, while 0.2 is on.
    static bool BackgroundMusic() { return BackgroundMusicVolume() > 0; }

private:
    static bool Flag(std::string_view key, bool fallback);
    static void SetFlag(std::string_view key, bool isON);

    // Empty means not read yet, which a plain bool could not tell from a stored false.
    static inline RunScoped<std::optional<bool>> cacheGamepadButtons;
};

}
