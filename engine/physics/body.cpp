/*
 * Holds a rigid body's velocities and the pushes gathered for it, and ties it to a mover in the
 * physics space. The mover exists while the body is enabled; otherwise m_Mover is null, so each
 * use tests it first. Kinematic bodies turn away velocities and pushes.
 */
#include "engine/physics/body.h"

#include "engine/physics/internal/space.h"

namespace recess {

Body& Body::SetKinematic(bool kinematic) {
    if (kinematic == m_Kinematic) return *this;
    // Must come before the flag changes, because the setters ignore a kinematic body and it would
    // keep its old velocity.
    Halt();
    m_Forces = m_Torques = {};
    m_Kinematic = kinematic;
    return *this;
}

Body& Body::SetVelocity(Vector3 velocity) {
    if (m_Kinematic) return *this;
    m_Velocity = physics::Checked(velocity);
    // Zero does not wake the body, so Halt leaves a sleeping one asleep.
    if (velocity != Vector3(0)) WakeUp();
    return *this;
}

Body& Body::SetAngularVelocity(Vector3 velocity) {
    if (m_Kinematic) return *this;
    m_AngularVelocity = physics::Checked(velocity);
    if (velocity != Vector3(0)) WakeUp();
    return *this;
}

Body& Body::Halt() {
    return SetVelocity(Vector3(0)).SetAngularVelocity(Vector3(0));
}

void Body::AddForce(Vector3 force, ForceMode mode) {
    if (m_Kinematic) return;
    m_Forces.Add(force, mode);
    if (force != Vector3(0)) WakeUp();
}

void Body::AddTorque(Vector3 torque, ForceMode mode) {
    if (m_Kinematic) return;
    m_Torques.Add(torque, mode);
    if (torque != Vector3(0)) WakeUp();
}

void Body::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (m_Kinematic) return;
    AddForce(force, mode);
    // The turn is the moment of the push about the centre of mass. A push that ignores the mass still moves the
    // body's whole mass, and so turns it as a push of that much momentum would.
    const Vector3 moment = Cross(position - WorldCenterOfMass(), force);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Impulse: AddTorque(moment, mode); break;
        // With Mass 2, an acceleration of 3 applied 0.5 off the centre at a right angle has a
        // moment of 1.5 and gives a torque of 3, the same as a force of 6 there.
        case ForceMode::Acceleration: AddTorque(moment * Mass, ForceMode::Force); break;
        case ForceMode::VelocityChange: AddTorque(moment * Mass, ForceMode::Impulse); break;
    }
}

Vector3 Body::WorldCenterOfMass() const {
    if (*m_Mover) return Owner().Position() + Owner().Rotation() * (*m_Mover)->CentreOfMass();
    return CenterOfMass ? Owner().PointToWorld(*CenterOfMass) : Owner().Position();
}

void Body::AddExplosionForce(float force, Vector3 centre, float radius, float lift, ForceMode mode) {
    const Vector3 away = Owner().Position() - centre;
    // Falls off in a straight line, before lift is considered: at distance 1 of radius 4 the share
    // is 0.75.
    const float share = 1 - Clamp01(Ratio(Length(away), radius));
    const Vector3 direction = Unit(away + kUp * lift);
    // With no direction to push in, as at the very centre without lift, the body goes straight up.
    AddForce((direction == Vector3(0) ? kUp : direction) * force * share, mode);
}

bool Body::IsSleeping() const {
    return *m_Mover && (*m_Mover)->IsDynamic() && !(*m_Mover)->IsAwake();
}

void Body::WakeUp() {
    if (*m_Mover) (*m_Mover)->Rouse();
}

void Body::OnEnabled() {
    WatchObject();
    *m_Mover = &physics::Space::Current().Add(*this);
}

void Body::OnDisabled() {
    // The pointer is emptied before Retire runs, so calls that reach this body meanwhile find no
    // mover.
    if (*m_Mover) std::exchange(*m_Mover, nullptr)->Retire();
    m_Forces = m_Torques = {};
    // Without this the object would stay drawn away from its real position, with no mover left to
    // correct it.
    Owner().SetDrawOffset(Vector3(0));
}

void Body::OnMoved() {
    if (*m_Mover) (*m_Mover)->NoteMoved();
}

}
