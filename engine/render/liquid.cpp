#include "engine/render/liquid.h"

#include <array>

namespace recess {
namespace {

constexpr float kFoamDepth = 0.05f;
constexpr float kTopLightening = 0.3f;

/// A corner of a piece of a triangle, with its height over the surface.
struct Corner {
    MeshVertex Vertex;
    float Height;
};

/// Part of a triangle, kept off the heap since every triangle makes a few for each picture. A triangle cut by two
/// level planes has at most five corners.
class Piece {
public:
    void push_back(const Corner& corner) { m_Corners[m_Size++] = corner; }
    std::size_t size() const { return m_Size; }
    const Corner& operator[](std::size_t i) const { return m_Corners[i]; }
    const Corner& back() const { return m_Corners[m_Size - 1]; }

private:
    std::array<Corner, 6> m_Corners{};
    std::size_t m_Size = 0;
};

struct Colors {
    Color Body, Foam, Top, Rim;
};

Corner Between(const Corner& a, const Corner& b, float t) {
    return {{Lerp(a.Vertex.Position, b.Vertex.Position, t), Lerp(a.Vertex.Normal, b.Vertex.Normal, t),
             Lerp(a.Vertex.Uv, b.Vertex.Uv, t), Lerp(a.Vertex.Tint, b.Vertex.Tint, t)},
            Lerp(a.Height, b.Height, t)};
}

/// The part of `piece` where the height is below `level`, or at or above it when `above` is set. The new corners that
/// lie on the level go to `cut`, in the order in which the outline meets them.
Piece Clip(const Piece& piece, float level, bool above, std::vector<Vector3>* cut = nullptr) {
    const auto keeps = [&](const Corner& corner) { return (corner.Height < level) != above; };
    Piece kept;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Corner& a = piece[i];
        const Corner& b = piece[(i + 1) % piece.size()];
        if (keeps(a)) kept.push_back(a);
        if (keeps(a) == keeps(b)) continue;
        kept.push_back(Between(a, b, (level - a.Height) / (b.Height - a.Height)));
        if (cut) cut->push_back(kept.back().Vertex.Position);
    }
    return kept;
}

void AddFan(const Piece& piece, Color tint, Mesh& into) {
    if (piece.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(into.Vertices.size());
    for (std::size_t i = 0; i < piece.size(); ++i) {
        MeshVertex vertex = piece[i].Vertex;
        vertex.Tint = vertex.Tint * tint;
        into.AddVertex(vertex);
    }
    for (std::uint32_t i = 2; i < piece.size(); ++i) into.AddTriangle(first, first + i - 1, first + i);
}

/// One triangle from the middle of the cut to each of its edges, every one turned to face up.
void AddLid(const std::vector<Vector3>& cut, const LiquidSurface& surface, const Colors& colors, Mesh& into) {
    Vector3 middle(0);
    float total = 0;
    for (std::size_t i = 0; i + 1 < cut.size(); i += 2) {
        const float length = Distance(cut[i], cut[i + 1]);
        middle += (cut[i] + cut[i + 1]) * (length / 2);
        total += length;
    }
    if (total <= 0) return;
    middle /= total;
    const std::uint32_t centre = into.AddVertex({middle, surface.Normal, Vector2(0.5f), colors.Top});
    for (std::size_t i = 0; i + 1 < cut.size(); i += 2) {
        Vector3 a = cut[i], b = cut[i + 1];
        if (Dot(Cross(a - middle, b - middle), surface.Normal) < 0) std::swap(a, b);
        const std::uint32_t first = into.AddVertex({a, surface.Normal, Vector2(0), colors.Rim});
        into.AddVertex({b, surface.Normal, Vector2(1), colors.Rim});
        into.AddTriangle(centre, first, first + 1);
    }
}

}

LiquidSurface SurfaceOf(const Material& look, const Matrix& toWorld) {
    const Vector3 origin(toWorld[3]);
    const float height = 0.5f - look.GetFloat("_FillAmount");
    const Vector3 slope(look.GetFloat("_WobbleX"), 1, look.GetFloat("_WobbleZ"));
    return {origin + kUp * height, Unit(Vector3(-slope.x, 1, -slope.z))};
}

void FillVessel(const Mesh& vessel, const Material& look, const Matrix& toWorld, Mesh& into) {
    into.Vertices.clear();
    into.Indices.clear();
    const LiquidSurface surface = SurfaceOf(look, toWorld);
    const Color body = look.GetColor("_Tint", look.GetColor("_Color"));
    const Color top = look.GetColor("_TopColor", body.Lighter(kTopLightening));
    const Colors colors{body, look.GetColor("_FoamColor", top), top, look.GetColor("_RimColor", top)};
    const float foam = -std::max(look.GetFloat("_FoamDepth", kFoamDepth), 0.f);

    // Each vertex is placed once, and only the triangles that reach under the surface are looked at further.
    const std::size_t count = vessel.Vertices.size();
    std::vector<Vector3> placed(count);
    std::vector<float> heights(count);
    for (std::size_t v = 0; v < count; ++v) {
        placed[v] = Vector3(toWorld * Vector4(vessel.Vertices[v].Position, 1));
        heights[v] = Dot(placed[v] - surface.Point, surface.Normal);
    }
    const glm::mat3 turnNormal = NormalMatrix(toWorld);
    // Mirroring turns the triangles over; swapping two corners turns them back.
    const std::size_t second = Mirrors(toWorld) ? 2 : 1;
    std::vector<Vector3> cut;
    for (std::size_t i = 0; i + 2 < vessel.Indices.size(); i += 3) {
        const std::array corners{vessel.Indices[i], vessel.Indices[i + second], vessel.Indices[i + 3 - second]};
        if (std::ranges::max(corners) >= count) continue;
        const auto [lowest, highest] = std::minmax({heights[corners[0]], heights[corners[1]], heights[corners[2]]});
        if (lowest >= 0) continue;

        Piece triangle;
        for (std::uint32_t index : corners) {
            MeshVertex vertex = vessel.Vertices[index];
            vertex.Position = placed[index];
            vertex.Normal = Unit(turnNormal * vertex.Normal);
            triangle.push_back({vertex, heights[index]});
        }
        if (highest < foam) {
            AddFan(triangle, colors.Body, into);
            continue;
        }
        const Piece under = Clip(triangle, 0, false, &cut);
        AddFan(Clip(under, foam, false), colors.Body, into);
        AddFan(Clip(under, foam, true), colors.Foam, into);
    }
    AddLid(cut, surface, colors, into);
}

}
