/*
 * Builds clips by chained calls and samples their tracks with a cubic curve through the keys. The
 * builders store keys as given, so the caller must pass them in order of time, which `Sample`
 * needs for its binary search. Cues are sorted as they are added.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace recess {
namespace {

/// The rate of change at a key: none at the ends and wherever the motion turns back.
Vector3 SlopeAt(const std::vector<Clip::Key>& keys, std::size_t i) {
    Vector3 slope(0);
    if (i == 0 || i + 1 == keys.size()) return slope;
    const Vector3 before = (keys[i].Value - keys[i - 1].Value) / std::max(keys[i].Time - keys[i - 1].Time, 1e-6f);
    const Vector3 after = (keys[i + 1].Value - keys[i].Value) / std::max(keys[i + 1].Time - keys[i].Time, 1e-6f);
    for (int axis = 0; axis < 3; ++axis) {
        // Slopes of 1 and 3 give 1.5. Opposite signs or a flat side give a product of 0 or less,
        // and the slope stays 0.
        const float product = before[axis] * after[axis];
        // The harmonic mean never overshoots.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

}

Vector3 Clip::Track::Sample(float time) const {
    if (Keys.empty()) return Vector3(Drives == Channel::Scale ? 1.0f : 0.0f);
    // The first key later than `time`, so the key before it is at or before `time`. The span is
    // therefore above 0 even where two keys share a time.
    const std::size_t next = std::ranges::upper_bound(Keys, time, {}, &Key::Time) - Keys.begin();
    if (next == 0) return Keys.front().Value;
    if (next == Keys.size()) return Keys.back().Value;

    const Key& from = Keys[next - 1];
    const Key& to = Keys[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    // With no slope at either key this ease is the whole curve; the next line adds the slopes and
    // vanishes at both keys, so the key values are met exactly.
    const Vector3 eased = from.Value + (to.Value - from.Value) * (t * t * (3 - 2 * t));
    return eased + (SlopeAt(Keys, next - 1) * (1 - t) - SlopeAt(Keys, next) * t) * (span * t * (1 - t));
}

Clip Clip::Once(std::string name, float length) {
    return {std::move(name), length, false, {}, {}};
}

Clip Clip::Loop(std::string name, float length) {
    return {std::move(name), length, true, {}, {}};
}

Clip& Clip::Move(std::string target, std::vector<Key> keys) {
    Tracks.push_back({std::move(target), Channel::Position, std::move(keys)});
    return *this;
}

Clip& Clip::Turn(std::string target, std::vector<Key> keys) {
    Tracks.push_back({std::move(target), Channel::Rotation, std::move(keys)});
    return *this;
}

Clip& Clip::Scale(std::string target, std::vector<Key> keys) {
    Tracks.push_back({std::move(target), Channel::Scale, std::move(keys)});
    return *this;
}

Clip& Clip::PoseBy(std::string parameter, float from, float to) {
    PosedBy = std::move(parameter);
    PoseFrom = from;
    PoseTo = to;
    return *this;
}

Clip& Clip::Raise(float time, std::string name) {
    // Goes after cues of the same time, so those are raised in the order they were added.
    Cues.insert(std::ranges::upper_bound(Cues, time, {}, &Cue::Time), {time, std::move(name)});
    return *this;
}

AnimationGraph AnimationGraph::OnTrigger(Clip clip) {
    // Copied before the clip is moved from, since both transitions need it. The first has no
    // `From`, so the trigger also restarts the clip while it plays.
    const std::string name = clip.Name;
    return {{Clip::Once("Rest", 0), std::move(clip)},
            {{.To = name, .Trigger = name, .Fade = 0}, {.From = name, .To = "Rest", .AtEnd = true, .Fade = 0}}};
}

}
