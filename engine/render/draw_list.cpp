/*
 * Collects meshes and triangles as commands that carry the sorting order, distance and clip in
 * force when they were added. `Reset` comes first, then drawables emit through the `Add` methods,
 * and `Sort` puts the result in order. Sprites become quads and quads become indexed triangles,
 * which `CloseTriangles` moves into place and records. Placement and opacity from `AddTree` are
 * applied as things are added, so commands need no link to the tree.
 */
#include "engine/render/draw_list.h"

#include "engine/render/drawable.h"

namespace recess {
namespace {

/// Where the four lines of a sliced sprite cross one axis.
std::array<float, 4> Slice(float from, float to, float lowBorder, float highBorder) {
    // Borders run inwards even when the axis is flipped: from 10 to 0 with borders 2 and 3 gives
    // 10, 8, 3, 0.
    const float way = to < from ? -1.f : 1.f;
    return {from, from + lowBorder * way, to - highBorder * way, to};
}

}

void DrawList::Reset(const Viewpoint& view) {
    // Must come before `StartGroup`, which measures distance from `m_View`.
    m_View = view;
    m_Commands.clear();
    m_Vertices.clear();
    m_Indices.clear();
    StartGroup(0, view.Position);
}

void DrawList::AddDrawable(Drawable& drawable) {
    // Outside the world stage every drawable is measured from the origin, so distances tie and
    // equal sorting orders keep the order of arrival.
    StartGroup(drawable.SortingOrder, drawable.Stage() == DrawStage::World ? drawable.Owner().Position() : Vector3(0));
    Guard(&drawable, "draw", [&] { drawable.Draw(*this); });
    // A draw that a fault cut short may leave clips or tree state behind, which would otherwise
    // leak into the next drawable.
    m_Clips.clear();
    m_TreePlacement = Matrix(1);
    m_TreeOpacity = 1;
}

void DrawList::StartGroup(int sortingOrder, Vector3 position) {
    m_SortingOrder = sortingOrder;
    // Depth along the view direction, not straight-line distance; it is negative behind the
    // viewpoint.
    m_Distance = Dot(position - m_View.Position, m_View.Forward);
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Matrix& placement, ShadowRole shadows) {
    MeshDraw draw{&mesh, material, m_TreePlacement * placement, shadows};
    // Fade first, then test, so a mesh in a wholly transparent tree adds no command.
    draw.Look.Tint.a *= m_TreeOpacity;
    if (mesh.TriangleCount() > 0 && draw.Look.Tint.a > 0) AddCommand(std::move(draw));
}

void DrawList::AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices,
                            const Brush& brush, const Matrix& placement) {
    const std::size_t firstIndex = m_Indices.size();
    m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
    CloseTriangles(vertices, firstIndex, brush, placement);
}

void DrawList::AddQuads(std::span<const FlatVertex> corners, const Brush& brush, const Matrix& placement) {
    const std::size_t firstIndex = m_Indices.size();
    // Corners left over after the last full four get no indices: ten corners make two quads.
    for (std::uint32_t i = 0; i + 3 < corners.size(); i += 4) {
        m_Indices.insert(m_Indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    CloseTriangles(corners, firstIndex, brush, placement);
}

void DrawList::AddSprite(const Sprite& sprite, Vector2 min, Vector2 max, Color tint, Brush brush,
                         const Matrix& placement, float borderScale) {
    // Without a scale the borders are zero, the outer cells collapse, and a single quad remains.
    const Sprite::Borders border = borderScale > 0 ? sprite.Border : Sprite::Borders{};
    const Vector2 both(border.Left + border.Right, border.Bottom + border.Top), room = glm::abs(max - min);
    // One factor for both axes, so that round corners stay round.
    float scale = borderScale;
    for (int axis : {0, 1}) {
        // Borders of 20 and 20 at scale 1 in a room of 30 shrink the scale to 0.75. The second
        // axis starts from that result, so the tighter one wins. Division by zero cannot occur, as
        // `both` must be positive to exceed the room.
        if (both[axis] * scale > room[axis]) scale = room[axis] / both[axis];
    }
    const Vector2 texel = sprite ? 1.f / Vector2(sprite.Picture->Width(), sprite.Picture->Height()) : Vector2(0);
    const auto xs = Slice(min.x, max.x, border.Left * scale, border.Right * scale);
    const auto ys = Slice(min.y, max.y, border.Bottom * scale, border.Top * scale);
    const auto us = Slice(sprite.UvMin.x, sprite.UvMax.x, border.Left * texel.x, border.Right * texel.x);
    const auto vs = Slice(sprite.UvMin.y, sprite.UvMax.y, border.Bottom * texel.y, border.Top * texel.y);

    std::array<FlatVertex, 9 * 4> corners;
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips cells without area, such as those of a missing border.
            if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
            // Goes round the cell, the corner order that `AddQuads` expects.
            for (auto [x, y] : {std::pair{column, row}, {column, row + 1}, {column + 1, row + 1}, {column + 1, row}}) {
                corners[count++] = {{xs[x], ys[y], 0}, {us[x], vs[y]}, tint};
            }
        }
    }
    // The sprite's picture replaces whatever the caller's brush held.
    brush.Picture = sprite.Picture;
    AddQuads(std::span(corners).first(count), brush, placement);
}

