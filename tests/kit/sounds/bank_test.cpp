/*
 * Examines synthesised audio sample by sample: pitch by counting waves, loudness by the peak, and
 * clicks by the values at the ends. The sound effects and the music share one level check and
 * differ in what their ends must look like.
 */
#include "kit/sounds/bank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "kit/sounds/synth.h"

namespace recess::kit {
namespace {

float Peak(const std::vector<float>& samples) {
    // The lowest sample is negated so that a deep trough counts as much as a high crest. The list
    // must not be empty.
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

int UpwardCrossings(const std::vector<float>& samples) {
    int count = 0;
    // A simple tone rises through zero once per wave, so over one second the count is its
    // frequency in hertz.
    for (size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] <= 0 && samples[i] > 0;
    return count;
}

void ExpectCleanLevel(const AudioClip& clip) {
    const std::vector<float>& samples = clip.Samples();
    EXPECT_NEAR(samples.size(), clip.Seconds() * AudioClip::kSampleRate, 1);
    EXPECT_GT(Peak(samples), 0.2f);
    EXPECT_LT(Peak(samples), 0.6f);
    // The mean must be close to 0, since a constant offset would eat into the headroom.
    EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / static_cast<float>(samples.size()), 0, 0.01f);
}

TEST(Synth, PlaysNotesAtTheirWrittenPitch) {
    for (auto [name, hz] : {std::pair{"A4", 440}, {"C4", 262}, {"F#5", 740}, {"B2", 123}}) {
        const AudioClip clip = Synthesise(name, 1, Phrase(name, 0, {.Seconds = 1}));
        EXPECT_NEAR(UpwardCrossings(clip.Samples()), hz, 1) << name;
    }
}

TEST(Synth, CarriesALoopsLastNoteOverToItsStart) {
    // The note runs from 0.75 to 1.25 seconds, a quarter of a second past the end of a one-second
    // loop.
    const Note note{.Seconds = 0.5f, .At = 0.75f};
    const std::vector<float> straight = Synthesise("straight", 1, {note}).Samples();
    const std::vector<float> loop = SynthesiseLoop("loop", 1, 1, {note}).Samples();
    // Whatever the straight version holds after its first second must reappear at the very start
    // of the loop.
    EXPECT_TRUE(std::equal(straight.begin() + AudioClip::kSampleRate, straight.end(), loop.begin()));
}

TEST(SoundBank, EverySoundIsAudibleUnclippedAndStartsAndEndsInSilence) {
    // Eat has to stay the last value for this count to hold.
    ASSERT_EQ(AllSounds().size(), static_cast<size_t>(Sound::Eat) + 1);
    for (const AudioClip& clip : AllSounds()) {
        SCOPED_TRACE(clip.Name());
        ExpectCleanLevel(clip);
        EXPECT_NEAR(clip.Samples().front(), 0, 0.001f);
        EXPECT_NEAR(clip.Samples().back(), 0, 0.001f);
    }
}

TEST(SoundBank, MusicIsUnclippedAndLoopsWithoutAClick) {
    for (Music music : {Music::Playful, Music::Calm, Music::Driving}) {
        const AudioClip& clip = MusicClip(music);
        SCOPED_TRACE(clip.Name());
        ExpectCleanLevel(clip);
        // The last sample is followed by the first when the clip repeats, so the two must nearly
        // agree; unlike the effects, they need not be silent.
        EXPECT_NEAR(clip.Samples().front(), clip.Samples().back(), 0.01f);
    }
}

}
}
