/*
 * Composes the background loops from bars of text. `Arrange` walks a song's bars with a running
 * start time, and for each bar `AddRhythm` stamps tune, chord, bass, drum and shaker into one flat
 * list of notes. That list and the total length go to `SynthesiseLoop`, which folds ringing tails
 * back to the start. The clips are made together on the first request and kept.
 */
#include "kit/sounds/bank.h"
#include "kit/sounds/synth.h"

namespace recess::kit {
namespace {

using enum Timbre;

// Nothing checks the bars against this. A ninth word in a tune or a ninth character in a rhythm
// would sound on the first quaver of the next bar.
constexpr int kStepsPerBar = 8;
constexpr float kMusicPeak = 0.5f;

/// Eight quavers of tune over a chord.
struct Bar {
    std::string_view Root;
    std::string_view Chord;
    // A word per quaver, rests included, so that the notes stay on the beat.
    std::string_view Tune;
};

/// How a song's bars are played. A rhythm has a character per quaver: "x" plays and "o" plays an octave up.
struct Band {
    float BeatsPerMinute;
    // `Lead` and `Chords` are templates: `Phrase` replaces their `Hz`, and their other fields
    // shape each note.
    Note Lead;
    Note Chords;
    std::string_view ChordRhythm;
    std::string_view BassRhythm;
    std::string_view DrumRhythm;
    std::string_view ShakerRhythm;
};

constexpr Note kBass{.Voice = Bass, .Seconds = 0.4f, .Gain = 0.6f, .Attack = 0.01f, .Decay = 3};
// The fall in pitch makes the thump. `AddRhythm` raises only `Hz`, so an "o" in a drum rhythm
// would start at 260 and still end at 45.
constexpr Note kDrum{.Voice = Sine, .Hz = 130, .ToHz = 45, .Seconds = 0.14f, .Gain = 0.6f};
constexpr Note kShaker{.Voice = Hiss, .Hz = 6000, .Seconds = 0.06f, .Gain = 0.1f, .Attack = 0.012f};

// Repeats a whole group of notes at each marked step. Each note is a copy and `At` is added to,
// not set, so the spacing inside a phrase survives. An empty rhythm adds nothing.
void AddRhythm(Notes& song, const Notes& notes, std::string_view rhythm, float start, float step) {
    for (size_t i = 0; i < rhythm.size(); ++i) {
        if (rhythm[i] == '.') continue;
        for (Note note : notes) {
            note.At += start + step * static_cast<float>(i);
            if (rhythm[i] == 'o') note.Hz *= 2;
            song.push_back(note);
        }
    }
}

AudioClip Arrange(std::string name, const Band& band, const std::vector<Bar>& bars) {
    // Chord notes enter 12 ms apart, like a strum, instead of all at once.
    constexpr float kStrum = 0.012f;
    // A beat lasts 60 / BPM seconds and a quaver is half of that: at 116 BPM, 30 / 116 = 0.259 s.
    const float step = 30 / band.BeatsPerMinute;
    Notes song;
    float start = 0;
    for (const Bar& bar : bars) {
        // The tune carries its own timing, so a single "x" plays it once from the start of the
        // bar.
        AddRhythm(song, Phrase(bar.Tune, step, band.Lead), "x", start, step);
        // In the second bar at 116 BPM, `start` is 2.069 s. A rhythm of "..x...x." first plays on
        // step 2, at 2.586 s, and the third chord note follows at 2.610 s.
        AddRhythm(song, Phrase(bar.Chord, kStrum, band.Chords), band.ChordRhythm, start, step);
        AddRhythm(song, Phrase(bar.Root, 0, kBass), band.BassRhythm, start, step);
        AddRhythm(song, {kDrum}, band.DrumRhythm, start, step);
        AddRhythm(song, {kShaker}, band.ShakerRhythm, start, step);
        start += kStepsPerBar * step;
    }
    // `start` has passed the last bar and is now the song's length: 12 bars at 116 BPM make 24.8
    // s.
    return SynthesiseLoop(std::move(name), kMusicPeak, start, std::move(song));
}

AudioClip PlayfulMusic() {
    const Band band{.BeatsPerMinute = 116,
                    .Lead = {.Voice = Marimba, .Seconds = 0.55f, .Gain = 0.8f},
                    .Chords = {.Voice = Marimba, .Seconds = 0.22f, .Gain = 0.2f},
                    .ChordRhythm = "..x...x.",
                    .BassRhythm = "x..xo...",
                    .DrumRhythm = "x...x...",
                    .ShakerRhythm = ".x.x.x.x"};
    return Arrange("music-playful", band,
                   {
                       {"C3", "E4 G4 C5", "E5 . G5 E5 . C5 D5 E5"},
                       {"A2", "E4 A4 C5", "C5 . A4 . . . A4 C5"},
                       {"F2", "F4 A4 C5", "F5 . A5 F5 . C5 D5 F5"},
                       {"G2", "D4 G4 B4", "D5 . . . G4 . . ."},
                       {"C3", "E4 G4 C5", "E5 . G5 E5 . C5 D5 E5"},
                       {"A2", "E4 A4 C5", "A5 . E5 . . . E5 G5"},
                       {"G2", "D4 G4 B4", "G5 . F5 D5 . B4 D5 ."},
                       {"C3", "E4 G4 C5", "C5 . . . . . . ."},
                       {"F2", "F4 A4 C5", "A5 . . G5 F5 . C5 ."},
                       {"E2", "E4 G4 B4", "G5 . . E5 B4 . . ."},
                       {"D3", "D4 F4 A4", "F5 . . E5 D5 . A4 ."},
                       {"G2", "D4 G4 B4", "B4 . D5 . G5 . . ."},
                   });
}

// A bar lasts 3 s and its chord notes 3.2 s, so each chord fades under the slow attack of the
// next, and the last one under the first when the loop repeats. The empty drum rhythm leaves the
// drum out.
AudioClip CalmMusic() {
    const Band band{.BeatsPerMinute = 80,
                    .Lead = {.Voice = Bell, .Seconds = 1.5f, .Gain = 0.6f},
                    .Chords = {.Voice = Sine, .Seconds = 3.2f, .Gain = 0.17f, .Attack = 0.5f, .Decay = 1},
                    .ChordRhythm = "x.......",
                    .BassRhythm = "x.....o.",
                    .DrumRhythm = "",
                    .ShakerRhythm = "..x...x."};
    return Arrange("music-calm", band,
                   {
                       {"G2", "B3 D4 G4", "B4 . D5 . G5 . F#5 D5"},
                       {"E2", "B3 E4 G4", "E5 . . B4 . . . ."},
                       {"C3", "C4 E4 G4", "C5 . E5 . G5 . A5 G5"},
                       {"D3", "A3 D4 F#4", "F#5 . . D5 . . . ."},
                       {"E2", "B3 E4 G4", "G5 . B5 . G5 . E5 ."},
                       {"C3", "C4 E4 G4", "E5 . . G5 . . C5 ."},
                       {"A2", "A3 C4 E4", "C5 . E5 . A4 . B4 C5"},
                       {"D3", "A3 D4 F#4", "A4 . . . . . . ."},
                   });
}

// A quaver is 0.227 s here and a lead note 0.34 s, so neighbouring notes of the tune overlap.
AudioClip DrivingMusic() {
    const Band band{.BeatsPerMinute = 132,
                    .Lead = {.Voice = Reed, .Seconds = 0.34f, .Gain = 0.45f, .Attack = 0.01f, .Decay = 2.5f},
                    .Chords = {.Voice = Marimba, .Seconds = 0.2f, .Gain = 0.2f},
                    .ChordRhythm = "x..x..x.",
                    .BassRhythm = "x.xox.xo",
                    .DrumRhythm = "x.x.x.x.",
                    .ShakerRhythm = ".x.x.x.x"};
    return Arrange("music-driving", band,
                   {
                       {"A2", "A3 C4 E4", "A4 . . C5 E5 . D5 C5"},
                       {"F2", "A3 C4 F4", "C5 . . A4 . . . ."},
                       {"C3", "G3 C4 E4", "G4 . . C5 E5 . G5 E5"},
                       {"G2", "G3 B3 D4", "D5 . . . . . B4 G4"},
                       {"A2", "A3 C4 E4", "A4 . . C5 E5 . D5 C5"},
                       {"F2", "A3 C4 F4", "F5 . . C5 . . A4 C5"},
                       {"G2", "G3 B3 D4", "D5 . B4 . G4 . B4 ."},
                       {"A2", "A3 C4 E4", "A4 . . . . . . ."},
                       {"D3", "A3 D4 F4", "F5 . F5 E5 D5 . A4 ."},
                       {"A2", "A3 C4 E4", "E5 . E5 D5 C5 . A4 ."},
                       {"F2", "A3 C4 F4", "A4 . C5 . F5 . E5 D5"},
                       {"E2", "G#3 B3 E4", "E5 . . . B4 . G#4 ."},
                   });
}

}

const AudioClip& MusicClip(Music music) {
    // The order must match the enumerators of `Music`, because the value is used as an index
    // without a check.
    static const AudioClip clips[] = {PlayfulMusic(), CalmMusic(), DrivingMusic()};
    return clips[static_cast<int>(music)];
}

}
