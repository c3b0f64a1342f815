/*
 * Keeps one collider's form, pose and tree leaf in step with the scene, and judges how a shape
 * posed by the game has moved between steps. Notices from the scene set flags and queue the shape
 * once; Refresh then reads the collider, and must come before BeginStep, whose judgement needs the
 * form. BeginStep chooses between glide and leap by comparing the pose with m_LastPose, which
 * EndStep then brings up to date.
 */
#include "engine/physics/internal/shape.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/internal/space.h"

namespace recess::physics {
namespace {

/// A move is steady when it is at most this many times the one before: a step may see one frame's move or two.
constexpr btScalar kPaceJitter = 3;
/// A move from rest that still counts as steady.
constexpr btScalar kGentleStart = 0.05;
/// An unsteady move glides up to this length; anything longer is a leap.
constexpr btScalar kLongestHop = 1;
constexpr btScalar kWidestTurn = Radians(45);

btScalar AngleBetween(const btTransform& from, const btTransform& to) {
    // Equal bases skip the arccosine, where rounding could make a tiny turn, and so a move, out of
    // standing still.
    return from.getBasis() == to.getBasis() ? 0 : from.getRotation().angleShortestPath(to.getRotation());
}

btScalar Reach(const btDbvtVolume& box) {
    return box.Center().length() + box.Extents().length();
}

}

Shape::Shape(Space& space, Collider& collider)
    : m_Space(space), m_Collider(&collider), m_Serial(collider.Serial()), m_Trigger(collider.IsTrigger()) {
    MarkStale();
}

void Shape::SetIgnored(Collider& a, Collider& b, bool ignored) {
    for (const auto& [own, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        // Dropping dead entries and the old entry first keeps a repeated call from adding
        // duplicates, and is all that ending an ignore takes.
        std::erase_if(*own->m_Ignored,
                      [other = other](const Ref<Collider>& entry) { return !entry || entry == other; });
        if (ignored) own->m_Ignored->emplace_back(other);
    }
}

void Shape::MarkStale() {
    if (!std::exchange(m_Stale, true)) m_Space.NoteStale(*this);
}

void Shape::NoteMoved() {
    // During publishing, a move of a shape on a dynamic body is the step's own outcome and must
    // not be read back as a change by the game.
    if (m_Space.IsPublishing() && DynamicCarrier()) return;
    m_MoveDelta = Time::Delta();
    MarkStale();
}

void Shape::LeaveBody() {
    if (m_Carrier) std::exchange(m_Carrier, nullptr)->Drop(*this);
    m_SeeksBody = true;
    MarkStale();
}

void Shape::Retire() {
    if (m_Carrier) std::exchange(m_Carrier, nullptr)->Drop(*this);
    // The shape outlives this call until the space drops it, so the leaf has to go now or searches
    // would still find it.
    if (m_Leaf) m_Space.Tree().Remove(std::exchange(m_Leaf, nullptr));
    m_Collider = nullptr;
}

bool Shape::Ignores(const Shape& other) const {
    return std::ranges::any_of(*m_Collider->m_Ignored, [&](const auto& entry) { return entry == other.m_Collider; });
}

Mover* Shape::DynamicCarrier() const {
    return m_Carrier && m_Carrier->IsDynamic() ? m_Carrier : nullptr;
}

btScalar Shape::Thickness() const {
    const btVector3 extents = m_OwnBox.Extents();
    return extents[extents.minAxis()];
}

void Shape::Refresh() {
    if (!std::exchange(m_Stale, false) || IsRetired()) return;
    const Object& object = m_Collider->Owner();
    if (std::exchange(m_SeeksBody, false)) JoinBody();
    if (Geometry geometry = m_Collider->Describe(object.Scale()); !m_Form || !geometry.Resembles(m_Geometry)) {
        Rebuild(std::move(geometry));
    }
    m_Layer = object.GetLayer();
    m_Object.setWorldTransform(PoseOf(object, m_Collider->Center()));
    m_Stirred = true;
    if (m_Carrier) m_Carrier->Disturb();
    Fit(BoxAround(*m_Form, Pose()));
}

void Shape::JoinBody() {
    const Ref<Body> body = m_Collider->AttachedBody();
    m_Carrier = body ? Mover::Of(*body) : nullptr;
    if (m_Carrier) m_Carrier->Take(*this);
    // Fit asks for pairs only when the leaf's box changes, and a change of body can leave that box
    // as it was.
    m_NeedsPairs = true;
}

void Shape::Rebuild(Geometry geometry) {
    m_Form = geometry.Build();
    m_Geometry = std::move(geometry);
    m_OwnBox = BoxAround(*m_Form, btTransform::getIdentity());
    m_Object.setCollisionShape(m_Form.get());
    ++m_FormRevision;
}

void Shape::Fit(const btDbvtVolume& box) {
    if (m_Space.Tree().Fit(m_Leaf, *this, box)) m_NeedsPairs = true;
}

void Shape::BeginStep(float step, std::int64_t framesSinceStep) {
    if (!m_Stirred) {
        // Halving lets a move resume after an idle step: a pace of 0.2 fades to 0.1, which still
        // allows 0.1 * 3 + 0.05 = 0.35. After three idle steps the limit is 0.125, and a move of
        // 0.2 is unsteady.
        m_Pace /= 2;
    } else if (std::exchange(m_New, false) || DynamicCarrier()) {
        m_LastPose = Pose();
        m_Pace = 0;
    } else {
        // A delta that differs from the step marks a move made in frames, which is spread over the
        // frames since the last step. One frame of 0.05 s that moves the shape by 1 gives a speed
        // of 20, even if the step is 0.02 s.
        const bool movedInFrames = m_MoveDelta != step && m_MoveDelta > 0;
        JudgeMove(movedInFrames ? m_MoveDelta * static_cast<btScalar>(framesSinceStep) : step);
    }
}

void Shape::JudgeMove(btScalar seconds) {
    const btScalar distance = Pose().getOrigin().distance(m_LastPose.getOrigin());
    const btScalar turn = AngleBetween(m_LastPose, Pose());
    const btScalar move = distance + turn * Reach(m_OwnBox);
    const bool steady = move <= std::exchange(m_Pace, move) * kPaceJitter + kGentleStart;
    // From rest the steady limit is 0.05, so a hop of 0.8 glides only because it is short, and one
    // of 1.2 is a leap. After a pace of 0.5 the limit is 1.55, and the same 1.2 glides.
    m_Glides = move > 0 && turn <= kWidestTurn && (steady || distance <= kLongestHop);
    if (!m_Glides) {
        m_LastPose = Pose();
        return;
    }
    Expect(m_LastPose);
    // An unsteady glide keeps its way from the last pose but gets no velocity to pass on to
    // bodies.
    if (!steady) return;
    btVector3 velocity, spin;
    btTransformUtil::calculateVelocity(m_LastPose, Pose(), seconds, velocity, spin);
    m_Object.setLinearVelocity(velocity);
    m_Object.setAngularVelocity(spin);
    m_Object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
}

Passage Shape::Way() const {
    // A sphere's pose sits at its centre, so turning it sweeps no extra space.
    const btScalar swing = m_Stirred && !IsSphere() ? AngleBetween(m_LastPose, Pose()) * Reach(m_OwnBox) : 0;
    return {*m_Form, m_LastPose, Pose(), swing};
}

void Shape::Expect(const btTransform& pose) {
    btDbvtVolume box;
    Merge(BoxAround(*m_Form, Pose()), BoxAround(*m_Form, pose), box);
    Fit(box);
}

void Shape::CarryTo(const btTransform& pose) {
    m_Object.setWorldTransform(pose);
    m_Stirred = true;
}

void Shape::EndStep() {
    if (!std::exchange(m_Stirred, false)) return;
    m_LastPose = Pose();
    if (!std::exchange(m_Glides, false)) return;
    m_Object.setLinearVelocity(kZero);
    m_Object.setAngularVelocity(kZero);
    m_Object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
}

btRigidBody& Shape::SolverBody() {
    Mover* carrier = DynamicCarrier();
    // The shape's own object has zero mass, so the solver cannot push it, though its velocity
    // still counts.
    return carrier ? carrier->Rigid() : m_Object;
}

}
