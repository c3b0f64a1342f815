#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace recess {

/// The sound device. Sources are heard while one exists; without one, or without a device, they play in silence.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();

    bool HasDevice() const;
    /// Holds every sound where it is and stops mixing, for while the window is hidden.
    void SetSuspended(bool suspended);

private:
    friend class Voice;
    class Mixer;
    std::unique_ptr<Mixer> m_Mixer;
};

struct VoiceSettings {
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
};

/// One sound on the device, for `AudioSource`. It ends with this handle, and a copy of the handle is silent.
class Voice {
public:
    Voice() = default;
    Voice(const Voice&) {}
    Voice& operator=(const Voice&) = delete;
    ~Voice() { Stop(); }

    /// Plays a clip to its end with no handle.
    static void PlayOnce(const AudioClip& clip, float volume, float pitch);

    void Start(const AudioClip& clip, const VoiceSettings& settings, float fromSeconds);
    void Adjust(const VoiceSettings& settings);
    void Stop();

private:
    std::uint64_t m_Id = 0;
};

}
