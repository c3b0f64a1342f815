#pragma once

#include "engine/core/component.h"

namespace recess::prototypes {

/// A road that starts at the origin and winds along +z.
class Road : public Component {
public:
    static constexpr float kHalfWidth = 4.5f;

    /// The z of the finish line.
    float Length = 260;
    /// How far the bends swing to each side.
    float Swing = 7;
    /// Shifts the short bends against the long ones, in radians.
    float Phase = 0;

    /// The middle of the road at a z.
    Vector3 Centre(float z) const;
    /// The point `offset` to the right of that, square to the road.
    Vector3 Beside(float z, float offset) const;
    Vector3 Heading(float z) const { return Unit(Centre(z + 0.5f) - Centre(z - 0.5f)); }
};

}
