/*
 * Builds a ground of separate flat triangles over a grid of corner heights, paints it and hands
 * the same shape to the collider. Rebuild corrects the public fields, stores the corner heights
 * together with the cells and size they were made for, and makes the mesh from them. HeightAt
 * answers from that stored copy, so it does not follow changed fields until the next Rebuild. The
 * facets, Paint and HeightAt rely on one layout: three vertices to a triangle, and diagonals that
 * alternate from cell to cell.
 */
#include "engine/terrain/low_poly_terrain.h"

#include <fmt/format.h>
#include <noise.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace recess {
namespace {

/// Meadow in the hollows, lighter grass on the slopes, sand on the tops.
Gradient MeadowGradient() {
    return Gradient({{0, {0.24f, 0.52f, 0.3f, 1}}, {0.55f, {0.53f, 0.76f, 0.37f, 1}}, {1, {0.93f, 0.87f, 0.6f, 1}}});
}

/// The noise's plane lies between the lattice planes, where it is never flat.
constexpr double kNoisePlane = 0.5;

}

LowPolyTerrain::LowPolyTerrain() : m_ColorByHeight(MeadowGradient()) {}

void LowPolyTerrain::OnCreated() {
    // The renderer has to be there before Rebuild, which writes into its mesh.
    if (!Owner().Find<MeshRenderer>()) {
        Owner().Add<MeshRenderer>(std::make_shared<Mesh>(), MakeMaterial(Material{.Gloss = 0.05f}));
    }
    Rebuild();
}

MeshRenderer& LowPolyTerrain::Renderer() {
    return Owner().Get<MeshRenderer>();
}

const Mesh& LowPolyTerrain::Shape() const {
    return *Owner().Get<MeshRenderer>().Shape;
}

std::vector<float> LowPolyTerrain::CornerHeights() const {
    const std::size_t count = static_cast<std::size_t>(Cells.x + 1) * (Cells.y + 1);
    // Given heights are used as they are, not stretched to Height. The default 12 by 12 cells need
    // 13 × 13 = 169 of them.
    if (Heights.size() == count) return Heights;
    if (!Heights.empty()) {
        Log::Warning(
            fmt::format("The terrain {} has {} heights where its {} by {} cells need {}; it takes noise instead",
                        Name(), Heights.size(), Cells.x, Cells.y, count));
    }
    noise::module::Perlin hills;
    hills.SetSeed(Noise.Seed);
    hills.SetFrequency(Noise.Frequency);
    // The library throws on an octave count outside this range.
    hills.SetOctaveCount(std::clamp(Noise.Octaves, 1, noise::module::PERLIN_MAX_OCTAVE));
    hills.SetPersistence(Noise.Persistence);
    std::vector<float> heights;
    heights.reserve(count);
    for (int z = 0; z <= Cells.y; ++z) {
        for (int x = 0; x <= Cells.x; ++x) {
            // Sampled by place on the ground, not by cell number: a larger Size shows more hills,
            // and more Cells show the same hills more finely.
            const Vector3 corner = Corner(x, z);
            heights.push_back(static_cast<float>(hills.GetValue(corner.x, kNoisePlane, corner.z)));
        }
    }
    // Stretched to fill the height, rather than cut off where the noise happens to run high.
    const auto [low, high] = std::ranges::minmax(heights);
    const float range = high - low;
    // With noise from -0.5 to 0.7 and a Height of 2, a value of 0.1 becomes 2 × 0.6 / 1.2 = 1. If
    // all values are equal, the ground is flat at 0 and nothing is divided by zero.
    for (float& height : heights) height = range > 0 ? Height * (height - low) / range : 0;
    return heights;
}

float LowPolyTerrain::CornerHeight(int x, int z) const {
    return (*m_Corners)[static_cast<std::size_t>(z) * (m_BuiltCells->x + 1) + x];
}

/// Without its height.
Vector3 LowPolyTerrain::Corner(int x, int z) const {
    return {Size.x * (static_cast<float>(x) / Cells.x - 0.5f), 0, Size.y * (static_cast<float>(z) / Cells.y - 0.5f)};
}

