/*
 * Builds the shared effect clips from short recipes of notes. Small helpers fill in notes of one
 * kind, three tables pair each sound with its clip, and `Synthesise` scales each clip to a chosen
 * peak. The tables are merged into one map on first use, and both lookups read that same map.
 */
#include "kit/sounds/bank.h"

#include <map>

#include "kit/sounds/synth.h"

namespace recess::kit {
namespace {

using enum Timbre;
using Bank = std::map<Sound, AudioClip>;

// Peaks leave room for several sounds at once; what plays most often is quietest.
constexpr float kSoft = 0.22f;
constexpr float kNormal = 0.38f;
// The peak is the loudest sample of the finished clip, so gains inside a recipe only set the
// balance between its notes; on a lone note they change nothing.
constexpr float kLoud = 0.55f;

Note Slide(Timbre voice, float hz, float toHz, float seconds, float gain = 1, float at = 0) {
    return {.Voice = voice, .Hz = hz, .ToHz = toHz, .Seconds = seconds, .Gain = gain, .At = at};
}

/// Noise that swells before it fades, like something passing by.
Note Gust(Timbre voice, float hz, float toHz, float seconds) {
    // The ramp up lasts 45% of the note while the level fades by `Decay`. With a `Decay` of 2
    // their product is still rising when the ramp ends; above about 2.2 the loudest point would
    // come earlier.
    return {.Voice = voice, .Hz = hz, .ToHz = toHz, .Seconds = seconds, .Attack = 0.45f * seconds, .Decay = 2};
}

// `at` delays the whole phrase, because `Phrase` counts its steps from the template's `At`. A
// `ring` longer than `step` overlaps the notes, and a `step` of 0 stacks them into a chord.
Notes Chime(std::string_view tune, float step, float ring, float at = 0) {
    return Phrase(tune, step, {.Voice = Bell, .Seconds = ring, .At = at});
}

Notes Knock(std::string_view tune, float step, float ring) {
    return Phrase(tune, step, {.Voice = Marimba, .Seconds = ring});
}

// A `Decay` of 1.5 leaves about 22% of the level at the end, against 2% for the default of 4, so
// these notes sound held rather than struck.
Notes Toot(std::string_view tune, float step, float length, float at = 0) {
    return Phrase(tune, step,
                  {.Voice = Reed, .Seconds = length, .Gain = 0.6f, .At = at, .Attack = 0.012f, .Decay = 1.5f});
}

Bank InterfaceSounds() {
    return {
        {Sound::Click, Synthesise("click", kNormal, {Slide(Marimba, 700, 950, 0.08f)})},
        {Sound::Back, Synthesise("back", kNormal, Knock("G5 C5", 0.06f, 0.12f))},
        {Sound::Pop, Synthesise("pop", kNormal, {Slide(Sine, 330, 1400, 0.09f)})},
        {Sound::Tick, Synthesise("tick", kSoft, Knock("E6", 0, 0.05f))},
        {Sound::Countdown, Synthesise("countdown", kSoft, Toot("G4", 0, 0.18f))},
        {Sound::Go, Synthesise("go", kNormal, Toot("G5 D5", 0, 0.45f))},
    };
}

// Later layers enter where the first phrase runs out of steps. In `Win`, six words of 0.11 s, the
// rest included, put the chord at 0.66 s; in `Lose`, three of 0.19 s put the slide at 0.57 s.
// Change a tune or its step and these offsets must follow.
Bank RewardSounds() {
    return {
        {Sound::Score, Synthesise("score", kNormal, Knock("E5 A5", 0.06f, 0.25f))},
        {Sound::Perfect, Synthesise("perfect", kNormal, Chime("G5 C6 E6 G6", 0.05f, 0.45f))},
        {Sound::Coin, Synthesise("coin", kSoft, Chime("C6", 0, 0.1f) + Chime("G6", 0, 0.35f, 0.06f))},
        {Sound::Buy, Synthesise("buy", kNormal, Knock("C5 G5", 0.06f, 0.15f) + Chime("C6 E6", 0.02f, 0.5f, 0.13f))},
        {Sound::Refuse, Synthesise("refuse", kSoft, Toot("G3 D#3", 0.13f, 0.14f))},
        {Sound::Unlock, Synthesise("unlock", kLoud, Chime("C5 E5 G5 B5 D6 E6 G6 . C7", 0.055f, 0.7f))},
        {Sound::LevelUp,
         Synthesise("level-up", kNormal, Toot("C5 F5 A5", 0.08f, 0.1f) + Chime("F5 A5 C6", 0, 0.7f, 0.24f))},
        {Sound::Win, Synthesise("win", kLoud,
                                Toot("G4 C5 E5 G5 . E5", 0.11f, 0.13f) + Toot("C4 E5 G5 C6", 0, 0.8f, 0.66f) +
                                    Chime("C6 E6 G6 C7", 0.07f, 0.7f, 0.66f))},
        {Sound::Lose,
         Synthesise("lose", kNormal,
                    Toot("G4 E4 D#4", 0.19f, 0.2f) + Notes{Slide(Reed, Pitch("D4"), Pitch("B3"), 0.8f, 0.8f, 0.57f)})},
    };
}

// Layers are timed against each other: `Cut` starts its falling sine at 0.04 s, just as the gust
// ends its attack of 0.45 * 0.09 s.
Bank ActionSounds() {
    return {
        {Sound::Jump, Synthesise("jump", kNormal, {Slide(Bass, 260, 780, 0.2f)})},
        {Sound::Land, Synthesise("land", kNormal, {Slide(Bass, 170, 70, 0.12f), Slide(Rumble, 900, 300, 0.08f, 0.4f)})},
        {Sound::Whoosh, Synthesise("whoosh", kSoft, {Gust(Hiss, 350, 1600, 0.28f)})},
        {Sound::Hit, Synthesise("hit", kLoud, {Slide(Bass, 280, 70, 0.2f), Slide(Hiss, 2000, 500, 0.09f, 0.8f)})},
        {Sound::Bounce,
         Synthesise("bounce", kNormal, {Slide(Bass, 190, 110, 0.16f), Slide(Marimba, 520, 430, 0.07f, 0.35f)})},
        {Sound::Rim, Synthesise("rim", kNormal, {Slide(Metal, 390, 384, 0.35f), Slide(Sine, 170, 110, 0.08f, 0.8f)})},
        {Sound::Swish, Synthesise("swish", kSoft, {Gust(Hiss, 5200, 2200, 0.26f)})},
        {Sound::Cut,
         Synthesise("cut", kNormal, {Gust(Hiss, 2200, 6500, 0.09f), Slide(Sine, 900, 260, 0.08f, 0.6f, 0.04f)})},
        {Sound::Shot, Synthesise("shot", kSoft, {Slide(Reed, 950, 190, 0.12f), Slide(Hiss, 2600, 900, 0.05f, 0.7f)})},
        {Sound::Explosion,
         Synthesise("explosion", kLoud, {Slide(Rumble, 1500, 70, 0.85f), Slide(Bass, 120, 38, 0.5f, 0.8f)})},
        {Sound::Shatter,
         Synthesise("shatter", kNormal,
                    Phrase("A5 D#6 F5 C6 G#5", 0.028f, {.Voice = Metal, .Seconds = 0.12f, .Gain = 0.3f}) +
                        Notes{Slide(Hiss, 3200, 800, 0.25f)})},
        {Sound::Splash, Synthesise("splash", kNormal,
                                   {Slide(Hiss, 2600, 700, 0.4f), Slide(Sine, 260, 800, 0.1f),
                                    Slide(Sine, 480, 1200, 0.07f, 0.5f, 0.12f)})},
        {Sound::Ignite, Synthesise("ignite", kNormal, {Gust(Rumble, 200, 2200, 0.55f)})},
        {Sound::Eat, Synthesise("eat", kSoft, {Slide(Bass, 480, 280, 0.06f), Slide(Sine, 380, 900, 0.09f, 1, 0.05f)})},
    };
}

const Bank& WholeBank() {
    static const Bank bank = [] {
        Bank all = InterfaceSounds();
        // `merge` leaves out a key that is already there, so a sound listed in two tables would
        // keep its first recipe.
        all.merge(RewardSounds());
        all.merge(ActionSounds());
        return all;
    }();
    return bank;
}

}

const AudioClip& SoundClip(Sound sound) {
    // `at` throws for a sound without a recipe, so a new enumerator needs an entry in one of the
    // tables.
    return WholeBank().at(sound);
}

std::vector<AudioClip> AllSounds() {
    std::vector<AudioClip> clips;
    // A map iterates by key, which here is the order of the enumerators.
    for (const auto& [sound, clip] : WholeBank()) clips.push_back(clip);
    return clips;
}

}
