/*
 * Keeps the playing state in `m_Playback`, apart from the voice on the device, which is only told
 * to follow. Position is counted here every late frame, so a clip ends on time even where nothing
 * is heard.
 */
#include "engine/audio/audio_source.h"

namespace recess {
namespace {

void RecordPlay(std::string kind, const AudioClip& clip, float volume) {
    Journal::Record({.Service = "sound", .Kind = std::move(kind), .Name = clip.Name(), .Value = double{volume}});
}

}

void AudioSource::Play(float fromSeconds) {
    // Comes before the checks, so a call that cannot play still ends the earlier sound.
    Stop();
    if (!Clip || !IsLive()) return;
    *m_Playback = {.Clip = Clip, .Position = Wrap(fromSeconds, Clip.Seconds())};
    m_Voice.Start(Clip, Settings(), Position());
    RecordPlay(Loop ? "loop" : "play", Clip, Volume);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip || !IsLive()) return;
    Voice::PlayOnce(clip, Volume * volumeScale, Pitch);
    RecordPlay("play", clip, Volume * volumeScale);
}

void AudioSource::Stop() {
    *m_Playback = {};
    m_Voice.Stop();
}

void AudioSource::Pause() {
    m_Playback->Paused = true;
    m_Voice.Stop();
}

void AudioSource::Resume() {
    const bool wasPaused = std::exchange(m_Playback->Paused, false);
    // `Pause` gave up the voice, so a new one starts from the kept position.
    if (wasPaused && m_Playback->Clip) m_Voice.Start(m_Playback->Clip, Settings(), Position());
}

void AudioSource::OnEnabled() {
    if (PlayWhenEnabled) Play();
}

void AudioSource::OnLateFrame() {
    if (!IsPlaying()) return;
    m_Voice.Adjust(Settings());
    const float length = m_Playback->Clip.Seconds();
    // At pitch 2, a frame of 0.1 seconds moves 9.9 to 10.1; a looping clip of 10 seconds then
    // wraps to 0.1.
    const float position = Position() + Time::UnscaledDelta() * Pitch;
    if (Loop || position < length) {
        m_Playback->Position = Wrap(position, length);
    } else {
        // The device runs a little behind; cutting it off here would click.
        *m_Playback = {};
    }
}

}
