/*
 * Carries a body through a physics step. ReadKind and ReadSettings load the game's values into a
 * Bullet body, ApplyForces changes its velocities, PlanMove announces where it would go, Move
 * takes it there or to an earlier stop, and Publish writes the pose to the object. The Bullet body
 * sits at the centre of mass, not at the object's origin, so poses are converted on the way in and
 * out. Scene changes only mark the body as disturbed, and the next ReadSettings picks them up.
 */
#include "engine/physics/internal/mover.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/internal/space.h"

namespace recess::physics {
namespace {

// With steps of 0.02 seconds, a body must stay slow for about 25 of them.
constexpr float kSecondsToSleep = 0.5f;
/// A unit of turning speed counts for this much speed in the test for stillness.
constexpr btScalar kSpinWeight = 0.5;
/// Keeps a body that has shrunk to a point from spinning at a touch.
constexpr btScalar kLeastInertia = 1e-4;
/// A body that the game has put farther away than this is drawn right there.
constexpr float kLongestSmoothedJump = 0.5f;

btVector3 Freedom(Axes frozen) {
    return btVector3(!frozen.X, !frozen.Y, !frozen.Z);
}

// The volume of the shape's box serves as its share of the mass. Triggers weigh nothing.
btScalar Bulk(const Shape& shape) {
    const btVector3 size = shape.OwnBox().Lengths();
    return shape.IsTrigger() ? 0 : size.x() * size.y() * size.z();
}

/// The inertia of a unit mass in the form of `shape` at `place`, about the axes of the body.
btVector3 InertiaOf(const Shape& shape, const btTransform& place) {
    btVector3 own = kZero;
    shape.Form().calculateLocalInertia(1, own);
    const btVector3 arm = place * shape.OwnBox().Center();
    btVector3 inertia;
    for (int axis = 0; axis < 3; ++axis) {
        const btVector3& row = place.getBasis()[axis];
        // The first term turns the shape's own inertia into the body's axes, and the rest accounts
        // for its distance from the centre of mass. An arm of (3, 0, 0) adds 0 about x and 9 about
        // y and z.
        inertia[axis] = (row * row).dot(own) + arm.length2() - arm[axis] * arm[axis];
    }
    return inertia;
}

}

Mover::Mover(Space& space, Body& body) : m_Space(space), m_Body(&body) {
    // A new Bullet body has gyroscopic forces switched on; this turns them off.
    m_Rigid.setFlags(0);
    for (const auto& collider : body.Owner().FindAllInChildren<Collider>()) {
        if (Shape* shape = Shape::Of(*collider)) shape->LeaveBody();
    }
}

void Mover::NoteMoved() {
    if (m_Space.IsPublishing() && m_Dynamic) {
        // A body above this one has moved, which must not carry it along.
        m_Unpublished = m_Turned = true;
    } else {
        Disturb();
    }
}

void Mover::Take(Shape& shape) {
    // The place is only filled in by ReadPose, which the disturbance brings about.
    m_Parts.push_back({&shape, btTransform::getIdentity()});
    Disturb();
}

void Mover::Drop(Shape& shape) {
    std::erase_if(m_Parts, [&](const Part& part) { return part.Member == &shape; });
    Disturb();
}

void Mover::Retire() {
    // The list is emptied before the loop, so a Drop that comes in meanwhile cannot erase from
    // under it.
    for (const Part& part : std::exchange(m_Parts, {})) part.Member->LeaveBody();
    m_Body = nullptr;
    m_Dynamic = false;
}

void Mover::Wake() {
    m_Awake = true;
    m_StillSeconds = 0;
}

void Mover::Rouse() {
    m_FirstStep = m_HeldAsleep = false;
    Wake();
}

void Mover::KeepStartingSleep() {
    // The flag is read here, since the game sets it after the body has become live.
    if (!std::exchange(m_FirstStep, false) || !m_Body->StartAsleep) return;
    // A full clock keeps StirIsland from counting this body as restless, so it can sleep without
    // waiting.
    m_StillSeconds = kSecondsToSleep;
    m_HeldAsleep = true;
}

// Follows the links to the root, which stands for the whole island, and shortens the path on the
// way. With A linked to B and B to C, A is linked straight to C afterwards.
Mover& Mover::Island() {
    Mover* root = this;
    while (root->m_Island != root) root = root->m_Island = root->m_Island->m_Island;
    return *root;
}

void Mover::JoinIsland(Mover& other) {
    // Roots are linked, not the bodies themselves, so that all earlier members come along. Joining
    // twice does no harm.
    Island().m_Island = &other.Island();
}

void Mover::StirIsland() {
    // The mark is left on the present root, so all joining must be done by now: a root that is
    // linked to another later would take its mark out of sight.
    if (m_StillSeconds < kSecondsToSleep) Island().m_IslandStirs = true;
}

void Mover::FollowIsland() {
    m_Awake = Island().m_IslandStirs;
    if (m_Awake) {
        m_HeldAsleep = false;
        return;
    }
    // What speed is left is below the threshold but not zero, and would set the body drifting
    // again when it wakes.
    m_Body->m_Velocity = m_Body->m_AngularVelocity = Vector3(0);
    m_Rigid.setLinearVelocity(kZero);
    m_Rigid.setAngularVelocity(kZero);
}

void Mover::Spare(Mover& other) {
    m_Spared.push_back(&other);
    other.m_Spared.push_back(this);
}

bool Mover::Spares(const Mover& other) const {
    return std::ranges::find(m_Spared, &other) != m_Spared.end();
}

void Mover::ReadKind() {
    m_Spared.clear();
    m_Island = this;
    m_IslandStirs = m_Jointed = false;
    m_LastMove = Vector3(0);
    // The two flags are opposites, so they differ while nothing has switched.
    if (m_Dynamic != m_Body->IsKinematic()) return;
    m_Dynamic = !m_Dynamic;
    Disturb();
    for (const Part& part : m_Parts) part.Member->MarkStale();
}

void Mover::ReadSettings(Vector3 gravity) {
    const Settings settings{std::max(kLeastMass, m_Body->Mass), m_Body->CenterOfMass,
                            m_Body->UseGravity ? gravity : Vector3(0), m_Body->FrozenPosition, m_Body->FrozenRotation};
    // The exchange stands first so that the flag is cleared even when the settings differ too.
    if (std::exchange(m_Disturbed, false) || settings != m_Settings) {
        m_Settings = settings;
        // WeighParts needs the places that ReadPose works out.
        ReadPose();
        WeighParts();
        if (!m_HeldAsleep) Wake();
    }
    // The velocities are read at every step, disturbed or not, and lose their share along frozen
    // axes.
    m_Rigid.setLinearVelocity(ToBullet(m_Body->m_Velocity) * m_Rigid.getLinearFactor());
    m_Rigid.setAngularVelocity(ToBullet(m_Body->m_AngularVelocity) * m_Rigid.getAngularFactor());
}

void Mover::ReadPose() {
    const btTransform pose = PoseOf(m_Body->Owner());
    btVector3 moment = kZero;
    btScalar bulk = 0;
    for (const Part& part : m_Parts) {
        moment += pose.invXform(part.Member->Pose() * part.Member->OwnBox().Center()) * Bulk(*part.Member);
        bulk += Bulk(*part.Member);
    }
    // The mean of the box centres, weighted by bulk: 1 at x = 0 and 3 at x = 4 give x = 3. Without
    // a solid part it is the object's origin.
    m_CentreOfMass = bulk > 0 ? moment / bulk : kZero;
    if (m_Settings.CenterOfMass && IsFinite(*m_Settings.CenterOfMass)) {
        m_CentreOfMass = pose.invXform(ToBullet(m_Body->Owner().PointToWorld(*m_Settings.CenterOfMass)));
    }
    m_LastPosition = ToGame(pose.getOrigin());
    m_Rigid.setWorldTransform(btTransform(pose.getBasis(), pose * m_CentreOfMass));
    // The places depend on the centre of mass, so they come after the transform is set.
    for (Part& part : m_Parts) part.Place = m_Rigid.getWorldTransform().inverseTimes(part.Member->Pose());
}

void Mover::WeighParts() {
    btVector3 inertia = kZero;
    btScalar bulk = 0;
    for (const Part& part : m_Parts) {
        if (part.Member->IsTrigger()) continue;
        inertia += InertiaOf(*part.Member, part.Place) * Bulk(*part.Member);
        bulk += Bulk(*part.Member);
    }
    // This is the inertia for a mass of one; the real mass is multiplied in below.
    inertia = bulk > 0 ? inertia / bulk : btVector3(1, 1, 1);
    inertia.setMax(btVector3(kLeastInertia, kLeastInertia, kLeastInertia));
    // To Bullet, no inertia means that nothing can turn the body.
    m_Rigid.setMassProps(m_Settings.Mass, m_Settings.FrozenRotation == kAllAxes ? kZero : inertia * m_Settings.Mass);
    m_Rigid.setLinearFactor(Freedom(m_Settings.FrozenPosition));
    m_Rigid.setAngularFactor(Freedom(m_Settings.FrozenRotation));
    // Bullet does not renew the world inertia when the mass changes, and ApplyForces reads it.
    m_Rigid.updateInertiaTensor();
}

void Mover::ApplyForces(float step) {
    // Taking the pushes out makes each of them count for one step only.
    const Pushes forces = std::exchange(m_Body->m_Forces, {});
    const Pushes torques = std::exchange(m_Body->m_Torques, {});
    // Momentum is divided by the mass, while a change of velocity applies as it is.
    const btVector3 push = ToBullet(forces.Momentum(step)) * m_Rigid.getInvMass() + ToBullet(forces.Change(step));
    const btVector3 twist =
        m_Rigid.getInvInertiaTensorWorld() * ToBullet(torques.Momentum(step)) + ToBullet(torques.Change(step));
    const btScalar drag = DragFactor(m_Body->Drag, step);
    const btScalar angularDrag = DragFactor(m_Body->AngularDrag, step);
    m_Rigid.setLinearVelocity((m_Rigid.getLinearVelocity() + push) * m_Rigid.getLinearFactor() * drag);
    m_Rigid.setAngularVelocity((m_Rigid.getAngularVelocity() + twist) * m_Rigid.getAngularFactor() * angularDrag);
    LimitSpin();
    // Gravity goes in as a force, which the solver leaves out of the speed that it bounces back.
    m_Rigid.clearForces();
    // The solver divides by the mass again, so heavy and light bodies fall alike. The drag is
    // included because the velocity above was damped without gravity.
    m_Rigid.applyCentralForce(ToBullet(m_Settings.Gravity) * m_Settings.Mass * drag);
}

bool Mover::LimitSpin() {
    const btScalar spin = m_Rigid.getAngularVelocity().length();
    const btScalar limit = std::max(m_Body->MaxAngularSpeed, 0.f);
    // Scaling keeps the axis: a spin of 10 with a limit of 7 is multiplied by 0.7. A spin above
    // the limit is never zero, so the division holds.
    if (spin > limit) m_Rigid.setAngularVelocity(m_Rigid.getAngularVelocity() * (limit / spin));
    return spin > limit;
}

btTransform Mover::PoseAfter(btScalar seconds) const {
    btTransform pose = m_Rigid.getWorldTransform();
    // Integration goes through a quaternion, whose rounding would slowly turn a body that does not
    // spin.
    if (m_Rigid.getAngularVelocity().isZero()) {
        pose.getOrigin() += m_Rigid.getLinearVelocity() * seconds;
    } else {
        btTransformUtil::integrateTransform(m_Rigid.getWorldTransform(), m_Rigid.getLinearVelocity(),
                                            m_Rigid.getAngularVelocity(), seconds, pose);
    }
    return pose;
}

void Mover::PlanMove(float step) {
    m_Move = m_Rigid.getLinearVelocity() * step;
    // This forgets the stops of the last step, so StopAt counts only after PlanMove.
    m_MoveShare = 1;
    const btTransform end = PoseAfter(step);
    for (const Part& part : m_Parts) part.Member->Expect(end * part.Place);
}

void Mover::Move(float step) {
    m_Rigid.setWorldTransform(PoseAfter(step * m_MoveShare));
    m_Rigid.updateInertiaTensor();
    for (const Part& part : m_Parts) part.Member->CarryTo(m_Rigid.getWorldTransform() * part.Place);

    // A body that was stopped short has not fallen for the whole step; counting that would raise its bounces.
    const btVector3 unearned = m_Rigid.getTotalForce() * m_Rigid.getInvMass() * step * (1 - m_MoveShare);
    // With gravity at -10, a step of 0.02 and a share of 0.25, the solver added -0.2 and the body
    // earned -0.05, so 0.15 is given back.
    m_Body->m_Velocity = ToGame(m_Rigid.getLinearVelocity() - unearned);
    m_Body->m_AngularVelocity = ToGame(m_Rigid.getAngularVelocity());
    const btScalar speed = m_Rigid.getLinearVelocity().length() + kSpinWeight * m_Rigid.getAngularVelocity().length();
    // The comparison is strict, so a body with a sleep speed of 0 never falls asleep by itself.
    m_StillSeconds = speed < m_Body->SleepSpeed ? m_StillSeconds + step : 0;
    m_Unpublished = true;
    m_Turned = m_Settings.FrozenRotation != kAllAxes;
}

bool Mover::Publish() {
    if (!m_Unpublished) return false;
    Object& object = m_Body->Owner();
    // Goes back from the centre of mass to the object's origin: a centre 1 above the origin, now
    // at height 3, puts an unturned object at height 2.
    const Vector3 position = ToGame(m_Rigid.getWorldTransform() * -m_CentreOfMass);
    Guard(m_Body, "physics step", [&] {
        // Under a parent that is scaled flat, a world position would wipe out the local one.
        if (object.Parent() && glm::any(glm::equal(object.Parent()->Scale(), Vector3(0)))) return Disturb();
        if (m_Turned) object.SetRotation(ToGame(m_Rigid.getWorldTransform().getRotation()));
        object.SetPosition(position);
    });
    // Adds up, since a body can be published more than once after ReadKind has set the sum to
    // zero.
    m_LastMove += position - std::exchange(m_LastPosition, position);
    // Cleared after the writes, because a notice of them through NoteMoved would set the flags
    // again.
    m_Unpublished = m_Turned = false;
    // An object tells of its next move only once its pose has been read.
    object.WorldMatrix();
    for (const Part& part : m_Parts) part.Member->Source().Owner().WorldMatrix();
    return true;
}

void Mover::Smooth(float ahead) {
    Object& object = m_Body->Owner();
    if (m_Dynamic && m_Body->Smooth && !m_Body->IsKinematic() &&
        Distance(object.Position(), m_LastPosition) <= kLongestSmoothedJump) {
        // Draws the object back along its last move: with 0.25 of the step still ahead, a move of
        // 0.4 is drawn 0.1 short.
        DrawShifted(object, -m_LastMove * ahead);
        m_Shifted = true;
    } else if (std::exchange(m_Shifted, false)) {
        object.SetDrawOffset(Vector3(0));
    }
}

}
