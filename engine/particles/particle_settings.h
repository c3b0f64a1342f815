#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"

namespace recess {

/// A number drawn anew for each particle. A single number converts to it.
struct FloatRange {
    float Min = 0;
    float Max = 0;

    constexpr FloatRange(float value = 0) : Min(value), Max(value) {}
    constexpr FloatRange(float min, float max) : Min(min), Max(max) {}
};

struct Burst {
    int Count = 0;
    /// Seconds into each cycle of the system.
    float At = 0;
};

enum class EmitterKind {
    Cone,    ///< from a disc, along the axis
    Sphere,  ///< from within a ball, outward
    Ring,    ///< from a circle around the axis, outward
    Box,     ///< from within a box, along the axis
};

/// Where particles are born and which way they set off, in the space of the system's object.
struct EmitterShape {
    EmitterKind Kind = EmitterKind::Cone;
    float Radius = 0;
    /// How many degrees a particle may stray from its direction.
    float Spread = 0;
    Vector3 Axis = kUp;
    Vector3 BoxSize{1};
};

/// Whether particles stay where they were born or travel with their system's object.
enum class ParticleSpace { World, Local };

struct ParticleCollisions {
    /// The layers of the colliders that stop a particle. Triggers never do.
    LayerMask With;
    /// An endless floor through this object, facing its up axis; far cheaper than colliders.
    Ref<Object> Plane;
    /// The share of its speed that a particle keeps when it bounces.
    float Bounce = 0.4f;
    /// Bullets end where they strike a collider and are reported to `OnParticleHit` on the system's object.
    bool Bullets = false;
    /// How thick a particle is to colliders; 0 is a point.
    float Radius = 0;
};

/// One bullet striking a collider, in world space.
struct ParticleHit {
    Vector3 Point;
    Vector3 Normal;
    Vector3 Velocity;
};

}
