#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace recess {

/// Keyed motion of objects under an animator, relative to where they rest. A target is the name of a descendant of
/// the animator's object, or "" for that object itself.
struct Clip {
    enum class Channel { Position, Rotation, Scale };

    struct Key {
        float Time;
        Vector3 Value;
    };

    struct Track {
        std::string Target;
        Channel Drives;
        /// In order of time.
        std::vector<Key> Keys;

        /// Passes smoothly through the keys without overshooting them, and holds the first and the last.
        Vector3 Sample(float time) const;
    };

    struct Cue {
        float Time;
        std::string Name;
    };

    std::string Name;
    float Length = 1;
    bool Loops = false;
    std::vector<Track> Tracks;
    /// In order of time.
    std::vector<Cue> Cues;
    /// When set, the clip does not play on by itself: this float parameter of the animator picks its moment, from the
    /// start at `PoseFrom` to the end at `PoseTo`, clamped. A lean that follows the steering, a gauge's needle.
    std::string PosedBy{};
    float PoseFrom = 0;
    float PoseTo = 1;

    /// A clip that holds its last pose.
    static Clip Once(std::string name, float length);
    static Clip Loop(std::string name, float length);

    /// Keys are offsets from the rest position.
    Clip& Move(std::string target, std::vector<Key> keys);
    /// Keys are Euler angles on top of the rest rotation. They do not wrap: 0 to 360 is a full turn.
    Clip& Turn(std::string target, std::vector<Key> keys);
    /// Keys are factors of the rest scale.
    Clip& Scale(std::string target, std::vector<Key> keys);
    /// Raises the animator's `OnCue` with `name` each time the clip passes `time`.
    Clip& Raise(float time, std::string name);
    /// Hands the clip's moment to a float parameter, as `PosedBy`.
    Clip& PoseBy(std::string parameter, float from, float to);
};

/// A way from one clip to another, taken as soon as all its conditions hold.
struct Transition {
    /// Empty for any clip.
    std::string From{};
    std::string To{};
    /// A trigger that must be set; taking the transition clears it.
    std::string Trigger{};
    /// A flag that must be set.
    std::string If{};
    /// A flag that must be clear.
    std::string Unless{};
    /// Waits until the present clip has played through.
    bool AtEnd = false;
    /// Seconds over which the old pose blends into the new clip.
    float Fade = 0.1f;
};

/// Everything an animator can play. It starts with the first clip, and earlier transitions win over later ones.
struct AnimationGraph {
    std::vector<Clip> Clips;
    std::vector<Transition> Transitions;

    /// Rests until a trigger with the clip's name is set, then plays it from the start: a bounce, a pulse.
    static AnimationGraph OnTrigger(Clip clip);
};

}
