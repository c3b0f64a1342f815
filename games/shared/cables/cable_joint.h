#pragma once

#include "engine/core/component.h"

namespace recess {

class Body;
class ParticleSystem;
class RopeJoint;
class Spline;
class SplineMeasure;

/// The layer of the 2D colliders that a swipe can cut.
Layer CableLayer();

/// A rope that holds a body from this object, until it is cut.
class CableJoint : public Component {
public:
    /// Raised by every cable as it is cut.
    static inline Event<> OnCut;

    /// The held body. Without one, the joint keeps the body that it has.
    Ref<Body> Ball;
    /// The rope is as long as the body is far away at the first frame; otherwise it is `CableLengthOverride` long.
    bool AutoCableLength = true;
    float CableLengthOverride = 5;
    /// Cleared by the cut.
    bool Cuttable = true;
    Ref<RopeJoint> Joint;
    /// Two points, each following an object of its own: the anchor's end, then the held one.
    Ref<Spline> CurveToDraw;
    Ref<ParticleSystem> cutParticles;

    void InitCable();
    /// Lets the body go, and leaves a stub that dangles from the anchor.
    void Cut(Vector3 cutPosition);
    /// Strews sparks from that far along the rope to its held end.
    void PlayParticlesAlongCurve(float startDistance);

private:
    void OnFirstFrame() override { InitCable(); }
    void OnFrame() override;
    /// A rope with length to spare sags under its own weight.
    void OnLateFrame() override;

    Object& HeldEnd() const;

    Ref<SplineMeasure> curveMeasure;
};

/// Keeps the `EdgeCollider2D` on the same object lying along its `Spline`, so that a cable is cut where it is seen.
class CableOutline : public Component {
    void OnLateFrame() override;
};

}
