#pragma once

#include <array>

#include "engine/math/vector.h"

namespace recess {

enum class ForceMode {
    /// Acts for one physics step and is divided by the mass.
    Force,
    /// Acts for one physics step, whatever the mass.
    Acceleration,
    /// Acts at once and is divided by the mass.
    Impulse,
    /// Acts at once, whatever the mass.
    VelocityChange
};

namespace physics {

/// The forces or torques that wait for the next step.
class Pushes {
public:
    /// A push that is not finite is an engine fault.
    void Add(Vector3 push, ForceMode mode);
    /// The part that is still to be divided by the mass or the inertia.
    Vector3 Momentum(float step) const { return Sum(ForceMode::Force) * step + Sum(ForceMode::Impulse); }
    /// The part that changes the velocity as it stands.
    Vector3 Change(float step) const { return Sum(ForceMode::Acceleration) * step + Sum(ForceMode::VelocityChange); }

private:
    Vector3 Sum(ForceMode mode) const { return m_Sums[static_cast<std::size_t>(mode)]; }

    std::array<Vector3, 4> m_Sums{};
};

/// Answers `value`; one that is not finite is an engine fault.
Vector3 Checked(Vector3 value);

}

}
