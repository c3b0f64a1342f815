/*
 * Plays clips through one shared source under two separate switches. The effects setting in
 * `UserConfig` gates `Play` and `PlayInLoop` and picks the button's icon, while `IsMuted` gates
 * the menu sounds and goes with the music's volume. The first frame brings the effects volume, the
 * icon and `IsMuted` in line with the saved settings.
 */
#include "framework/settings/sound_manager.h"

#include "engine/storage/prefs.h"
#include "engine/ui/image.h"

namespace recess {

void SoundManager::OnFirstFrame() {
    RestoreSavedVolume();
    RefreshMuteButton();
    IsMuted = Prefs::GetInt(Key_IsMuted) != 0;
}

void SoundManager::Play(const AudioClip& clip) {
    if (UserConfig::SoundFX() && MenuSoundAudioSource) MenuSoundAudioSource->PlayOneShot(clip);
}

void SoundManager::PlayAtVolume(const AudioClip& clip, float volume) {
    if (!MenuSoundAudioSource) return;
    const float usual = std::exchange(MenuSoundAudioSource->Volume, volume);
    Play(clip);
    MenuSoundAudioSource->Volume = usual;
}

void SoundManager::PlayInLoop(const AudioClip& clip) {
    if (!UserConfig::SoundFX() || !MenuSoundAudioSource || !clip) return;
    MenuSoundAudioSource->Loop = true;
    MenuSoundAudioSource->Clip = clip;
    MenuSoundAudioSource->Play();
}

void SoundManager::StopLooping() {
    if (!MenuSoundAudioSource) return;
    MenuSoundAudioSource->Loop = false;
    MenuSoundAudioSource->Stop();
}

void SoundManager::PlayMenuSound(const AudioClip& menuClip) {
    // Checks `IsMuted` and not the effects setting, so menu sounds stay on when only the effects
    // are off.
    if (!IsMuted && MenuSoundAudioSource) MenuSoundAudioSource->PlayOneShot(menuClip);
}

void SoundManager::ToggleSound() {
    UserConfig::SetSoundFX(!UserConfig::SoundFX());
    RefreshMuteButton();
    // Played after the switch, so it is heard only when the effects have just come on.
    Play(BuyUpgrade);
}

void SoundManager::ToggleBackgroundMusic() {
    // The source's volume, where there is one, decides: 0.4 means playing, so this call mutes; 0
    // means silent, so it unmutes. It has to be read before the next line changes it.
    IsMuted = BackgroundMusicSource ? BackgroundMusicSource->Volume > 0 : UserConfig::BackgroundMusic();
    SetAmbiantVolume(IsMuted ? 0 : DefaultBackgroundMusicVolume);
    Prefs::SetInt(Key_IsMuted, IsMuted ? 1 : 0);
}

void SoundManager::SetAmbiantVolume(float v) {
    UserConfig::SetBackgroundMusicVolume(v);
    if (BackgroundMusicSource) BackgroundMusicSource->Volume = UserConfig::BackgroundMusicVolume();
}

void SoundManager::SetVolume(float f) {
    if (MenuSoundAudioSource) MenuSoundAudioSource->Volume = f;
    if (AmbiantSound) AmbiantSound->Volume = f;
}

void SoundManager::SetPitch(float p) {
    if (MenuSoundAudioSource) MenuSoundAudioSource->Pitch = p;
}

void SoundManager::RefreshMuteButton() {
    if (MuteButton) MuteButton->Picture = UserConfig::SoundFX() ? Unmuted : Muted;
}

}
