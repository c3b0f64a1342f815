#include "engine/audio/audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace recess {
namespace {

constexpr size_t kChannelCount = 32;
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;
/// More copies of one clip than this only add up to a roar.
constexpr int kMostCopiesOfAClip = 4;

/// What the sound library reports on its own goes to standard error, where only the game's words belong. A machine
/// without a sound card would otherwise print a dozen lines at every launch, though playing in silence is no error.
/// The device library below it has no switch of its own but a handler for its complaints, and that is the same in
/// whichever copy of the library is loaded, so it is set here before the device is opened.
void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

void QuietenSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    using SetHandler = int (*)(decltype(&IgnoreComplaint) handler);
    static void* const devices = dlopen("libasound.so.2", RTLD_LAZY);
    if (!devices) return;
    if (void* set = dlsym(devices, "snd_lib_error_set_handler")) reinterpret_cast<SetHandler>(set)(IgnoreComplaint);
}

ALCdevice* OpenDevice() {
    QuietenSoundLibraries();
    return alcOpenDevice(nullptr);
}

/// Volumes come from stored settings, so they may be anything.
float Bounded(float value, float low, float high) {
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

}

class AudioOutput::Mixer {
public:
    /// The mixer of the open device, if there is one.
    static inline Mixer* Current = nullptr;

    Mixer() {
        if (m_Device) m_Context.reset(alcCreateContext(m_Device.get(), nullptr));
        if (!m_Context) return;
        alcMakeContextCurrent(m_Context.get());
        for (Channel& channel : m_Channels) alGenSources(1, &channel.Source);
        Current = this;
    }

    ~Mixer() {
        if (!IsOpen()) return;
        for (Channel& channel : m_Channels) alDeleteSources(1, &channel.Source);
        for (Upload& upload : m_Uploads) alDeleteBuffers(1, &upload.Buffer);
        alcMakeContextCurrent(nullptr);
        Current = nullptr;
    }

    bool IsOpen() const { return m_Context != nullptr; }

    void SetSuspended(bool suspended) {
        const char* name = suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
        if (void* call = alcGetProcAddress(m_Device.get(), name)) {
            reinterpret_cast<LPALCDEVICEPAUSESOFT>(call)(m_Device.get());
        }
    }

    /// Answers the new voice's id, or 0 when every channel is busy.
    std::uint64_t Start(const AudioClip& clip, const VoiceSettings& settings, float fromSeconds) {
        const auto channel = std::ranges::find_if_not(m_Channels, &Channel::IsBusy);
        if (channel == m_Channels.end()) return 0;
        channel->Clip = clip;
        channel->VoiceId = ++m_LastVoiceId;
        alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcef(channel->Source, AL_SEC_OFFSET, fromSeconds);
        Adjust(channel->VoiceId, settings);
        alSourcePlay(channel->Source);
        return channel->VoiceId;
    }

    void Adjust(std::uint64_t voiceId, const VoiceSettings& settings) {
        const Channel* channel = ChannelOf(voiceId);
        if (!channel) return;
        alSourcef(channel->Source, AL_GAIN, Bounded(settings.Volume, 0, 1));
        alSourcef(channel->Source, AL_PITCH, Bounded(settings.Pitch, kLowestPitch, kHighestPitch));
        alSourcei(channel->Source, AL_LOOPING, settings.Loop);
    }

    void Stop(std::uint64_t voiceId) {
        if (const Channel* channel = ChannelOf(voiceId)) alSourceStop(channel->Source);
    }

    bool IsCrowdedWith(const AudioClip& clip) const {
        const auto playsClip = [&](const Channel& channel) { return channel.Clip == clip && channel.IsBusy(); };
        return std::ranges::count_if(m_Channels, playsClip) >= kMostCopiesOfAClip;
    }

private:
    struct Channel {
        ALuint Source = 0;
        std::uint64_t VoiceId = 0;
        AudioClip Clip;

        bool IsBusy() const {
            ALint state = AL_STOPPED;
            alGetSourcei(Source, AL_SOURCE_STATE, &state);
            return state == AL_PLAYING;
        }
    };

    struct Upload {
        AudioClip Clip;
        ALuint Buffer = 0;
    };

    const Channel* ChannelOf(std::uint64_t voiceId) const {
        const auto found = std::ranges::find(m_Channels, voiceId, &Channel::VoiceId);
        return found == m_Channels.end() ? nullptr : &*found;
    }

    ALuint BufferOf(const AudioClip& clip) {
        const auto found = std::ranges::find(m_Uploads, clip, &Upload::Clip);
        if (found != m_Uploads.end()) return found->Buffer;

        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const std::vector<float>& samples = clip.Samples();
        const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(float));
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), bytes, AudioClip::kSampleRate);
        m_Uploads.push_back({clip, buffer});
        return buffer;
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> m_Device{OpenDevice(), alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> m_Context{nullptr, alcDestroyContext};
    std::array<Channel, kChannelCount> m_Channels;
    std::vector<Upload> m_Uploads;
    std::uint64_t m_LastVoiceId = 0;
};

AudioOutput::AudioOutput() : m_Mixer(std::make_unique<Mixer>()) {}

AudioOutput::~AudioOutput() = default;

bool AudioOutput::HasDevice() const {
    return m_Mixer->IsOpen();
}

void AudioOutput::SetSuspended(bool suspended) {
    if (HasDevice()) m_Mixer->SetSuspended(suspended);
}

void Voice::PlayOnce(const AudioClip& clip, float volume, float pitch) {
    auto* mixer = AudioOutput::Mixer::Current;
    if (mixer && !mixer->IsCrowdedWith(clip)) mixer->Start(clip, {.Volume = volume, .Pitch = pitch}, 0);
}

void Voice::Start(const AudioClip& clip, const VoiceSettings& settings, float fromSeconds) {
    Stop();
    if (auto* mixer = AudioOutput::Mixer::Current) m_Id = mixer->Start(clip, settings, fromSeconds);
}

void Voice::Adjust(const VoiceSettings& settings) {
    if (auto* mixer = AudioOutput::Mixer::Current; mixer && m_Id != 0) mixer->Adjust(m_Id, settings);
}

void Voice::Stop() {
    if (auto* mixer = AudioOutput::Mixer::Current; mixer && m_Id != 0) mixer->Stop(m_Id);
    m_Id = 0;
}

}
