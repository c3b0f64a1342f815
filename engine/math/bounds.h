#pragma once

#include "engine/math/vector.h"

namespace recess {

/// A box along the axes.
struct Bounds {
    Vector3 Min{0};
    Vector3 Max{0};

    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }

    /// Grows to hold a point.
    void Include(Vector3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }

    /// The box around this one once it is placed.
    Bounds Placed(const Matrix& placement) const {
        const Vector3 center(placement * Vector4(Center(), 1));
        const Vector3 half = Size() * 0.5f;
        Vector3 reach(0);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(placement[axis])) * half[axis];
        return {center - reach, center + reach};
    }
};

}
