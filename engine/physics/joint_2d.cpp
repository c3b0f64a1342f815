/*
 * Keeps a hinge's pin in the current 2D plane from enabling until disabling.
 */
#include "engine/physics/joint_2d.h"

#include "engine/physics/internal/plane.h"

namespace recess {

void HingeJoint2D::OnEnabled() {
    *m_Pin = &physics::Plane::Current().Add(*this);
}

void HingeJoint2D::OnDisabled() {
    if (*m_Pin) physics::Plane::Current().Remove(*std::exchange(*m_Pin, nullptr));
}

}
