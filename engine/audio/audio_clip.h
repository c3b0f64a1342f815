#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace recess {

/// A named mono sound. Copies share their samples, which are made only when first asked for, so a run without a
/// sound device never pays for them. A default clip is "no clip": it tests false and playing it does nothing.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    using SampleMaker = std::function<std::vector<float>()>;

    AudioClip() = default;
    AudioClip(std::string name, float seconds, SampleMaker make);

    const std::string& Name() const;
    float Seconds() const;
    /// `Seconds()` worth of samples from -1 to 1.
    const std::vector<float>& Samples() const;

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    struct Data;
    std::shared_ptr<Data> m_Data;
};

}
