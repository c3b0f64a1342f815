#pragma once

#include "engine/math/vector.h"

namespace recess {

/// An upright rectangle, by its bottom-left and top-right corners.
struct Rect {
    Vector2 Min{0};
    Vector2 Max{0};

    Vector2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    /// The point at a share of each side: (0, 0) is `Min` and (1, 1) is `Max`.
    Vector2 At(Vector2 share) const { return Min + Size() * share; }
    /// The edges count as inside.
    bool Contains(Vector2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    /// Whether the two share some area; touching edges do not.
    bool Overlaps(const Rect& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    /// Larger by `margin` on each side.
    Rect Grown(Vector2 margin) const { return {Min - margin, Max + margin}; }

    bool operator==(const Rect&) const = default;
};

}