void LowPolyTerrain::Rebuild() {
    // Fields set before the object is first active take effect when it is.
    if (!WasCreated()) return;
    // Corner divides by the cells and HeightAt by the size, so neither may be zero.
    Cells = glm::max(Cells, glm::ivec2(1));
    Size = glm::max(Size, Vector2(0.01f));
    *m_Corners = CornerHeights();
    *m_BuiltCells = Cells;
    *m_BuiltSize = Size;

    Mesh& mesh = Renderer().OwnMesh();
    mesh = Mesh();
    const auto point = [&](int x, int z) { return Corner(x, z) + Vector3(0, CornerHeight(x, z), 0); };
    const auto facet = [&](Vector3 a, Vector3 b, Vector3 c) {
        // The calls below order their corners so that this points up.
        const Vector3 normal = Unit(Cross(b - a, c - a));
        // Neighbouring facets share no vertices, since each needs a normal and a tint of its own.
        const auto first = mesh.AddVertex({a, normal});
        mesh.AddVertex({b, normal});
        mesh.AddVertex({c, normal});
        mesh.AddTriangle(first, first + 1, first + 2);
    };
    for (int z = 0; z < Cells.y; ++z) {
        for (int x = 0; x < Cells.x; ++x) {
            const Vector3 p00 = point(x, z), p10 = point(x + 1, z), p01 = point(x, z + 1), p11 = point(x + 1, z + 1);
            // The diagonals alternate, so that the facets do not all lean one way.
            if ((x + z) % 2 == 0) {
                facet(p00, p01, p11);
                facet(p00, p11, p10);
            } else {
                facet(p00, p01, p10);
                facet(p10, p01, p11);
            }
        }
    }
    Paint(mesh);

    if (const auto collider = Owner().Find<MeshCollider>()) {
        collider->SetMesh(mesh);
    } else {
        Owner().Add<MeshCollider>(mesh, MeshForm::Concave);
    }
}

void LowPolyTerrain::SetColorByHeight(Gradient gradient) {
    m_ColorByHeight = std::move(gradient);
    if (WasCreated()) Paint(Renderer().OwnMesh());
}

void LowPolyTerrain::Paint(Mesh& mesh) const {
    for (std::size_t first = 0; first + 2 < mesh.Vertices.size(); first += 3) {
        const float mean = (mesh.Vertices[first].Position.y + mesh.Vertices[first + 1].Position.y +
                            mesh.Vertices[first + 2].Position.y) /
                           3;
        const Color tint = m_ColorByHeight.At(Height > 0 ? mean / Height : 0);
        for (std::size_t i = first; i < first + 3; ++i) mesh.Vertices[i].Tint = tint;
    }
}

float LowPolyTerrain::HeightAt(Vector2 local) const {
    if (m_Corners->empty()) return 0;
    const glm::ivec2 cells = *m_BuiltCells;
    // With a size of 20 and 12 cells, 2.5 becomes (0.125 + 0.5) × 12 = 7.5, the middle of cell 7.
    const Vector2 along = glm::clamp((local / *m_BuiltSize + 0.5f) * Vector2(cells), Vector2(0), Vector2(cells));
    // The far edge gives 12, which is no cell, so it counts as the end of cell 11.
    const int x = std::min(static_cast<int>(along.x), cells.x - 1),
              z = std::min(static_cast<int>(along.y), cells.y - 1);
    const float fx = along.x - x, fz = along.y - z;
    const float h00 = CornerHeight(x, z), h10 = CornerHeight(x + 1, z), h01 = CornerHeight(x, z + 1),
                h11 = CornerHeight(x + 1, z + 1);
    // This must choose the diagonal as Rebuild does, or the answers would leave the drawn facets.
    if ((x + z) % 2 == 0) {
        return fz >= fx ? h00 + fz * (h01 - h00) + fx * (h11 - h01) : h00 + fx * (h10 - h00) + fz * (h11 - h10);
    }
    return fx + fz <= 1 ? h00 + fx * (h10 - h00) + fz * (h01 - h00)
                        : h11 + (1 - fx) * (h01 - h11) + (1 - fz) * (h10 - h11);
}

}
