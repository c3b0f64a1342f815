/*
 * Reads and writes the player's settings through Prefs, one key for each. Flags are stored as the
 * integers 1 and 0, volumes as floats that are brought into range when read rather than when
 * written. The gamepad flag alone keeps a copy in memory.
 */
#include "framework/settings/user_config.h"

#include "engine/storage/prefs.h"
#include "framework/settings/sound_manager.h"

namespace recess {
namespace {

constexpr int kDefaultQuality = 3;

float StoredVolume(std::string_view key, float fallback) {
    const float stored = Prefs::GetFloat(key, fallback);
    // NaN is caught first because it compares false with every bound; otherwise 1.7 reads as 1 and
    // -0.2 as 0.
    return std::isnan(stored) ? fallback : Clamp01(stored);
}

}

bool UserConfig::Flag(std::string_view key, bool fallback) {
    return Prefs::GetInt(key, fallback ? 1 : 0) == 1;
}

void UserConfig::SetFlag(std::string_view key, bool isON) {
    Prefs::SetInt(key, isON ? 1 : 0);
}

bool UserConfig::GamepadButtons() {
    std::optional<bool>& cached = *cacheGamepadButtons;
    if (!cached) cached = Flag(Key_GamepadButtons, false);
    return *cached;
}

void UserConfig::SetGamepadButtons(bool isON) {
    cacheGamepadButtons->reset();
    SetFlag(Key_GamepadButtons, isON);
}

int UserConfig::QualityLevel() {
    return Prefs::GetInt(Key_QualityLevel, kDefaultQuality);
}

void UserConfig::SetQualityLevel(int level) {
    Prefs::SetInt(Key_QualityLevel, level);
}

float UserConfig::SoundFXVolume() {
    return StoredVolume(Key_SoundFXVolume, 1);
}

void UserConfig::SetSoundFXVolume(float volume) {
    Prefs::SetFloat(Key_SoundFXVolume, volume);
    // The manager is told as well, as storing alone does not reach it.
    if (SoundManager::Instance) SoundManager::Instance->SetVolume(volume);
}

float UserConfig::BackgroundMusicVolume() {
    return StoredVolume(Key_BackgroundMusicVolume, kDefaultMusicVolume);
}

void UserConfig::SetBackgroundMusicVolume(float volume) {
    Prefs::SetFloat(Key_BackgroundMusicVolume, volume);
}

}
