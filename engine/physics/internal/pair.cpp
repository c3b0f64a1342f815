#include "engine/physics/internal/pair.h"

#include "engine/physics/physics.h"

namespace recess::physics {
namespace {

/// Solids this close are in touch.
constexpr btScalar kTouchGap = 0.002;
constexpr btScalar kTriggerReleaseGap = 0.01;
/// A swept shape stops this deep in what it hits, so that the next search is sure to find the contact.
constexpr btScalar kSink = 0.002;
/// A move shorter than this is not swept: it can neither skip anything nor sink in visibly.
constexpr btScalar kShortMove = 0.03;

bool IsMoving(const Shape& shape) {
    const Mover* carrier = shape.DynamicCarrier();
    return carrier && carrier->IsAwake();
}

btVector3 PlannedMove(const Shape& shape) {
    return IsMoving(shape) ? shape.Carrier()->PlannedMove() : kZero;
}

Passage Shifted(const Shape& shape, const btVector3& move) {
    return {shape.Form(), shape.Pose(), btTransform(shape.Pose().getBasis(), shape.Pose().getOrigin() + move)};
}

btVector3 Displacement(const Passage& way) {
    return way.To.getOrigin() - way.From.getOrigin();
}

Touch::Side SideOf(const Shape& shape) {
    return {shape.Source(), shape.Carrier() ? &shape.Carrier()->Source() : nullptr};
}

}

bool Pair::IsPossible(const Shape& a, const Shape& b) {
    return a.Carrier() != b.Carrier();
}

bool Pair::Expire() {
    if (m_A.IsRetired() || m_B.IsRetired()) {
        if (m_Touching && m_Role == Role::Solid) WakeBodies();
        return true;
    }
    return !m_Touching && !Intersect(m_A.RoomyBox(), m_B.RoomyBox());
}

Pair::Role Pair::FindRole() const {
    if (!IsPossible(m_A, m_B)) return Role::Dormant;
    const bool trigger = m_A.IsTrigger() || m_B.IsTrigger();
    if (!trigger && !m_A.DynamicCarrier() && !m_B.DynamicCarrier()) return Role::Dormant;
    if (!Physics::LayersCollide(m_A.GetLayer(), m_B.GetLayer()) || m_A.Ignores(m_B)) return Role::Strangers;
    if (trigger) return Role::Trigger;
    return m_A.Carrier() && m_B.Carrier() && m_A.Carrier()->Spares(*m_B.Carrier()) ? Role::Strangers : Role::Solid;
}

bool Pair::IsAwake() const {
    return IsMoving(m_A) || IsMoving(m_B);
}

void Pair::WakeBodies() const {
    for (const Shape* shape : {&m_A, &m_B}) {
        if (Mover* carrier = shape->DynamicCarrier()) carrier->Wake();
    }
}

void Pair::WakeStirredBodies() const {
    for (const auto& [own, other] : {std::pair{&m_A, &m_B}, {&m_B, &m_A}}) {
        Mover* carrier = own->DynamicCarrier();
        // A body held asleep is woken by something that moves, and not by being moved onto what stands still.
        if (carrier && (!carrier->IsHeldAsleep() || (other->IsStirred() && other->Carrier()))) carrier->Wake();
    }
}

void Pair::Collide(btCollisionDispatcher& dispatcher) {
    const Role before = std::exchange(m_Role, FindRole());
    if (m_Role != Role::Solid) {
        if (before == Role::Solid && m_Touching) WakeBodies();
        m_Patch.reset();
        m_Close = m_PassingThrough = false;
        return;
    }
    const bool stirred = m_A.IsStirred() || m_B.IsStirred() || before != Role::Solid;
    if (stirred || IsAwake()) UpdatePatch(dispatcher);
    if (stirred && (m_Close || m_Touching)) WakeStirredBodies();
    if (m_Patch->PointCount() > 0 && m_A.DynamicCarrier() && m_B.DynamicCarrier()) {
        m_A.Carrier()->JoinIsland(*m_B.Carrier());
    }
}

void Pair::UpdatePatch(btCollisionDispatcher& dispatcher) {
    if (!m_Patch || m_Patch->IsOutdated()) {
        const bool swapped = m_A.Form().isConcave();
        m_Patch.emplace(dispatcher, swapped ? m_B : m_A, swapped ? m_A : m_B);
    }
    const Shape& first = m_Patch->First();
    const Shape& second = m_Patch->Second();
    if (first.Glides() || second.Glides()) {
        const btScalar time = MeetingTime();
        m_Patch->Update(time < 1 ? first.Way().At(time) : first.Pose(),
                        time < 1 ? second.Way().At(time) : second.Pose());
    } else {
        m_Patch->Update(first.Pose(), second.Pose());
    }
    const bool found = m_Patch->PointCount() > 0;
    if (found) NoteMeeting();
    m_Close = m_Touching ? found || AreWithin(kReleaseGap) : m_Patch->Gap() <= kTouchGap;
    m_PassingThrough = m_Close && (m_PassingThrough || IsCornered());
}

/// A gliding shape meets a body where it first reached it, and not where its move ended, which may be beyond.
btScalar Pair::MeetingTime() const {
    const bool shoves = m_A.Shoves() || m_B.Shoves();
    if (m_Touching && (m_PassingThrough || !shoves)) return 1;
    if (m_Touching && m_Patch->IsHolding()) return 0;
    const auto impact = FirstImpact(m_A.Way(), m_B.Way(), kSink);
    return impact ? impact->Time : 1;
}

/// Whether a gliding shape runs into a body mostly along the body's frozen axes. The body cannot give way, and solving
/// the contact would squirt it out along a free axis many times faster.
bool Pair::IsCornered() const {
    constexpr btScalar kLeastFreeShare = 0.7, kLeastHeadOnShare = 0.05;
    const bool firstGlides = m_Patch->First().Glides();
    if (m_Patch->PointCount() == 0 || !(firstGlides || m_Patch->Second().Glides())) return false;
    const Passage way = (firstGlides ? m_Patch->First() : m_Patch->Second()).Way();
    const btRigidBody& body = (firstGlides ? m_Patch->Second() : m_Patch->First()).SolverBody();
    const btManifoldPoint& point = m_Patch->Point(0);
    const btVector3 move = way.To * way.From.invXform(point.getPositionWorldOnB()) - point.getPositionWorldOnB();
    const btScalar headOn = move.dot(firstGlides ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
    return headOn > kLeastHeadOnShare * move.length() &&
           (move * body.getLinearFactor()).length() < kLeastFreeShare * move.length();
}

void Pair::NoteMeeting() {
    const btScalar towardA = &m_Patch->First() == &m_A ? 1 : -1;
    const btScalar deepest = m_Patch->Gap();
    m_Meeting.PointCount = m_Patch->PointCount();
    for (int i = 0; i < m_Patch->PointCount(); ++i) {
        const btManifoldPoint& point = m_Patch->Point(i);
        m_Meeting.Points[i] = {ToGame(point.getPositionWorldOnB()), ToGame(point.m_normalWorldOnB * towardA)};
        if (point.getDistance() == deepest) std::swap(m_Meeting.Points[0], m_Meeting.Points[i]);
    }
    m_Meeting.RelativeVelocity = ToGame(m_B.SolverBody().getLinearVelocity() - m_A.SolverBody().getLinearVelocity());
}

ContactPatch* Pair::PatchToSolve() {
    return m_Patch && m_Patch->PointCount() > 0 && !m_PassingThrough && IsAwake() ? &*m_Patch : nullptr;
}

void Pair::PreventTunnelling() {
    const btVector3 moveA = PlannedMove(m_A), moveB = PlannedMove(m_B);
    const btScalar distance = moveA.distance(moveB);
    if (distance < kShortMove || m_PassingThrough || FindRole() != Role::Solid) return;

    const btScalar thickness = std::min(m_A.DynamicCarrier() ? m_A.Thickness() : BT_LARGE_FLOAT,
                                        m_B.DynamicCarrier() ? m_B.Thickness() : BT_LARGE_FLOAT);
    // Stopping costs a body the rest of its step, which would clog a crowd.
    if (m_A.DynamicCarrier() && m_B.DynamicCarrier() && distance < thickness / 2) return;
    btScalar depth = std::min(kSink, thickness / 2);
    if (m_Patch && m_Patch->IsHolding()) {
        // Only a concave shape has more in store for a body that it already holds.
        if (!m_Patch->Second().Form().isConcave()) return;
        depth = thickness / 2 - m_Patch->Gap();
    }
    const auto impact = FirstImpact(Shifted(m_A, moveA), Shifted(m_B, moveB), depth);
    if (!impact) return;
    if (moveA.length() * 2 >= kShortMove) m_A.Carrier()->StopAt(impact->Time);
    if (moveB.length() * 2 >= kShortMove) m_B.Carrier()->StopAt(impact->Time);
}

bool Pair::AreWithin(btScalar gap) const {
    return physics::AreWithin(m_A.Form(), m_A.Pose(), m_B.Form(), m_B.Pose(), gap);
}

bool Pair::TriggerTouches() const {
    if (AreWithin(m_Touching ? kTriggerReleaseGap : 0)) return true;
    if (m_Touching) return false;
    const Passage a = m_A.Way(), b = m_B.Way();
    if (Displacement(a).distance(Displacement(b)) + a.Swing + b.Swing < kTriggerReleaseGap) return false;
    return physics::AreWithin(a.Form, a.From, b.Form, b.From, 0) || FirstImpact(a, b, 0);
}

bool Pair::Touches() const {
    switch (m_Role) {
        case Role::Solid: return m_Close || (m_Patch && !m_Touching && m_Patch->HasPushed());
        case Role::Trigger: return TriggerTouches();
        case Role::Dormant: return m_Touching && AreWithin(kReleaseGap);
        case Role::Strangers: break;
    }
    return false;
}

/// Whether the shapes stand to each other as when the trigger was last tested: a trigger carried along with what it
/// touches, as on a moving storey, need not be tested again.
bool Pair::StandAsTested() const {
    constexpr btScalar kSamePose = 1e-6;
    if (!m_A.IsStirred() && !m_B.IsStirred()) return true;
    if (m_TestedForms != m_A.FormRevision() + m_B.FormRevision()) return false;
    const btTransform relative = m_A.Pose().inverseTimes(m_B.Pose());
    if (relative.getOrigin().distance(m_TestedPose.getOrigin()) >= kSamePose) return false;
    for (int row = 0; row < 3; ++row) {
        if (relative.getBasis()[row].distance(m_TestedPose.getBasis()[row]) >= kSamePose) return false;
    }
    return true;
}

void Pair::NoteTested() {
    m_TestedPose = m_A.Pose().inverseTimes(m_B.Pose());
    m_TestedForms = m_A.FormRevision() + m_B.FormRevision();
}

void Pair::Report(std::vector<Touch>& touches) {
    const bool trigger = m_A.IsTrigger() || m_B.IsTrigger();
    const bool touched = m_Touching;
    if (trigger) m_Role = FindRole();
    if (m_Role != Role::Trigger || !m_Settled || !StandAsTested()) {
        m_Touching = m_Close = Touches();
        if (m_Role == Role::Trigger) NoteTested();
    }
    // A fresh touch is tested once more, since a sweep may have met a trigger that lies behind the shape by now.
    m_Settled = m_Role == Role::Trigger && touched == m_Touching;
    const auto phase = PhaseOf(touched, m_Touching);
    if (!phase || (m_Role == Role::Dormant && phase == Phase::Stay)) return;
    touches.push_back({*phase, trigger, SideOf(m_A), SideOf(m_B), m_Meeting});
}

}
