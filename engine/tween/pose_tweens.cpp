/*
 * Builds the tweens that move, scale, turn and shake objects. Each hands `StartTween` a function
 * that runs at the first update after any delay and returns the writer, which then gets the eased
 * progress on every update. Start values read in that function are therefore those of the moment
 * the motion begins, not of the call. Progress can leave the range from 0 to 1 with curves such as
 * `Back` and `Elastic`, so writers must cope with that.
 */
#include "engine/tween/tween.h"

// A tween ends with its object, so its writer may hold the object directly.
namespace recess {
namespace {

/// One of an object's vectors.
struct Channel {
    // The getter and setter are called on whatever object is given, so one channel serves all
    // objects.
    Vector3 (Object::*Read)() const;
    Object& (Object::*Write)(Vector3);
};

constexpr Channel kPosition{&Object::Position, &Object::SetPosition};
constexpr Channel kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Channel kEuler{&Object::Euler, &Object::SetEuler};
constexpr Channel kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};

// The functions keep the channel's address beyond this call, so it must be one of the constants
// above and not a temporary.
Tween TweenVector(Object& object, const Channel& channel, Vector3 to, float seconds) {
    return StartTween(object, seconds, [&object, channel = &channel, to]() -> TweenWriter {
        return [&object, channel, from = (object.*channel->Read)(), to](float progress) {
            (object.*channel->Write)(Blend(from, to, progress));
        };
    });
}

Tween TweenOneAxis(Object& object, const Channel& channel, Axis axis, float to, float seconds) {
    return StartTween(
        object, seconds, [&object, channel = &channel, index = static_cast<int>(axis), to]() -> TweenWriter {
            return [&object, channel, index, from = (object.*channel->Read)()[index], to](float progress) {
                // Reads the vector afresh on every update and replaces one component, so other
                // tweens or code can move the other axes meanwhile.
                Vector3 value = (object.*channel->Read)();
                value[index] = Blend(from, to, progress);
                (object.*channel->Write)(value);
            };
        });
}

Tween TweenAngles(Object& object, const Channel& channel, Vector3 to, float seconds) {
    return StartTween(object, seconds, [&object, channel = &channel, to]() -> TweenWriter {
        const Vector3 now = (object.*channel->Read)();
        const Vector3 way{DeltaAngle(now.x, to.x), DeltaAngle(now.y, to.y), DeltaAngle(now.z, to.z)};
        // Starts from an equivalent angle, so that a plain blend takes the short way: from 350 to
        // 10 the way is 20, and the blend runs from -10 to 10. It ends on exactly the angles asked
        // for.
        return [&object, channel, from = to - way, to](float progress) {
            (object.*channel->Write)(Blend(from, to, progress));
        };
    });
}

Tween TweenOneAngle(Object& object, const Channel& channel, Axis axis, float to, float seconds) {
    return StartTween(
        object, seconds, [&object, channel = &channel, index = static_cast<int>(axis), to]() -> TweenWriter {
            Vector3 angles = (object.*channel->Read)();
            const float from = to - DeltaAngle(angles[index], to);
            // Mutable, because `angles` and `readBack` carry over from one update to the next.
            // `angles` holds what was last asked for, and `readBack` what the object made of it.
            return [&object, channel, index, from, to, angles, readBack = angles](float progress) mutable {
                // Past a pitch of 90 the same rotation reads back as other angles: take them only if someone else
                // turned it.
                if (const Vector3 now = (object.*channel->Read)(); now != readBack) angles = now;
                angles[index] = Blend(from, to, progress);
                // Remembers the angles as the object reports them after the write. Comparing the
                // next reading with `angles` instead would take the object's own conversion for a
                // turn by someone else.
                readBack = ((object.*channel->Write)(angles).*channel->Read)();
            };
        });
}

/// Points along a Catmull-Rom curve through `points`, close enough together to be joined by straight lines.
std::vector<Vector3> Smoothed(const std::vector<Vector3>& points) {
    constexpr int kPiecesPerSpan = 16;
    // The first and last points stand in for the neighbours that the end spans lack.
    const auto at = [&](int index) { return points[Clamp(index, 0, Count(points) - 1)]; };
    std::vector<Vector3> line;
    for (int span = 0; span + 1 < Count(points); ++span) {
        const Vector3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
        for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
            // Runs from 0 to 15/16, as the point at 1 is the start of the next span. The last
            // point is added after the loop, so three points give 2 * 16 + 1 = 33.
            const float t = static_cast<float>(piece) / kPiecesPerSpan;
            line.push_back(b + t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    line.push_back(points.back());
    return line;
}

}

Tween TweenPosition(ObjectArg object, Vector3 to, float seconds) {
    return TweenVector(*object, kPosition, to, seconds);
}

Tween TweenLocalPosition(ObjectArg object, Vector3 to, float seconds) {
    return TweenVector(*object, kLocalPosition, to, seconds);
}

Tween TweenScale(ObjectArg object, Vector3 to, float seconds) {
    return TweenVector(*object, kScale, to, seconds);
}

Tween TweenEuler(ObjectArg object, Vector3 to, float seconds) {
    return TweenAngles(*object, kEuler, to, seconds);
}

Tween TweenLocalEuler(ObjectArg object, Vector3 to, float seconds) {
    return TweenAngles(*object, kLocalEuler, to, seconds);
}

Tween TweenPosition(ObjectArg object, Axis axis, float to, float seconds) {
    return TweenOneAxis(*object, kPosition, axis, to, seconds);
}

Tween TweenLocalPosition(ObjectArg object, Axis axis, float to, float seconds) {
    return TweenOneAxis(*object, kLocalPosition, axis, to, seconds);
}

Tween TweenScale(ObjectArg object, Axis axis, float to, float seconds) {
    return TweenOneAxis(*object, kScale, axis, to, seconds);
}

Tween TweenEuler(ObjectArg object, Axis axis, float to, float seconds) {
    return TweenOneAngle(*object, kEuler, axis, to, seconds);
}

Tween TweenLocalEuler(ObjectArg object, Axis axis, float to, float seconds) {
    return TweenOneAngle(*object, kLocalEuler, axis, to, seconds);
}

Tween TweenAround(ObjectArg object, Vector3 axis, float degrees, float seconds) {
    // Turns by a growing angle from the starting rotation instead of adding to the last one, so
    // rounding does not build up and 720 degrees make two full turns.
    return StartTween(object, seconds, [object, axis, degrees]() -> TweenWriter {
        return [object, axis, degrees, from = object->Rotation()](float progress) {
            object->SetRotation(AroundAxis(axis, degrees * progress) * from);
        };
    });
}

Tween TweenAroundLocal(ObjectArg object, Vector3 axis, float degrees, float seconds) {
    return StartTween(object, seconds, [object, axis, degrees]() -> TweenWriter {
        return [object, axis, degrees, from = object->LocalRotation()](float progress) {
            // The turn stands to the right of the starting rotation, so the axis is one of the
            // object's own; in `TweenAround` it stands to the left and the axis is the world's.
            object->SetLocalRotation(from * AroundAxis(axis, degrees * progress));
        };
    });
}

Tween TweenPath(ObjectArg object, const std::vector<Vector3>& points, float seconds) {
    // A curve needs two points. One point makes a plain move, and none a tween to the place the
    // object has at the call, which still lasts its time and completes.
    if (points.size() < 2) return TweenPosition(object, points.empty() ? object->Position() : points[0], seconds);
    return StartTween(object, seconds, [object, line = Smoothed(points)]() -> TweenWriter {
        std::vector<float> covered{0};
        // The length of the line up to each point, so that progress measures distance and unevenly
        // spaced points do not change the speed.
        for (int i = 1; i < Count(line); ++i) covered.push_back(covered.back() + Distance(line[i - 1], line[i]));
        return [object, line, covered](float progress) {
            const float distance = covered.back() * progress;
            // The search leaves out the first and last entries, so `next` is always the end of a
            // real piece, even for progress outside 0 to 1. With lengths 0, 1 and 3 and progress
            // 0.5, the distance is 1.5, `next` is 2 and the share is 0.25.
            const auto next = std::lower_bound(covered.begin() + 1, covered.end() - 1, distance) - covered.begin();
            const float share = InverseLerp(covered[next - 1], covered[next], distance);
            object->SetPosition(Lerp(line[next - 1], line[next], share));
        };
    });
}

Tween TweenShake(ObjectArg object, Vector3 amplitude, float seconds) {
    return StartTween(object, seconds, [object, amplitude]() -> TweenWriter {
        return [object, amplitude, rest = object->LocalPosition()](float progress) {
            // Each update takes a new direction about the resting place, not about the last one,
            // so the object does not drift. The swing shrinks to nothing at progress 1, and an
            // axis with amplitude 0 stays still.
            object->SetLocalPosition(rest + amplitude * EffectsRandom().OnUnitSphere() * (1 - progress));
        };
    });
}

}
