/*
 * Copies of a clip point to one shared record, so samples made through one copy serve them all.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

namespace recess {

struct AudioClip::Data {
    std::string Name;
    float Seconds = 0;
    SampleMaker Make;
    std::vector<float> Samples;
};

AudioClip::AudioClip(std::string name, float seconds, SampleMaker make)
    : m_Data(std::make_shared<Data>(Data{std::move(name), seconds, std::move(make), {}})) {}

const std::string& AudioClip::Name() const {
    static const std::string kNoName;
    return m_Data ? m_Data->Name : kNoName;
}

float AudioClip::Seconds() const {
    return m_Data ? m_Data->Seconds : 0;
}

const std::vector<float>& AudioClip::Samples() const {
    static const std::vector<float> kSilence;
    if (!m_Data) return kSilence;
    // The maker is taken out before it is called, so it runs once and what it captured is released
    // afterwards.
    if (m_Data->Make) m_Data->Samples = std::exchange(m_Data->Make, nullptr)();
    return m_Data->Samples;
}

}
