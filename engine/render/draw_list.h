#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/viewpoint.h"

namespace recess {

class Drawable;
class Object;

/// A corner of an unlit triangle.
struct FlatVertex {
    Vector3 Position{0};
    Vector2 Uv{0};
    Color Tint{1, 1, 1, 1};
};

/// How a distance-field texture is inked. Lengths are in the field's own values, where 0.5 is its whole reach.
struct FieldStyle {
    Color OutlineColor{0, 0, 0, 0};
    /// Outwards from the edge.
    float OutlineWidth = 0;
    /// Blurs the outer edge, for shadows and glows.
    float Softness = 0;
    /// Moves the edge outwards.
    float Boldness = 0;
};

/// How unlit triangles are filled. Both of their sides show. Nothing here but `DepthTested` splits a batch.
struct Brush {
    /// None for plain colour. A distance field is inked in the vertices' colour, with `Field`.
    TexturePtr Picture{};
    bool Additive = false;
    FieldStyle Field{};
    /// In the world: whether solid things in front hide the triangles.
    bool DepthTested = true;
    /// In the world: whether they fade into the fog.
    bool Fogged = false;
};

/// A rectangle of the game screen, in its pixels, outside which nothing is drawn.
struct ClipRegion {
    Vector2 Min{0};
    Vector2 Max{0};
    /// Half the side of a square makes a circle.
    float CornerRadius = 0;

    bool operator==(const ClipRegion&) const = default;
};

struct ShadowRole {
    bool Casts = true;
    bool Receives = true;
};

/// What drawables emit for one camera or for the overlay. Within a group, things are drawn in the order they came,
/// except that the world's opaque meshes all go first.
///
/// In the overlay, x and y are game-screen pixels and z, in the same unit, goes into the screen. Meshes there have a
/// studio light, and hide each other by depth for as long as no triangles come between them.
class DrawList {
public:
    struct MeshDraw {
        const Mesh* Shape;
        Material Look;
        Matrix Placement;
        ShadowRole Shadows;
    };

    /// Ranges of `Vertices()` and `Indices()`; the indices count from the range's first vertex.
    struct TriangleDraw {
        Brush Fill;
        std::size_t FirstVertex, VertexCount, FirstIndex, IndexCount;
    };

    struct Command {
        std::variant<MeshDraw, TriangleDraw> Draw;
        std::optional<ClipRegion> Clip;
        int SortingOrder;
        /// How far its group is in front of the viewpoint.
        float Distance;
    };

    /// Empties the list, keeping its memory.
    void Reset(const Viewpoint& view);
    /// Where the picture is taken from, for things that face the camera.
    const Viewpoint& View() const { return m_View; }

    /// Has a drawable emit, in a group of its own. A fault in it is recorded, and leaves no clip behind.
    void AddDrawable(Drawable& drawable);
    /// Groups are drawn by rising order, then far to near, then as they came.
    void StartGroup(int sortingOrder, Vector3 position = Vector3(0));

    /// The mesh is not copied: it must last until the picture is drawn.
    void AddMesh(const Mesh& mesh, const Material& material, const Matrix& placement, ShadowRole shadows = {});
    void AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices, const Brush& brush,
                      const Matrix& placement = Matrix(1));
    /// Four vertices for each quad, going round it.
    void AddQuads(std::span<const FlatVertex> corners, const Brush& brush, const Matrix& placement = Matrix(1));
    /// A sprite stretched over a rectangle of the xy plane (plain colour when it is empty). With a `borderScale`, the
    /// length that one texture pixel of its borders takes, it is sliced; borders shrink where they do not fit.
    void AddSprite(const Sprite& sprite, Vector2 min, Vector2 max, Color tint, Brush brush = {},
                   const Matrix& placement = Matrix(1), float borderScale = 0);
    /// Has every visible drawable on or below an object draw here and now, in tree order: a model inside a panel.
    /// `placement` is applied on top of their own, and `opacity` multiplies their alpha.
    void AddTree(Object& root, const Matrix& placement = Matrix(1), float opacity = 1);

    /// Clips what follows, until the matching `PopClip`. Nested regions intersect; the innermost rounding holds.
    void PushClip(ClipRegion region);
    void PopClip();

    /// Puts the commands in drawing order.
    void Sort();
    const std::vector<Command>& Commands() const { return m_Commands; }
    const std::vector<FlatVertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }

private:
    void AddCommand(std::variant<MeshDraw, TriangleDraw> draw);
    /// Adds a command for the vertices and for the indices from `firstIndex` on.
    void CloseTriangles(std::span<const FlatVertex> vertices, std::size_t firstIndex, const Brush& brush,
                        const Matrix& placement);

    Viewpoint m_View;
    std::vector<Command> m_Commands;
    std::vector<FlatVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<ClipRegion> m_Clips;
    Matrix m_TreePlacement{1};
    float m_TreeOpacity = 1;
    int m_SortingOrder = 0;
    float m_Distance = 0;
};

}
