#pragma once

#include <optional>

#include "engine/render/mesh.h"

namespace recess {

/// The points p where Dot(Normal, p) equals `Offset`. Its front is the side that `Normal` points to.
struct Plane {
    Vector3 Normal{0, 1, 0};
    float Offset = 0;

    static Plane Through(Vector3 point, Vector3 normal) {
        const Vector3 unit = Unit(normal);
        return {unit, Dot(unit, point)};
    }
    float DistanceTo(Vector3 point) const { return Dot(Normal, point) - Offset; }
};

/// One side of a cut mesh: its share of the surface, and the face that closes it where it was cut.
struct Hull {
    Mesh Surface;
    /// Faces out of the hull; its uv are lengths along the plane.
    Mesh Cap;

    /// The box around the surface, which holds the cap too.
    Bounds Box() const { return Surface.CalculateBounds(); }
};

/// A closed mesh cut in two.
struct SlicedMesh {
    /// On the front of the plane.
    Hull Upper;
    Hull Lower;
};

/// Cuts a closed mesh along a plane in the mesh's own space. Loops, holes and concave cross-sections are capped
/// exactly. Corners that miss each other by a rounding error are welded, so seams and poles do not open it. Nothing
/// when the plane misses or only touches the mesh; nothing, with a warning naming `what`, when the mesh is degenerate:
/// no triangles, indices out of range, a point that is not finite, or a surface that is open where the plane cuts it.
std::optional<SlicedMesh> Slice(const Mesh& mesh, const Plane& plane, std::string_view what = "a mesh");

}
