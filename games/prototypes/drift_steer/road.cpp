#include "games/prototypes/drift_steer/road.h"

namespace recess::prototypes {
namespace {

/// The road starts straight for this long, and takes twice as long again to reach its full swing.
constexpr float kStraight = 22;
constexpr float kLongBend = 17;
constexpr float kShortBend = 9.5f;
constexpr float kShortBendShare = 0.22f;

}

Vector3 Road::Centre(float z) const {
    const float strength = glm::smoothstep(kStraight, 3 * kStraight, std::min(z, Length + kStraight - z));
    const float bends = std::sin(z / kLongBend) + kShortBendShare * std::sin(z / kShortBend + Phase);
    return {Swing * strength * bends, 0, z};
}

Vector3 Road::Beside(float z, float offset) const {
    return Centre(z) + Cross(kUp, Heading(z)) * offset;
}

}
