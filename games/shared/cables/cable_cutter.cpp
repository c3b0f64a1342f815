/*
 * Turns pieces of a swipe into cuts: a ray finds colliders on the cable layer, and the
 * `CableJoint` above each hit does the cutting.
 */
#include "games/shared/cables/cable_cutter.h"

#include "engine/physics/physics_2d.h"
#include "games/shared/cables/basket_ball_passive.h"
#include "games/shared/cables/cable_joint.h"

namespace recess {
namespace {

std::vector<RayHit2D> Crossings(Vector2 from, Vector2 to) {
    return Physics2D::CastRayAll(from, to - from, Distance(from, to), CableLayer());
}

void CutAt(const RayHit2D& hit) {
    // The outline's collider sits on a child of the cable's object, so the joint is looked for
    // among the parents.
    if (const auto cable = hit.Target->Owner().FindInParents<CableJoint>()) cable->Cut({hit.Point, 0});
}

}

void CableCutter::OnCreated() {
    Instance = this;
    SwipeCutter::Instance = this;
}

void CableCutter::TryCutAll(Vector3 a, Vector3 b) {
    // A cable that is hit twice is still cut once, since `Cut` clears `Cuttable`.
    for (const RayHit2D& hit : Crossings(a, b)) CutAt(hit);
}

void CableCutter::TryCut(Vector3 a, Vector3 b) {
    if (const auto hits = Crossings(a, b); !hits.empty()) CutAt(hits.front());
}

void CableCutter::CutEveryCableInlevel() {
    const Vector3 ball = BasketBallPassive::Instance->Owner().Position();
    for (const auto& cable : FindAllInScene<CableJoint>()) cable->Cut((cable->Owner().Position() + ball) / 2.f);
}

}
