#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/shadow_frame.h"

namespace recess {

/// Four values from 0 to 1, a byte each.
using Bytes4 = std::array<std::uint8_t, 4>;

/// A mesh's vertex, placed in the world and carrying its material, which is what lets unlike meshes share a call.
struct SurfaceVertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    Bytes4 Tint;
    Bytes4 EmissionAndGloss;
    /// Lit, fogged, shadowed, additive.
    Bytes4 Traits;
};

/// An unlit triangle's vertex, carrying its brush.
struct BrushVertex {
    Vector3 Position;
    Vector2 Uv;
    /// Outline width, softness, boldness.
    Vector3 Field;
    Bytes4 Tint;
    Bytes4 Outline;
    /// Texture slot plus one (in 255ths), fogged, distance field, additive.
    Bytes4 Traits;
};

/// One draw call.
struct Batch {
    static constexpr int kTextureSlots = 3;
    enum class Kind { Surfaces, Brushes };

    /// What two draws must agree on to share a call.
    struct State {
        Kind Draws = Kind::Surfaces;
        bool Blends = false;
        bool TestsDepth = true;
        bool WritesDepth = true;
        /// Covers much of the screen, so it must not pay for its neighbours' textures.
        bool Large = false;
        /// In the overlay, which run of models this belongs to. A later run covers an earlier one.
        int ModelRun = 0;
        std::optional<ClipRegion> Clip;

        bool operator==(const State&) const = default;
    };

    State Setup;
    std::vector<TexturePtr> Textures;
    std::size_t FirstIndex = 0;
    std::size_t IndexCount = 0;
};

/// Turns a draw list into few draw calls over one set of buffers, leaving out what cannot be seen.
class Batches {
public:
    /// Opaque meshes come first, near to far, then the rest in the list's order.
    void BuildWorld(const DrawList& list, const std::optional<ShadowRequest>& shadows);
    /// Everything comes in the list's order.
    void BuildOverlay(const DrawList& list);

    std::vector<SurfaceVertex> SurfaceVertices;
    std::vector<BrushVertex> BrushVertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Calls;
    /// How many of the calls are opaque.
    std::size_t OpaqueCalls = 0;
    int ModelRuns = 0;
    /// Of everything in view, back faces included.
    int Triangles = 0;

    /// Empty when no shadow falls in view.
    std::optional<ShadowFrame> Shadows;
    /// Into `SurfaceVertices`.
    std::vector<std::uint32_t> ShadowIndices;

private:
    /// A mesh of the list, with what is known of it.
    struct Solid {
        const DrawList::Command* Source;
        const DrawList::MeshDraw* Draw;
        Bounds Box;
        bool InView;
    };

    void Begin(const DrawList& list);
    Solid Measure(const DrawList::Command& command);
    std::optional<ShadowFrame> FitShadows(const ShadowRequest& request) const;
    void AddSolid(const Solid& solid, Batch::State state, bool casts);
    /// A double-sided mesh adds its vertices twice, the second time turned about.
    void AddSurfaceVertices(const DrawList::MeshDraw& draw);
    void AddFaces(const DrawList::MeshDraw& draw, std::uint32_t base, bool shows, bool casts);
    void AddBrushes(const DrawList& list, const DrawList::Command& command, bool inWorld);
    /// Makes the last call one that takes this state and texture, and answers the texture's slot, or -1 for none.
    int Join(const Batch::State& state, const TexturePtr& texture);

    Viewpoint m_View;
    Matrix m_ViewProjection{1};
    std::vector<Solid> m_Opaque;
    std::unordered_map<const Mesh*, Bounds> m_MeshBounds;
};

}
