#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/internal/rules.h"

namespace recess::physics {

/// Where and how fast two solids met, as the first of them sees it.
struct Meeting {
    std::array<ContactPoint, 4> Points;
    std::size_t PointCount = 0;
    Vector3 RelativeVelocity{0};

    Meeting Mirrored() const;
};

/// A contact or trigger event that waits for the end of the step.
struct Touch {
    struct Side {
        Ref<Collider> Part;
        Ref<Body> Whole;
    };

    Phase When;
    bool IsTrigger;
    Side First;
    Side Second;
    Meeting Details;

    /// Tells both sides, unless an earlier event has switched one of the colliders off.
    void Send() const;
};

}
