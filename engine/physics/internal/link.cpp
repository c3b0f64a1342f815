/*
 * Ties a joint to the bodies at its ends for one step at a time. BeginStep finds the ends, works
 * out the joint's pose as each of them carries it, has the joint build a constraint from the two
 * poses, and decides whom to wake. Constraint and ShareStop then rely on what BeginStep stored.
 */
#include "engine/physics/internal/link.h"

namespace recess::physics {
namespace {

Ref<Body> IfLive(const Ref<Body>& body) {
    return body && body->IsLive() ? body : nullptr;
}

Mover* DynamicMover(const Ref<Body>& body) {
    Mover* mover = body ? Mover::Of(*body) : nullptr;
    return mover && mover->IsDynamic() ? mover : nullptr;
}

}

btTransform LinkEnds::OwnFrame(Quaternion turn) const {
    return Own.getWorldTransform().inverseTimes(OwnPose * btTransform(ToBullet(turn)));
}

btTransform LinkEnds::OtherFrame(Quaternion turn) const {
    return Other.getWorldTransform().inverseTimes(OtherPose * btTransform(ToBullet(turn)));
}

void Link::LetGo() {
    if (m_Own) m_Own->WakeUp();
    if (m_Other) m_Other->WakeUp();
}

void Link::Rebind(const Ref<Body>& own, const Ref<Body>& other) {
    // The flag matters when m_Other has become null by itself since it was bound: both ends then
    // compare equal, yet the connection is gone.
    if (own == m_Own && other == m_Other && m_Connected == static_cast<bool>(other)) return;
    LetGo();
    m_Own = own;
    m_Other = other;
    m_Connected = static_cast<bool>(other);
    m_Grip.reset();
}

btTransform Link::GripPose() {
    const Object& base = m_Other ? m_Other->Owner() : SceneRoot();
    // The grip is kept until an end or the anchor changes, so its pose follows the base. Gripped
    // at 2 from a base at 5, it lies at 8 once the base has moved to 6.
    if (!m_Grip || m_Joint->Anchor != m_GrippedAnchor) {
        const Object& object = m_Joint->Owner();
        m_GrippedAnchor = m_Joint->Anchor;
        m_Grip = {base.PointToLocal(object.PointToWorld(m_Joint->Anchor)),
                  glm::conjugate(base.Rotation()) * object.Rotation()};
        LetGo();
    }
    return btTransform(ToBullet(base.Rotation() * m_Grip->Rotation), ToBullet(base.PointToWorld(m_Grip->Point)));
}

void Link::BeginStep(btRigidBody& world) {
    m_Constraint.reset();
    Rebind(IfLive(m_Own ? m_Own : m_Joint->Owner().Find<Body>()), IfLive(m_Joint->ConnectedBody));
    if (m_Own && m_Other && !m_Joint->CollideConnected) Mover::Of(*m_Own)->Spare(*Mover::Of(*m_Other));
    Mover* own = DynamicMover(m_Own);
    Mover* other = DynamicMover(m_Other);
    m_Held = own ? own : other;
    m_Partner = nullptr;
    // Either no end is dynamic or both are the same body, so there is nothing to solve. A new grip
    // is taken when that changes.
    if (own == other) return m_Grip.reset();

    LinkEnds ends{own ? own->Rigid() : world, other ? other->Rigid() : world, PoseOf(m_Joint->Owner(), m_Joint->Anchor),
                  GripPose()};
    m_Joint->Constrain(ends);
    m_Constraint = std::move(ends.Constraint);
    if (ends.IsLoose) {
        m_Held->Wake();
    } else {
        if (own) m_Partner = other;
        m_Held->MarkJointed();
        if (m_Partner) m_Partner->MarkJointed();
    }
    if (ends.Drives) {
        m_Held->Wake();
        if (m_Partner) m_Partner->Wake();
    }
    if (own && other) return own->JoinIsland(*other);
    const btTransform& fixedPose = own ? ends.OtherPose : ends.OwnPose;
    // The one dynamic end may be asleep, so it must be woken when the fixed end has moved.
    if (!(std::exchange(m_FixedPose, fixedPose) == fixedPose)) m_Held->Wake();
}

bool Link::ShareStop() const {
    if (!m_Partner || !m_Held->IsAwake() || m_Held->MoveShare() == m_Partner->MoveShare()) return false;
    // StopAt only ever lowers a share, so both ends finish at the smaller one: 0.4 and 1 become
    // 0.4 and 0.4.
    m_Held->StopAt(m_Partner->MoveShare());
    m_Partner->StopAt(m_Held->MoveShare());
    return true;
}

btTypedConstraint* Link::Constraint() const {
    return m_Constraint && m_Held->IsAwake() ? m_Constraint.get() : nullptr;
}

}
