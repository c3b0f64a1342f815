#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace recess::kit {

/// What a note sounds like. `Hiss` is a band of noise around the pitch and `Rumble` all the noise below it.
enum class Timbre { Sine, Marimba, Bell, Bass, Reed, Metal, Hiss, Rumble };

/// One struck note. It starts and ends at silence, so no mix of notes can click.
struct Note {
    Timbre Voice = Timbre::Sine;
    float Hz = 440;
    /// The pitch that the note slides to by its end; 0 holds `Hz`.
    float ToHz = 0;
    float Seconds = 0.2f;
    float Gain = 1;
    /// When the note starts within its clip, in seconds.
    float At = 0;
    float Attack = 0.004f;
    /// How far it dies away over its length, as a power of e; 0 sustains.
    float Decay = 4;
};

using Notes = std::vector<Note>;

/// The frequency of a note written like "A4" or "F#5".
float Pitch(std::string_view name);

/// Plays `like` once for each word of `tune`, `step` seconds apart. A word is a pitch or "." for a rest.
Notes Phrase(std::string_view tune, float step, const Note& like);

/// Both sets of notes, played together.
Notes operator+(Notes first, const Notes& second);

/// A clip that lasts until its last note ends and whose loudest sample is `peak`.
AudioClip Synthesise(std::string name, float peak, Notes notes);

/// A clip of `seconds` that repeats without a seam: notes that ring past its end carry on at its start.
AudioClip SynthesiseLoop(std::string name, float peak, float seconds, Notes notes);

}
