/*
 * Adds each push to the sum of its mode, after checking that it is finite.
 */
#include "engine/physics/force.h"

#include "engine/core/fault.h"

namespace recess::physics {

void Pushes::Add(Vector3 push, ForceMode mode) {
    m_Sums[static_cast<std::size_t>(mode)] += Checked(push);
}

Vector3 Checked(Vector3 value) {
    if (!IsFinite(value)) RaiseFault("a force or velocity is not finite");
    return value;
}

}
