#pragma once

#include "engine/core/component.h"

namespace recess {

class Label;
class Spline;
class SplineMeasure;

}

namespace recess::rope {

/// One piece of the rope's shadow, at its share of a curve's length.
class Vaski_RopeShadowPart : public Component {
public:
    Ref<Spline> CurveToFollow;
    Ref<SplineMeasure> curveMath;
    /// From 0 to below 1.
    float distanceOnCurve = 0;

    void init(Spline& curve, float distanceRatio);

private:
    void OnLateFrame() override;
};

/// Lays the rope's shadow along a curve of the arena's scenery.
class Vaski_RopeShadowManager : public Component {
public:
    static inline Ref<Vaski_RopeShadowManager> Instance;

    Ref<Vaski_RopeShadowPart> ShadowPart;
    int ShadowParts = 40;
    Ref<Spline> CurveToFollow;

    /// Lays a row of pieces along `curve`'s object; each call lays another.
    void SetCurve(const Ref<Object>& curve);

private:
    void OnCreated() override { Instance = this; }

    void InitializeShadowParts();
};

/// A count-down caption that its animation drives.
class CountDown : public Component {
public:
    void Text1();
    void Text2();
    void Text3();
    void TextJump();

private:
    void OnFirstFrame() override;

    Ref<Label> text;
};

/// Stays where another object is.
class QuadFollower : public Component {
public:
    Ref<Object> _toFollow;

private:
    void OnLateFrame() override;
};

/// A hook for the score's animation.
class ScoreAnim : public Component {
public:
    void ScoreUpdate() {}
};

/// For developers: F1 saves a picture of the screen, under a new number each time.
class TakeScreenshot : public Component {
public:
    int screenshotCount = 0;

private:
    void OnFrame() override;
};

}
