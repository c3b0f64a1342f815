#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace recess {

struct MeshVertex {
    Vector3 Position{0};
    Vector3 Normal{0, 1, 0};
    Vector2 Uv{0};
    /// Multiplies the material's colour.
    Color Tint{1, 1, 1, 1};
};

/// Triangles in an object's own space. Plain data: an edit shows in the next picture, with nothing to call.
/// The front of triangle (a, b, c) is the side that cross(b - a, c - a) points to: clockwise, seen from the front.
struct Mesh {
    std::vector<MeshVertex> Vertices;
    /// Three for each triangle.
    std::vector<std::uint32_t> Indices;

    std::size_t TriangleCount() const { return Indices.size() / 3; }

    /// Answers the new vertex's index.
    std::uint32_t AddVertex(const MeshVertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// The corners go round clockwise, seen from the front.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Adds a placed and tinted copy of another mesh. Mirroring is safe.
    void Append(const Mesh& other, const Matrix& placement = Matrix(1), Color tint = {1, 1, 1, 1});

    /// Smooth where triangles share a vertex, faceted where they do not.
    void RecalculateNormals();
    /// Gives every triangle vertices of its own, for a faceted look.
    void MakeFaceted();

    /// The box around the vertices once they are placed; a point when there are none.
    Bounds CalculateBounds(const Matrix& placement = Matrix(1)) const;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// What turns normals under a placement, short of making them unit vectors. Safe for zero and negative scales.
glm::mat3 NormalMatrix(const Matrix& placement);
/// Whether a placement turns triangles inside out.
bool Mirrors(const Matrix& placement);

}
