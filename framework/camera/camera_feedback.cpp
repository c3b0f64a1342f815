/*
 * Shakes an object by tweening its local position away from a stored rest position, and rolls a
 * camera by its target's x. Every shake begins in Jolt, which cancels running tweens and returns
 * to rest first, so interrupted shakes do not add up to a lasting offset.
 */
#include "framework/camera/camera_feedback.h"

namespace recess {

void CameraFeedback::OnCreated() {
    Instance = this;
    defaultLocalPosition = Owner().LocalPosition();
}

void CameraFeedback::ScreenshakeSoft() {
    // The way back is a second tween with its own delay and easing, where the other shakes go back
    // and forth by PingPong.
    Jolt(SoftAmplitude, SoftDurationIn, SoftEaseIn).OnComplete(this, &CameraFeedback::Settle);
}

void CameraFeedback::ScreenshakeHard(int loopCount) {
    Jolt(HardAmplitude, HardDuration, HardEaseIn).PingPong(loopCount);
}

void CameraFeedback::ScreenRumble() {
    Jolt(RambleAmplitude, RambleDuration, RambleEaseIn).PingPong(RambleLoops);
}

Tween CameraFeedback::Jolt(Vector3 amplitude, float seconds, Ease ease) {
    CancelTweens(this);
    Owner().SetLocalPosition(defaultLocalPosition);
    return TweenLocalPosition(this, defaultLocalPosition + amplitude, seconds).Ease(ease);
}

void CameraFeedback::Settle() {
    TweenLocalPosition(this, defaultLocalPosition, SoftDurationOut).Ease(SoftEaseOut).Delay(SoftDelayOut);
}

void CameraRoller::OnFrame() {
    if (!Target) return;
    const float x = (UseLocalPosition ? Target->LocalPosition() : Target->Position()).x;
    // With the defaults, x = 0 gives a share of 0.5 and no roll; x = 2.5 gives 1 and a roll of 10
    // degrees.
    const float roll = Lerp(-MaxRollAngle, MaxRollAngle, Ratio(x, MaxTargetAmplitude) + 0.5f);
    const Vector3 angles = Owner().LocalEuler();
    Owner().SetLocalEuler({angles.x, angles.y, roll});
}

}
