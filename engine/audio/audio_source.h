#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace recess {

/// Plays one clip at a time, and any number of one-shots over it. It keeps its own unscaled time, so it behaves
/// the same with or without a sound device. Each play is a "sound" event of the journal, with the volume as value.
class AudioSource : public Component {
public:
    AudioClip Clip;
    bool Loop = false;
    bool PlayWhenEnabled = false;
    /// From 0 to 1. Changes reach `Clip` as it plays, but not the one-shots that have begun.
    float Volume = 1;
    float Pitch = 1;

    /// Starts `Clip` anew, `fromSeconds` into it. A source that is switched off plays nothing.
    void Play(float fromSeconds = 0);
    /// The sound runs to its end whatever becomes of this source, so a button is heard through a scene load.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void Stop();
    void Pause();
    /// Carries on after `Pause`; otherwise does nothing.
    void Resume();

    /// True while `Clip` is playing and not paused.
    bool IsPlaying() const { return m_Playback->Clip && !m_Playback->Paused; }
    /// True from `Pause` until `Resume`, `Play` or `Stop`, with or without a clip.
    bool IsPaused() const { return m_Playback->Paused; }
    /// How many seconds into `Clip` it is.
    float Position() const { return m_Playback->Position; }

private:
    struct Playback {
        AudioClip Clip;
        float Position = 0;
        bool Paused = false;
    };

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnLateFrame() override;

    VoiceSettings Settings() const { return {Volume, Pitch, Loop}; }

    NotCopied<Playback> m_Playback;
    Voice m_Voice;
};

}
