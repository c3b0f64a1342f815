/*
 * Builds triangle lists and derives normals and boxes from them. Copying a mesh in places its
 * points with the matrix but turns its normals with cofactors, and a mirroring placement changes
 * both the corner order and the sign of those normals. Faceting first splits shared vertices, then
 * relies on the normal pass to see one triangle at each.
 */
#include "engine/render/mesh.h"

namespace recess {

std::uint32_t Mesh::AddVertex(const MeshVertex& vertex) {
    Vertices.push_back(vertex);
    return static_cast<std::uint32_t>(Vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Indices.insert(Indices.end(), {a, b, c});
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Both halves share the diagonal from a to c and keep the quad's winding.
    Indices.insert(Indices.end(), {a, b, c, a, c, d});
}

void Mesh::Append(const Mesh& other, const Matrix& placement, Color tint) {
    // Growing the vertices while walking them would invalidate the loop, so a mesh appended to
    // itself is copied first.
    if (&other == this) return Append(Mesh(other), placement, tint);
    const auto base = static_cast<std::uint32_t>(Vertices.size());
    const glm::mat3 turnNormal = NormalMatrix(placement);
    for (const MeshVertex& vertex : other.Vertices) {
        Vertices.push_back({Vector3(placement * Vector4(vertex.Position, 1)), Unit(turnNormal * vertex.Normal),
                            vertex.Uv, vertex.Tint * tint});
    }
    // Mirroring reverses the winding, so the last two corners swap: offsets 0, 2, 1 in place of 0,
    // 1, 2.
    const std::size_t second = Mirrors(placement) ? 2 : 1;
    for (std::size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
        AddTriangle(base + other.Indices[i], base + other.Indices[i + second], base + other.Indices[i + 3 - second]);
    }
}

void Mesh::RecalculateNormals() {
    for (MeshVertex& vertex : Vertices) vertex.Normal = Vector3(0);
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        MeshVertex &a = Vertices[Indices[i]], &b = Vertices[Indices[i + 1]], &c = Vertices[Indices[i + 2]];
        // Left at its length, so that large faces weigh more.
        const Vector3 normal = Cross(b.Position - a.Position, c.Position - a.Position);
        for (MeshVertex* corner : {&a, &b, &c}) corner->Normal += normal;
    }
    for (MeshVertex& vertex : Vertices) {
        const float length = Length(vertex.Normal);
        // Vertices that no triangle uses, or only triangles without area, have a zero sum and
        // cannot be divided by its length.
        vertex.Normal = length > 0 ? vertex.Normal / length : kUp;
    }
}

void Mesh::MakeFaceted() {
    Mesh faceted;
    // The new indices simply run 0, 1, 2 and on; vertices that no index names are dropped.
    for (std::uint32_t index : Indices) faceted.Indices.push_back(faceted.AddVertex(Vertices[index]));
    faceted.RecalculateNormals();
    *this = std::move(faceted);
}

Bounds Mesh::CalculateBounds(const Matrix& placement) const {
    const auto place = [&](Vector3 position) { return Vector3(placement * Vector4(position, 1)); };
    // Starting from a real vertex keeps the origin out of the box of a mesh that lies away from
    // it.
    const Vector3 first = place(Vertices.empty() ? Vector3(0) : Vertices.front().Position);
    Bounds bounds{first, first};
    for (const MeshVertex& vertex : Vertices) bounds.Include(place(vertex.Position));
    return bounds;
}

glm::mat3 NormalMatrix(const Matrix& placement) {
    // The cofactors point the same way as the inverse transpose and exist for a flattened placement too.
    const Vector3 x(placement[0]), y(placement[1]), z(placement[2]);
    const glm::mat3 cofactors(Cross(y, z), Cross(z, x), Cross(x, y));
    const float largest = std::max({Length(cofactors[0]), Length(cofactors[1]), Length(cofactors[2])});
    // Cofactors carry the determinant's sign, which the -1 cancels. A scale of (2, 1, 1) gives
    // lengths 1, 2, 2, and so 0.5, 1, 1 after the division.
    return cofactors * Ratio(Mirrors(placement) ? -1.f : 1.f, largest);
}

bool Mirrors(const Matrix& placement) {
    // Two mirrored axes make a half turn, not a mirroring: a scale of (-1, -1, 1) has determinant
    // 1.
    return glm::determinant(glm::mat3(placement)) < 0;
}

}
