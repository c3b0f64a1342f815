#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "framework/settings/user_config.h"

namespace recess {

class Image;

/// The scene's bank of clips and its sound player. A missing clip or source is skipped.
class SoundManager : public Component {
public:
    static constexpr std::string_view Key_IsMuted = "IsMuted";
    static inline Ref<SoundManager> Instance;

    /// The music is switched off, which also silences the menu sounds.
    bool IsMuted = false;

    /// Plays every one-shot and loop.
    Ref<AudioSource> MenuSoundAudioSource;
    Ref<AudioSource> AmbiantSound;
    /// Its volume is the scene's to set.
    Ref<AudioSource> BackgroundMusicSource;
    Ref<AudioSource> CircleSource;
    float DefaultBackgroundMusicVolume = UserConfig::kDefaultMusicVolume;

    /// The icon of the effects toggle, and its two looks.
    Ref<Image> MuteButton;
    Sprite Unmuted, Muted;

    AudioClip LaunchSound, PressStartSound, GameOver, ClickSound, SwitchTabSound, BackSound, Score, PaddleUp,
        PaddleDown, NewBall, LostBall, PatternClear, LevelUp, ShowShop, HideShop, BuyUpgrade, CollectOfflineCash,
        FailedUpgrade, SpawnBall, PinImpact, MayhemSound, ComboSound, StartFireSound, EndFireSound, PinFireSound,
        LevelUpSound, HighScore, HighScoreGameOver, BonusLetterCollect, LevelSuccess;
    std::vector<AudioClip> PinSounds, PinSoundExplosions, StrikeSounds, BreakObstacleSounds;

    // For games that pace or pitch their impact sounds.
    float lastPitch = 1, currentPitch = 1;
    float lastImpactTime = 0, lastExplosionTime = 0;

    // These follow the effects setting.
    void Play(const AudioClip& clip);
    void PlayAtVolume(const AudioClip& clip, float volume);
    void PlayInLoop(const AudioClip& clip);
    void StopLooping();

    // These follow `IsMuted`.
    void PlayMenuSound(const AudioClip& menuClip);
    void PlayClickSound() { PlayMenuSound(ClickSound); }
    void PlaySwitchTabSound() { PlayMenuSound(SwitchTabSound); }
    void PlayBuySound() { PlayMenuSound(BuyUpgrade); }
    void PlayBackSound() { PlayMenuSound(BackSound); }

    // These are silent on purpose.
    void PlayScoreSound() {}
    void PlaySolo(const AudioClip& /*clip*/) {}

    void ToggleSound();
    void ToggleBackgroundMusic();
    /// Sets and stores the volume of the music.
    void SetAmbiantVolume(float v);
    /// Of the menu and ambient sources.
    void SetVolume(float f);
    void RestoreSavedVolume() { SetVolume(UserConfig::SoundFXVolume()); }
    void SetPitch(float p);

    // A clip of each list, at random.
    AudioClip PinSound() const { return Random().Pick(PinSounds); }
    AudioClip PinSoundExplosion() const { return Random().Pick(PinSoundExplosions); }
    AudioClip StrikeSound() const { return Random().Pick(StrikeSounds); }
    AudioClip BreakObstacle() const { return Random().Pick(BreakObstacleSounds); }

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;

    void RefreshMuteButton();
};

}
