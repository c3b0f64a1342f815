#pragma once

#include "engine/tween/tween.h"

namespace recess {

/// What `TweenMove` and `TweenPingPong` share: a displacement that starts at the first frame.
class TweenDisplacement : public Component {
public:
    recess::Ease Ease = recess::Ease::Linear;
    bool MoveLocal = false;
    bool IgnoreTimeScale = false;
    float movementDirectionX = 0, movementDirectionY = 0, movementDirectionZ = 0;
    float AnimationDuration = 0;
    /// Centres the motion on where the object was placed.
    bool StartFromCenter = false;

protected:
    Tween StartMoving();
};

/// Moves its object by a displacement, once or over and over from the start.
class TweenMove : public TweenDisplacement {
public:
    bool Repeat = true;

private:
    void OnFirstFrame() override;
};

/// Moves its object by a displacement and back, for ever.
class TweenPingPong : public TweenDisplacement {
    void OnFirstFrame() override { StartMoving().PingPong(); }
};

/// Rocks its object by `Rotation` and back, for ever.
class TweenRotation : public Component {
public:
    Vector3 Rotation{0};
    float Duration = 0;
    Ease AnimationEase = Ease::InOutCubic;

    void Play();
    /// Pauses every tween of the object.
    void Stop() { PauseTweens(this); }
    void Resume() { ResumeTweens(this); }

private:
    void OnFirstFrame() override { Play(); }
};

// A namespace of its own, because the function `TweenScale` would hide the class.
namespace motion {

/// Swells its object by `MaxAmplitude`, once or back and forth.
class TweenScale : public Component {
public:
    Vector3 MaxAmplitude{0};
    /// Swell by a random part of the amplitude on each axis.
    bool RandomValue = false;
    float AnimationDuration = 0;
    Ease AnimationEase = Ease::Linear;
    bool AutoPlay = true;
    bool Loop = true;
    Vector3 defaultScale{1};
    TweenId tweenId = kNoTween;

    /// Starts from the present scale.
    void Play();
    void Stop();
    void ResetScale() { Owner().SetLocalScale(defaultScale); }

private:
    void OnCreated() override { defaultScale = Owner().LocalScale(); }
    void OnFirstFrame() override;
};

}

}
