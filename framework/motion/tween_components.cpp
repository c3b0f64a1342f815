/*
 * Starts tweens whose goals are relative to the object's pose when they start. `StartMoving`
 * returns its tween so that each subclass can choose how it repeats, and the scaling class keeps
 * an id for `Stop`.
 */
#include "framework/motion/tween_components.h"

namespace recess {

Tween TweenDisplacement::StartMoving() {
    const Vector3 displacement{movementDirectionX, movementDirectionY, movementDirectionZ};
    const Vector3 lead = StartFromCenter ? displacement / 2.f : Vector3(0);
    Object& self = Owner();
    if (MoveLocal) {
        self.SetLocalPosition(self.LocalPosition() - lead);
    } else {
        self.Move(-lead);
    }
    // Reads the position after the lead is applied: when centred, a displacement of 4 from 10 runs
    // from 8 to 12.
    Tween tween = MoveLocal ? TweenLocalPosition(self, self.LocalPosition() + displacement, AnimationDuration)
                            : TweenPosition(self, self.Position() + displacement, AnimationDuration);
    return tween.Ease(Ease).Unscaled(IgnoreTimeScale);
}

void TweenMove::OnFirstFrame() {
    Tween tween = StartMoving();
    if (Repeat) tween.Repeat();
}

void TweenRotation::Play() {
    TweenLocalEuler(this, Owner().LocalEuler() + Rotation, Duration).Ease(AnimationEase).PingPong();
}

void motion::TweenScale::OnFirstFrame() {
    if (AutoPlay) Play();
}

void motion::TweenScale::Play() {
    Vector3 growth = MaxAmplitude;
    if (RandomValue) {
        // Drawn once per `Play`, so a loop repeats the same swell.
        for (int axis = 0; axis < 3; ++axis) growth[axis] = Random().Float(0, MaxAmplitude[axis]);
    }
    Tween tween = recess::TweenScale(this, Owner().LocalScale() + growth, AnimationDuration).Ease(AnimationEase);
    tweenId = Loop ? tween.PingPong() : tween;
}

void motion::TweenScale::Stop() {
    CancelTween(tweenId);
    // Comes after the cancelling, or the tween would overwrite the scale.
    ResetScale();
}

}
