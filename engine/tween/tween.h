#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/axis.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_writer.h"

namespace recess {

/// Never 0 or -1, and never reused.
using TweenId = int;
inline constexpr TweenId kNoTween = -1;

/// A tween that has just been started, for setting its options in the same statement:
///
///     tweenId = TweenScale(Lamp, Vector3(1.2f), 0.1f).Ease(Ease::OutBack).OnComplete(this, &Bell::Settle);
///
/// A tween belongs to an object: it runs while that is inactive, and dies with it. It reads its start value at its
/// first update after the delay, and its last update gives exactly the end value.
class Tween {
public:
    explicit Tween(TweenId id) : m_Id(id) {}

    Tween Ease(recess::Ease ease);
    Tween Delay(float seconds);
    /// Goes there and back `trips` times, the duration being one leg; 0 or less is endless.
    Tween PingPong(int trips = 0);
    /// Plays from the start `times` times; 0 or less is endless.
    Tween Repeat(int times = 0);
    /// Ignores the time scale.
    Tween Unscaled(bool unscaled = true);

    /// Takes what a `Callback` takes. The function gets a value tween's value, or else the eased progress.
    template <class Owner, class Function>
    Tween OnUpdate(Owner&& owner, Function function) {
        return SetOnUpdate({owner, std::move(function)});
    }
    /// Takes what a `Callback` takes. A cancelled tween does not complete.
    template <class Owner, class Function>
    Tween OnComplete(Owner&& owner, Function function) {
        return SetOnComplete({owner, std::move(function)});
    }
    /// Destroys the tween's object after completion.
    Tween ThenDestroy();
    /// Switches the tween's object off on completion.
    Tween ThenDeactivate();

    TweenId Id() const { return m_Id; }
    operator TweenId() const { return m_Id; }

private:
    Tween SetOnUpdate(Callback<float> callback);
    Tween SetOnComplete(Callback<> callback);

    TweenId m_Id;
};

Tween TweenPosition(ObjectArg object, Vector3 to, float seconds);
Tween TweenLocalPosition(ObjectArg object, Vector3 to, float seconds);
Tween TweenScale(ObjectArg object, Vector3 to, float seconds);
/// Each angle goes the short way.
Tween TweenEuler(ObjectArg object, Vector3 to, float seconds);
Tween TweenLocalEuler(ObjectArg object, Vector3 to, float seconds);

// These write one axis and leave the others to whoever else drives them.
Tween TweenPosition(ObjectArg object, Axis axis, float to, float seconds);
Tween TweenLocalPosition(ObjectArg object, Axis axis, float to, float seconds);
Tween TweenScale(ObjectArg object, Axis axis, float to, float seconds);
Tween TweenEuler(ObjectArg object, Axis axis, float to, float seconds);
Tween TweenLocalEuler(ObjectArg object, Axis axis, float to, float seconds);

/// Turns by any number of degrees about a world axis, or about one of the object's own.
Tween TweenAround(ObjectArg object, Vector3 axis, float degrees, float seconds);
Tween TweenAroundLocal(ObjectArg object, Vector3 axis, float degrees, float seconds);

/// Moves at an even pace along a smooth curve through world points, from the first to the last.
Tween TweenPath(ObjectArg object, const std::vector<Vector3>& points, float seconds);
/// Jitters the local position by up to `amplitude`, dying away, and ends where it began.
Tween TweenShake(ObjectArg object, Vector3 amplitude, float seconds);

/// Drives nothing by itself: give it an `OnUpdate`.
Tween TweenValue(ObjectArg object, float from, float to, float seconds);
/// Drives nothing: give it an `OnComplete`.
Tween TweenWait(ObjectArg object, float seconds);

/// The root of all tweens. `begin` runs at the first update, reads the start value and answers the writer.
Tween StartTween(ObjectArg object, float seconds, std::function<TweenWriter()> begin);

/// The unclamped blend that tweens use; exact at both ends.
template <class Value>
Value Blend(const Value& from, const Value& to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}
inline Color Blend(const Color& from, const Color& to, float progress) {
    return {Blend(from.r, to.r, progress), Blend(from.g, to.g, progress), Blend(from.b, to.b, progress),
            Blend(from.a, to.a, progress)};
}

/// Tweens a property of a component, on that component's object: `read(component)`, `write(component, value)`.
template <class T, class Value, class Read, class Write>
Tween TweenProperty(T& component, Read read, Write write, Value to, float seconds) {
    return StartTween(component, seconds, [target = Ref<T>(component), read, write, to]() -> TweenWriter {
        const Value from = target ? Value(std::invoke(read, *target)) : to;
        return [target, write, from, to](float progress) {
            if (target) std::invoke(write, *target, Blend(from, to, progress));
        };
    });
}

/// An unknown or finished id is ignored.
void CancelTween(TweenId id);
void CancelTweens(ObjectArg object);
void PauseTweens(ObjectArg object);
void ResumeTweens(ObjectArg object);
bool IsTweenRunning(TweenId id);
bool HasTweens(ObjectArg object);

/// The frame loop's step.
void UpdateTweens();

}
