#pragma once

#include <optional>
#include <span>

#include "engine/math/bounds.h"
#include "engine/render/viewpoint.h"

namespace recess {

struct ShadowRequest {
    /// A unit vector, the way the light travels.
    Vector3 SunDirection;
    /// How far ahead of the camera shadows reach.
    float Distance;
    /// The side of the shadow map in pixels.
    int MapSize;
};

/// The box, seen from the sun, that the shadow map covers.
struct ShadowFrame {
    Vector3 SunDirection;
    /// From the world to the map's clip space.
    Matrix ViewProjection;
    /// The longer side of one of the map's pixels, in world units.
    float TexelSize;

    /// Covers only where a caster's shadow can fall on a receiver in view; empty when that is nowhere.
    static std::optional<ShadowFrame> Fit(const ShadowRequest& request, const Viewpoint& view,
                                          std::span<const Bounds> casters, std::span<const Bounds> receivers);

    /// Whether any of a box lies in the frame.
    bool Holds(const Bounds& box) const;
};

}