void DrawList::AddTree(Object& root, const Matrix& placement, float opacity) {
    // The outer values are kept and restored below, so trees can nest, each multiplying onto the
    // one around it.
    const Matrix outerPlacement = std::exchange(m_TreePlacement, m_TreePlacement * placement);
    const float outerOpacity = std::exchange(m_TreeOpacity, m_TreeOpacity * opacity);
    // No group is started here, so the whole tree keeps the caller's sorting order, distance and
    // clip.
    ForEachDrawable(root, [this](Drawable& drawable) { drawable.Draw(*this); });
    m_TreePlacement = outerPlacement;
    m_TreeOpacity = outerOpacity;
}

void DrawList::PushClip(ClipRegion region) {
    if (!m_Clips.empty()) {
        // The region on top is already cut by those beneath it, so intersecting with it alone is
        // enough.
        region.Min = glm::max(region.Min, m_Clips.back().Min);
        region.Max = glm::min(region.Max, m_Clips.back().Max);
    }
    // Regions that do not overlap would come out inverted; this makes them empty instead, so a
    // `Min` of 50 and `Max` of 30 become 50 and 50.
    region.Max = glm::max(region.Min, region.Max);
    m_Clips.push_back(region);
}

void DrawList::PopClip() {
    if (!m_Clips.empty()) m_Clips.pop_back();
}

void DrawList::Sort() {
    // Stability keeps the commands of one group, which share order and distance, in the order they
    // came.
    std::ranges::stable_sort(m_Commands, [](const Command& a, const Command& b) {
        return a.SortingOrder != b.SortingOrder ? a.SortingOrder < b.SortingOrder : a.Distance > b.Distance;
    });
}

void DrawList::AddCommand(std::variant<MeshDraw, TriangleDraw> draw) {
    const auto clip = m_Clips.empty() ? std::nullopt : std::optional(m_Clips.back());
    m_Commands.push_back({std::move(draw), clip, m_SortingOrder, m_Distance});
}

void DrawList::CloseTriangles(std::span<const FlatVertex> vertices, std::size_t firstIndex, const Brush& brush,
                              const Matrix& placement) {
    if (vertices.empty() || m_Indices.size() == firstIndex) return;
    // Taken before the vertices are appended, so the current size is the index of the first one.
    TriangleDraw draw{brush, m_Vertices.size(), vertices.size(), firstIndex, m_Indices.size() - firstIndex};
    // The outline has its own alpha, which the fading of the vertex tints below does not reach.
    draw.Fill.Field.OutlineColor.a *= m_TreeOpacity;
    const Matrix toStage = m_TreePlacement * placement;
    for (const FlatVertex& vertex : vertices) {
        m_Vertices.push_back({Vector3(toStage * Vector4(vertex.Position, 1)), vertex.Uv,
                              vertex.Tint.WithAlpha(vertex.Tint.a * m_TreeOpacity)});
    }
    AddCommand(std::move(draw));
}

}
