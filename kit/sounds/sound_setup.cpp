/*
 * Wires the synthesised clips into a `SoundManager`. `AddSounds` creates the object, fills the
 * clip slots from a table, adds the audio sources, and sets up the music source before handing it
 * to a `Conductor`. From then on the conductor starts the music and keeps its pauses in step with
 * the ambient source, while `PlaySound` goes through the manager's shared instance.
 */
#include "kit/sounds/sound_setup.h"

#include "engine/storage/prefs.h"

namespace recess::kit {
namespace {

using enum Sound;

// Pairs a pointer to a clip member with the sound that fills it. One sound may serve several
// slots, and a new single-clip slot needs only a row here.
const std::pair<AudioClip SoundManager::*, Sound> kSlots[] = {
    {&SoundManager::LaunchSound, Whoosh},
    {&SoundManager::PressStartSound, Go},
    {&SoundManager::GameOver, Lose},
    {&SoundManager::ClickSound, Click},
    {&SoundManager::SwitchTabSound, Tick},
    {&SoundManager::BackSound, Back},
    {&SoundManager::Score, Score},
    {&SoundManager::PaddleUp, Click},
    {&SoundManager::PaddleDown, Back},
    {&SoundManager::NewBall, Pop},
    {&SoundManager::LostBall, Refuse},
    {&SoundManager::PatternClear, Perfect},
    {&SoundManager::LevelUp, LevelUp},
    {&SoundManager::ShowShop, Whoosh},
    {&SoundManager::HideShop, Back},
    {&SoundManager::BuyUpgrade, Buy},
    {&SoundManager::CollectOfflineCash, Coin},
    {&SoundManager::FailedUpgrade, Refuse},
    {&SoundManager::SpawnBall, Pop},
    {&SoundManager::PinImpact, Hit},
    {&SoundManager::MayhemSound, Explosion},
    {&SoundManager::ComboSound, Perfect},
    {&SoundManager::StartFireSound, Ignite},
    {&SoundManager::EndFireSound, Whoosh},
    {&SoundManager::PinFireSound, Ignite},
    {&SoundManager::LevelUpSound, LevelUp},
    {&SoundManager::HighScore, Unlock},
    {&SoundManager::HighScoreGameOver, Win},
    {&SoundManager::BonusLetterCollect, Coin},
    {&SoundManager::LevelSuccess, Win},
};

/// Starts the music, and pauses it along with the ambient source, which is what a video pauses. The two cannot be
/// one source, because the ambient one takes the volume of the effects.
class Conductor : public Component {
public:
    Conductor(AudioSource& music, AudioSource& ambient) : m_Music(music), m_Ambient(ambient) {}

private:
    void OnFirstFrame() override { m_Music->Play(Time::Unscaled()); }

    // Compares states instead of acting every frame, so `Pause` and `Resume` are each called once
    // per change.
    void OnLateFrame() override {
        if (m_Ambient->IsPaused() == m_Waiting) return;
        m_Waiting = !m_Waiting;
        m_Waiting ? m_Music->Pause() : m_Music->Resume();
    }

    Ref<AudioSource> m_Music;
    Ref<AudioSource> m_Ambient;
    // The pause state last acted on. It starts false, so an ambient source that is already paused
    // at the first check pauses the music then.
    bool m_Waiting = false;
};

void FillClips(SoundManager& manager) {
    for (const auto& [slot, sound] : kSlots) manager.*slot = SoundClip(sound);
    // These members hold lists of clips, so they do not fit the table of single slots.
    manager.PinSounds = {SoundClip(Bounce), SoundClip(Land)};
    manager.PinSoundExplosions = {SoundClip(Explosion)};
    manager.StrikeSounds = {SoundClip(Hit)};
    manager.BreakObstacleSounds = {SoundClip(Shatter)};
}

}

SoundManager& AddSounds(Music music) {
    Object& root = NewObject("SoundManager");
    auto& manager = root.Add<SoundManager>();
    FillClips(manager);
    manager.MenuSoundAudioSource = root.Add<AudioSource>();
    manager.AmbiantSound = root.Add<AudioSource>();
    manager.CircleSource = root.Add<AudioSource>();

    auto& musicSource = root.Add<AudioSource>();
    musicSource.Clip = MusicClip(music);
    musicSource.Loop = true;
    // Muted music still plays, at volume 0, rather than not being started.
    musicSource.Volume = Prefs::GetInt(SoundManager::Key_IsMuted) != 0 ? 0 : UserConfig::BackgroundMusicVolume();
    manager.BackgroundMusicSource = musicSource;
    // Must come after `AmbiantSound` is assigned, since it is dereferenced here.
    root.Add<Conductor>(musicSource, *manager.AmbiantSound);
    return manager;
}

void PlaySound(Sound sound) {
    // Without a manager nothing happens, and the bank is not built either.
    if (SoundManager::Instance) SoundManager::Instance->Play(SoundClip(sound));
}

}
