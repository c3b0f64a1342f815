/*
 * Builds a cable's objects below its anchor and hands them to a `CableJoint`, which connects them
 * on its first frame.
 */
#include "games/shared/cables/cable_rig.h"

#include "engine/physics/joint.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/spline/spline.h"
#include "kit/effects/effects.h"

namespace recess {
namespace {

Spline& AddCurve(Object& anchor, Color color, float width) {
    // On this layer the cutter's rays can find the outline.
    Object& curve = anchor.AddChild("Curve").SetLayer(CableLayer());
    Spline& spline = curve.Add<Spline>();
    // The order counts: `CableJoint` takes the first point as the anchor's and the last as the
    // held one.
    spline.AddFollowingPoint(anchor.AddChild("AnchoredEnd")).AddFollowingPoint(anchor.AddChild("HeldEnd"));
    LineRenderer& line = curve.Add<LineRenderer>();
    line.Colors = color;
    line.SetWidth(width);
    curve.Add<SplineLine>();
    // As a trigger the outline can be hit by a swipe without pushing bodies about.
    curve.Add<EdgeCollider2D>().SetTrigger();
    curve.Add<CableOutline>();
    return spline;
}

}

CableJoint& AddCable(Object& anchor, Body& held, Color color, float width) {
    const Assembly assembly;
    CableJoint& cable = anchor.Add<CableJoint>();
    // Only noted here; `InitCable` passes it to the joint.
    cable.Ball = held;
    cable.Joint = anchor.Add<RopeJoint>();
    cable.CurveToDraw = AddCurve(anchor, color, width);
    cable.cutParticles = kit::Sparks(anchor.AddChild("Sparks"));
    cable.cutParticles->StartSpeed = {0.3f, 2};
    return cable;
}

}
