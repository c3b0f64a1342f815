/*
 * Carries a cable from its first frame to its cut. `InitCable` ties the joint, the curve's held
 * end and the ball together, and adds the measure whose presence tells the other methods that the
 * cable is ready. `Cut` moves the held end to a new body of its own, which frees the ball while
 * the joint goes on holding the stub. Every late frame the curve is bent to suit the joint's
 * slack, and `CableOutline` lays the collider along the curve.
 */
#include "games/shared/cables/cable_joint.h"

#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_2d.h"
#include "engine/spline/spline.h"
#include "framework/settings/vibration_manager.h"
#include "games/shared/cables/basket_ball_passive.h"

namespace recess {
namespace {

constexpr float kStubShare = 0.8f;
constexpr float kStubDrag = 2;
constexpr float kSparkSpacing = 0.25f;
constexpr int kSparksPerPlace = 5;
constexpr int kOutlinePieces = 8;
/// How far a slack rope's middle hangs for each unit of rope to spare.
constexpr float kSagPerSlack = 0.9f;
constexpr float kLongestSag = 3;

}

Layer CableLayer() {
    return Layer::Named("Cable");
}

void CableJoint::InitCable() {
    if (Ball) Joint->ConnectedBody = Ball;
    Object& held = Joint->ConnectedBody->Owner();
    curveMeasure = CurveToDraw->Owner().Add<SplineMeasure>();

    SplinePoint& anchor = CurveToDraw->Points.front();
    const Vector3 start = anchor.Follows->Position();
    anchor.HandleOut = anchor.Follows->PointToLocal(start + Unit(held.Position() - start));
    // As a child of the held body, the curve's end moves with it and needs no update of its own.
    HeldEnd().SetParent(held).SetLocalPosition(Vector3(0));

    Joint->Length = AutoCableLength ? Distance(Owner().Position(), held.Position()) : CableLengthOverride;
    if (const auto ball = held.Find<BasketBallPassive>()) ball->Connect(*this);
}

void CableJoint::Cut(Vector3 cutPosition) {
    // A second cut, or one that comes before `InitCable`, does nothing.
    if (!Cuttable || !curveMeasure) return;
    Cuttable = false;
    VibrationManager::VibrateMedium();
    OnCut.Raise();
    // Has to come before the held end is moved to the cut, while the curve still reaches the ball.
    PlayParticlesAlongCurve(curveMeasure->ClosestDistance(cutPosition));

    // The loose end goes under the cable, not to the top of the scene, where it would outlive its level.
    Body& looseEnd = HeldEnd().SetParent(Owner()).SetPosition(cutPosition).Add<Body>();
    looseEnd.Drag = kStubDrag;
    // The stub swings on with the ball's speed, which must be read before the joint changes bodies
    // below.
    looseEnd.SetVelocity(Joint->ConnectedBody->Velocity());
    // A cut 5 away from the anchor leaves a stub of 0.8 * 5 = 4.
    Joint->Length = kStubShare * Distance(Owner().Position(), cutPosition);
    // Kept because the next line overwrites the joint's body, and the ball must still be told.
    const Ref<Body> released = Joint->ConnectedBody;
    Joint->ConnectedBody = looseEnd;
    // Told last, when the joint has let go, so any spin is given to a ball that this cable no
    // longer holds.
    if (const auto ball = released->Owner().Find<BasketBallPassive>()) ball->Disconnect(*this);
}

void CableJoint::PlayParticlesAlongCurve(float startDistance) {
    const float length = curveMeasure->Length();
    Log::Info("start : " + ToText(startDistance) + " total : " + ToText(length));
    // From 1 on a rope of length 2, sparks appear at 1, 1.25, 1.5 and 1.75, five at each; the very
    // end gets none.
    for (float distance = startDistance; distance < length; distance += kSparkSpacing) {
        cutParticles->Owner().SetPosition(curveMeasure->PositionAt(distance));
        cutParticles->Emit(kSparksPerPlace);
    }
}

void CableJoint::OnFrame() {
    if (Input::KeyPressed(Key::Space)) PlayParticlesAlongCurve(0);
}

void CableJoint::OnLateFrame() {
    if (!curveMeasure || !Joint->ConnectedBody) return;
    SplinePoint &anchor = CurveToDraw->Points.front(), &end = CurveToDraw->Points.back();
    const Vector3 start = anchor.Follows->Position(), finish = end.Follows->Position();
    const float slack = Joint->Length - Distance(start, finish);
    // A rope of length 5 with its ends 3 apart has 2 to spare and a sag of 1.8. A stretched rope
    // has negative slack, which counts as 0, and the sag stops at 3 however long the rope is.
    const Vector3 sag = kDown * std::min(kSagPerSlack * std::max(slack, 0.f), kLongestSag);
    // The anchor's handle also points towards the held end, so a rope without slack runs straight.
    // Both handles are turned into the space of the object that their point follows.
    anchor.HandleOut = anchor.Follows->DirectionToLocal(Unit(finish - start) + sag);
    end.HandleIn = end.Follows->DirectionToLocal(sag);
}

Object& CableJoint::HeldEnd() const {
    return *CurveToDraw->Points.back().Follows;
}

void CableOutline::OnLateFrame() {
    const SplineSpan span = Owner().Get<Spline>().Spans().front();
    std::vector<Vector2> points;
    // Eight pieces need nine points, hence `<=`. The first span is the whole cable, as the curve
    // has two points.
    for (int i = 0; i <= kOutlinePieces; ++i) {
        points.emplace_back(Owner().PointToLocal(span.PositionAt(static_cast<float>(i) / kOutlinePieces)));
    }
    Owner().Get<EdgeCollider2D>().SetPoints(std::move(points));
}

}
