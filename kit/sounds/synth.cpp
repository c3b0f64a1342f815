/*
 * Renders notes to samples in software. `Phrase` and `Pitch` turn text into notes, and a clip
 * carries a function that calls `Mix` on them. `Mix` renders each note as stacked sines or
 * filtered noise, shapes it with an envelope, adds it into a circular buffer and scales the result
 * to the peak. The output depends only on the notes, so rendering a clip again gives the same
 * samples.
 */
#include "kit/sounds/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>
#include <sstream>

namespace recess::kit {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kHighestHz = 16000;
constexpr float kReleaseShare = 0.25f;
// Ends an overtone early once it is this quiet, and is also the floor that keeps `Mix` from
// dividing by zero on silence.
constexpr float kInaudible = 0.001f;
constexpr int kSineBits = 13;
// A full turn of a sine is 2^32 phase units, so the unsigned phase wraps by itself at the end of
// each cycle.
constexpr float kPhasePerHz = 4294967296.0f / kRate;

/// One sine wave of a timbre. Higher overtones die sooner, as they do in anything struck.
struct Overtone {
    float Ratio;
    float Gain;
    // Added to the note's own `Decay`, as a power of e over its length.
    float ExtraDecay;
};

std::vector<Overtone> OvertonesOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Marimba: return {{1, 1, 0}, {2, 0.12f, 4}, {4, 0.3f, 16}};
        case Timbre::Bell: return {{1, 1, 0}, {2, 0.35f, 3}, {3, 0.14f, 7}, {5.04f, 0.06f, 16}};
        case Timbre::Bass: return {{1, 1, 0}, {2, 0.5f, 1}, {3, 0.25f, 4}};
        case Timbre::Reed: return {{1, 1, 0}, {2, 0.25f, 0}, {3, 0.33f, 1}, {5, 0.15f, 2}, {7, 0.06f, 3}};
        case Timbre::Metal: return {{1, 1, 0}, {1.51f, 0.5f, 2}, {2.76f, 0.6f, 3}, {5.4f, 0.3f, 8}};
        // Serves `Sine`; `Render` sends the two noise timbres elsewhere.
        default: return {{1, 1, 0}};
    }
}

size_t SamplesIn(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

/// The factor that, applied at each of `count` samples, comes to `total`.
float PerSample(float total, size_t count) {
    return std::pow(total, 1.0f / static_cast<float>(count));
}

// A constant factor per sample moves the pitch by equal musical intervals: halfway from 260 to 780
// Hz it is at 450, not 520. `Hz` must not be zero when sliding.
float SlideOf(const Note& note, size_t count) {
    return note.ToHz > 0 ? PerSample(note.ToHz / note.Hz, count) : 1.0f;
}

const auto& SineTable() {
    static const auto table = [] {
        std::array<float, 1 << kSineBits> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            values[i] = static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / values.size()));
        }
        return values;
    }();
    return table;
}

void AddOvertone(const Note& note, const Overtone& overtone, std::span<float> wave) {
    // Checks both ends of a slide, and drops the overtone entirely if either is too high. A sine
    // above half the sample rate would fold back to a wrong pitch.
    if (std::max(note.Hz, note.ToHz) * overtone.Ratio > kHighestHz) return;
    const auto& sine = SineTable();
    const float slide = SlideOf(note, wave.size());
    const float fade = PerSample(std::exp(-overtone.ExtraDecay), wave.size());
    float step = note.Hz * overtone.Ratio * kPhasePerHz;
    float gain = overtone.Gain;
    std::uint32_t phase = 0;
    // The marimba's highest overtone falls from 0.3 to 0.001 after about 36% of the note, and the
    // rest is skipped.
    for (size_t i = 0; i < wave.size() && gain > kInaudible; ++i) {
        // The top 13 bits of the phase pick one of 8192 table entries.
        wave[i] += gain * sine[phase >> (32 - kSineBits)];
        phase += static_cast<std::uint32_t>(step);
        step *= slide;
        gain *= fade;
    }
}

/// White noise through a state-variable filter, scaled to be about as loud as a sine at any pitch.
void AddNoise(const Note& note, std::span<float> wave) {
    constexpr float kDamping = 0.8f;
    // Seeding from the start time makes noise repeatable, yet different for notes that start at
    // different samples. The 1 is added because this generator treats seeds 0 and 1 alike.
    std::minstd_rand random(static_cast<std::uint32_t>(SamplesIn(note.At) + 1));
    const float slide = SlideOf(note, wave.size());
    float cutoff = 2 * std::numbers::pi_v<float> * note.Hz / kRate;
    float low = 0;
    float band = 0;
    for (float& sample : wave) {
        const float white = 2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1;
        // The limit keeps the filter stable. `cutoff` itself slides on unclamped, so a slide from
        // above the limit still ends at `ToHz`.
        const float stableCutoff = std::min(cutoff, 1.0f);
        low += stableCutoff * band;
        band += stableCutoff * (white - low - kDamping * band);
        // The power of the noise let through grows with the cutoff, so its amplitude grows with
        // the square root, which is divided out. `Hz` must be above zero.
        sample += (note.Voice == Timbre::Hiss ? band : low) / std::sqrt(stableCutoff);
        cutoff *= slide;
    }
}

void ApplyEnvelope(const Note& note, std::span<float> wave) {
    const auto count = static_cast<float>(wave.size());
    const float rise = 1 / std::max(1.0f, note.Attack * kRate);
    const float fall = 1 / (kReleaseShare * count);
    const float fade = PerSample(std::exp(-note.Decay), wave.size());
    float gain = note.Gain;
    float at = 0;
    for (float& sample : wave) {
        // The smallest of full level, attack ramp and release ramp wins. With 1000 samples the
        // release starts at sample 749, and the last sample is exactly 0.
        sample *= gain * std::min({1.0f, at * rise, (count - 1 - at) * fall});
        gain *= fade;
        ++at;
    }
}

std::vector<float> Render(const Note& note) {
    std::vector<float> wave(SamplesIn(note.Seconds));
    if (note.Voice == Timbre::Hiss || note.Voice == Timbre::Rumble) {
        AddNoise(note, wave);
    } else {
        for (const Overtone& overtone : OvertonesOf(note.Voice)) AddOvertone(note, overtone, wave);
    }
    ApplyEnvelope(note, wave);
    return wave;
}

std::vector<float> Mix(const Notes& notes, float seconds, float peak) {
    std::vector<float> mix(SamplesIn(seconds));
    // The modulo below needs a length above zero.
    if (mix.empty()) return mix;
    for (const Note& note : notes) {
        size_t at = SamplesIn(note.At) % mix.size();
        for (float sample : Render(note)) {
            mix[at] += sample;
            // Wraps tails round to the start. In a one-shot clip, rounding `At` and `Seconds`
            // apart can run one sample over, but that sample is silent.
            if (++at == mix.size()) at = 0;
        }
    }
    float loudest = kInaudible;
    for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : mix) sample *= peak / loudest;
    return mix;
}

}

float Pitch(std::string_view name) {
    // A letter's position is its semitone above C, with spaces for the black keys. "F#5" gives 5 +
    // 1 + 60 = 66, nine above A4 at 57, so 740 Hz. Names need a capital letter, an optional "#"
    // and a single digit; flats are not read.
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    const int semitone = static_cast<int>(kOctave.find(name.front())) + (name[1] == '#') + 12 * (name.back() - '0');
    return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

Notes Phrase(std::string_view tune, float step, const Note& like) {
    Notes notes;
    Note note = like;
    std::istringstream words{std::string(tune)};
    // The step is in the loop header so that a rest, which skips the body, still takes its time.
    for (std::string word; words >> word; note.At += step) {
        if (word == ".") continue;
        note.Hz = Pitch(word);
        notes.push_back(note);
    }
    return notes;
}

Notes operator+(Notes first, const Notes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

AudioClip Synthesise(std::string name, float peak, Notes notes) {
    float seconds = 0;
    for (const Note& note : notes) seconds = std::max(seconds, note.At + note.Seconds);
    return SynthesiseLoop(std::move(name), peak, seconds, std::move(notes));
}

AudioClip SynthesiseLoop(std::string name, float peak, float seconds, Notes notes) {
    return {std::move(name), seconds, [=, notes = std::move(notes)] { return Mix(notes, seconds, peak); }};
}

}
