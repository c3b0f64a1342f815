/*
 * Turns a DrawList into vertex and index arrays and a list of draw calls. BuildWorld and
 * BuildOverlay both start with Begin, which empties the results of the build before. Meshes go
 * through Measure and AddSolid, triangles through AddBrushes, and both use Join to extend the last
 * call or open a new one. A call covers IndexCount entries of Indices from its FirstIndex, so code
 * that appends indices must add the same number to the last call.
 */
#include "engine/render/batches.h"

namespace recess {
namespace {

/// The share of the screen from which overlay triangles get a call of their own.
constexpr float kLargeShare = 0.1f;

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and anything above 1 gives 255.
std::uint8_t ToByte(float value) {
    // Written so that a value that is not a number gives 0.
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.f) * 255 + 0.5f) : 0;
}

Bytes4 ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

bool IsInView(const Bounds& box, const Matrix& viewProjection) {
    const Matrix rows = glm::transpose(viewProjection);
    const Vector4 center(box.Center(), 1);
    for (int axis = 0; axis < 3; ++axis) {
        // The sum and difference of the fourth row and an axis row are the two clip planes of that
        // axis. A box is out only when even its nearest part lies beyond one plane. With an
        // identity matrix and a box 2 wide, a center at x = -1.5 gives -0.5 + 1 and stays, while
        // -2.5 gives -1.5 + 1 and goes.
        for (const Vector4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            if (glm::dot(plane, center) + Dot(glm::abs(Vector3(plane)), box.Size()) / 2 < 0) return false;
        }
    }
    return true;
}

bool CastsShadow(const DrawList::MeshDraw& draw) {
    return draw.Shadows.Casts && draw.Look.IsOpaque();
}

bool TakesShadow(const DrawList::MeshDraw& draw) {
    return draw.Shadows.Receives && draw.Look.Lit;
}

}

void Batches::BuildWorld(const DrawList& list, const std::optional<ShadowRequest>& shadows) {
    Begin(list);
    const auto isOpaque = [](const DrawList::Command& command) {
        const auto* mesh = std::get_if<DrawList::MeshDraw>(&command.Draw);
        return mesh && mesh->Look.IsOpaque();
    };
    for (const auto& command : list.Commands()) {
        if (isOpaque(command)) m_Opaque.push_back(Measure(command));
    }
    // By their far ends, so that the ground is shaded only where nothing stands on it.
    std::ranges::stable_sort(m_Opaque, {}, [this](const Solid& solid) {
        // Half the diagonal is added to the depth of the center: a crate at 10 with diagonal 2
        // gives 11, a ground at 10 with diagonal 80 gives 50, so the crate goes first.
        const float farEnd = Dot(solid.Box.Center(), m_View.Forward) + Length(solid.Box.Size()) / 2;
        // The picture comes before the distance, so that meshes sharing one end up side by side,
        // where Join can merge them.
        return std::pair(solid.Draw->Look.Picture.get(), farEnd);
    });
    // Needs the boxes of all opaque meshes, so it waits until they are measured, and AddSolid
    // below needs its result.
    if (shadows) Shadows = FitShadows(*shadows);

    for (const Solid& solid : m_Opaque) {
        AddSolid(solid, {}, Shadows && CastsShadow(*solid.Draw) && Shadows->Holds(solid.Box));
    }
    OpaqueCalls = Calls.size();
    // Blended pieces keep the order of the list, since each is mixed with what was drawn before
    // it.
    for (const auto& command : list.Commands()) {
        if (std::holds_alternative<DrawList::TriangleDraw>(command.Draw)) {
            AddBrushes(list, command, true);
        } else if (!isOpaque(command)) {
            AddSolid(Measure(command), {.Blends = true, .WritesDepth = false}, false);
        }
    }
}

void Batches::BuildOverlay(const DrawList& list) {
    Begin(list);
    bool inRun = false;
    for (const auto& command : list.Commands()) {
        const bool isMesh = std::holds_alternative<DrawList::MeshDraw>(command.Draw);
        // Meshes in a row share a number and any triangle command ends the run: mesh, mesh,
        // triangles, mesh gives 1, 1, then 2.
        if (isMesh && !inRun) ++ModelRuns;
        inRun = isMesh;
        if (isMesh) {
            AddSolid(Measure(command), {.Blends = true, .ModelRun = ModelRuns}, false);
        } else {
            AddBrushes(list, command, false);
        }
    }
}

void Batches::Begin(const DrawList& list) {
    SurfaceVertices.clear();
    BrushVertices.clear();
    Indices.clear();
    Calls.clear();
    Shadows.reset();
    ShadowIndices.clear();
    m_Opaque.clear();
    m_MeshBounds.clear();
    OpaqueCalls = 0;
    ModelRuns = 0;
    Triangles = 0;
    m_View = list.View();
    m_ViewProjection = m_View.ViewProjection();
}

Batches::Solid Batches::Measure(const DrawList::Command& command) {
    const auto& draw = std::get<DrawList::MeshDraw>(command.Draw);
    // Bounds are kept per shape until the next Begin, so a shape drawn many times is measured
    // once.
    const auto [known, isNew] = m_MeshBounds.try_emplace(draw.Shape);
    if (isNew) known->second = draw.Shape->CalculateBounds();
    const Bounds box = known->second.Placed(draw.Placement);
    // A placement that is not finite gets an empty box and counts as out of view, which also keeps
    // NaN out of the sort by distance.
    if (!IsFinite(box.Size())) return {&command, &draw, {}, false};
    return {&command, &draw, box, box.Min != box.Max && IsInView(box, m_ViewProjection)};
}

std::optional<ShadowFrame> Batches::FitShadows(const ShadowRequest& request) const {
    std::vector<Bounds> casters, receivers;
    for (const Solid& solid : m_Opaque) {
        // A caster counts even out of view, because its shadow may fall into it; a receiver
        // matters only when seen.
        if (CastsShadow(*solid.Draw)) casters.push_back(solid.Box);
        if (solid.InView && TakesShadow(*solid.Draw)) receivers.push_back(solid.Box);
    }
    return ShadowFrame::Fit(request, m_View, casters, receivers);
}

void Batches::AddSolid(const Solid& solid, Batch::State state, bool casts) {
    // A caster out of view still adds vertices and shadow indices, but joins no call.
    if (!solid.InView && !casts) return;
    const DrawList::MeshDraw& draw = *solid.Draw;
    const auto base = static_cast<std::uint32_t>(SurfaceVertices.size());
    AddSurfaceVertices(draw);
    if (solid.InView) {
        state.Clip = solid.Source->Clip;
        // Must come before AddFaces, since a new call takes the present size of Indices as its
        // start.
        Join(state, draw.Look.Picture);
        Triangles += static_cast<int>(draw.Shape->TriangleCount());
    }

    const std::size_t before = Indices.size();
    AddFaces(draw, base, solid.InView, casts);
    if (solid.InView) Calls.back().IndexCount += Indices.size() - before;
}

// Faces are culled here and not by the driver, since a software driver spends much of its time on each triangle.
void Batches::AddFaces(const DrawList::MeshDraw& draw, std::uint32_t base, bool shows, bool casts) {
    const std::vector<std::uint32_t>& source = draw.Shape->Indices;
    const auto count = static_cast<std::uint32_t>(draw.Shape->Vertices.size());
    // A mirrored placement reverses the winding of each triangle, so the sign is turned back.
    const float handedness = Mirrors(draw.Placement) ? -1.f : 1.f;
    const bool bothSides = draw.Look.DoubleSided;
    const SurfaceVertex* placed = SurfaceVertices.data() + base;
    for (std::size_t i = 0; i + 2 < source.size(); i += 3) {
        const std::uint32_t a = source[i], b = source[i + 1], c = source[i + 2];
        // Skips a triangle that names a missing vertex, which would otherwise read beyond this
        // mesh's own.
        if (std::max({a, b, c}) >= count) continue;
        const auto addTo = [&](std::vector<std::uint32_t>& indices, std::uint32_t first) {
            for (std::uint32_t corner : {a, b, c}) indices.push_back(first + corner);
        };
        const Vector3 origin = placed[a].Position;
        const Vector3 front = Cross(placed[b].Position - origin, placed[c].Position - origin) * handedness;
        // The eye sees the front when the normal points against the line of sight, which is the
        // same everywhere in an orthographic view.
        const bool facesEye = Dot(front, m_View.Orthographic ? m_View.Forward : origin - m_View.Position) < 0;
        // The back of a double-sided face uses the second set of vertices, with turned normals,
        // that AddSurfaceVertices puts after the first: with base 100 and 24 vertices, corner 3
        // becomes 127.
        if (shows && (facesEye || bothSides)) addTo(Indices, facesEye ? base : base + count);
        // The sides turned from the sun cast the shadow, so no lit side can shade itself.
        if (casts && (bothSides || Dot(front, Shadows->SunDirection) > 0)) addTo(ShadowIndices, base);
    }
}

void Batches::AddSurfaceVertices(const DrawList::MeshDraw& draw) {
    const Material& look = draw.Look;
    const glm::mat3 turnNormal = NormalMatrix(draw.Placement);
    const Bytes4 emission = ToBytes(look.Emission.WithAlpha(look.Gloss));
    const Bytes4 traits{ToByte(look.Lit), ToByte(look.Fogged), ToByte(TakesShadow(draw)),
                        ToByte(look.Blend == Blending::Additive)};
    const bool opaque = look.IsOpaque();
    for (const MeshVertex& vertex : draw.Shape->Vertices) {
        const Color tint = vertex.Tint * look.Tint;
        SurfaceVertices.push_back({Vector3(draw.Placement * Vector4(vertex.Position, 1)), turnNormal * vertex.Normal,
                                   vertex.Uv * look.TextureScale + look.TextureOffset,
                                   ToBytes(opaque ? tint.WithAlpha(1) : tint), emission, traits});
    }
    if (!look.DoubleSided) return;
    // Fixed before the loop, which makes the array longer while copying from it.
    const std::size_t end = SurfaceVertices.size();
    for (std::size_t i = end - draw.Shape->Vertices.size(); i < end; ++i) {
        SurfaceVertex back = SurfaceVertices[i];
        back.Normal = -back.Normal;
        SurfaceVertices.push_back(back);
    }
}

void Batches::AddBrushes(const DrawList& list, const DrawList::Command& command, bool inWorld) {
    const auto& draw = std::get<DrawList::TriangleDraw>(command.Draw);
    const auto vertices = std::span(list.Vertices()).subspan(draw.FirstVertex, draw.VertexCount);
    // The box starts from the first vertex, so a command must have at least one.
    Bounds box{vertices[0].Position, vertices[0].Position};
    bool shows = false;
    for (const FlatVertex& vertex : vertices) {
        box.Include(vertex.Position);
        shows |= vertex.Tint.a > 0;
    }
    const Brush& brush = draw.Fill;
    // Clear vertices alone do not hide a piece, since its outline may still be visible.
    if (!(shows || brush.Field.OutlineColor.a > 0) || !IsInView(box, m_ViewProjection)) return;

    const bool large =
        !inWorld && box.Size().x * box.Size().y > kLargeShare * 4 * m_View.HalfSize.x * m_View.HalfSize.y;
    const int slot = Join({.Draws = Batch::Kind::Brushes,
                           .Blends = true,
                           .TestsDepth = inWorld && brush.DepthTested,
                           .WritesDepth = false,
                           .Large = large,
                           .Clip = command.Clip},
                          brush.Picture);
    const bool isField = brush.Picture && brush.Picture->PixelFormat() == Texture::Format::DistanceField;
    // Join answers -1 for no picture, so 0 means none here and the first slot is 1.
    const Bytes4 traits{static_cast<std::uint8_t>(slot + 1), ToByte(inWorld && brush.Fogged), ToByte(isField),
                        ToByte(brush.Additive)};
    const Vector3 field(brush.Field.OutlineWidth, brush.Field.Softness, brush.Field.Boldness);
    const Bytes4 outline = ToBytes(brush.Field.OutlineColor);
    const auto base = static_cast<std::uint32_t>(BrushVertices.size());
    for (const FlatVertex& vertex : vertices) {
        BrushVertices.push_back({vertex.Position, vertex.Uv, field, ToBytes(vertex.Tint), outline, traits});
    }
    for (std::uint32_t index : std::span(list.Indices()).subspan(draw.FirstIndex, draw.IndexCount)) {
        // An index beyond the end becomes the last vertex, as 9 becomes 3 among 4 vertices, so the
        // number of indices still matches the count added below.
        Indices.push_back(base + std::min(index, static_cast<std::uint32_t>(vertices.size() - 1)));
    }
    Calls.back().IndexCount += draw.IndexCount;
    Triangles += static_cast<int>(draw.IndexCount / 3);
}

// Leaves the call to add to at the back of Calls and answers the texture's slot in it, or -1
// without one. Only the last call is considered, so merging never changes the drawing order.
int Batches::Join(const Batch::State& state, const TexturePtr& texture) {
    if (!Calls.empty() && Calls.back().Setup == state) {
        std::vector<TexturePtr>& slots = Calls.back().Textures;
        const bool mixes = state.Draws == Batch::Kind::Brushes && !state.Large;
        // A piece without a picture fits any call that mixes pictures; otherwise the call must
        // have none either.
        if (!texture && (mixes || slots.empty())) return -1;
        const auto found = std::ranges::find(slots, texture);
        if (found != slots.end()) return static_cast<int>(found - slots.begin());
        // Only small brushes may add a further picture to a call. Large ones, meshes and a full
        // call go on to a new call.
        if (mixes && Count(slots) < Batch::kTextureSlots) {
            slots.push_back(texture);
            return Count(slots) - 1;
        }
    }
    Calls.push_back({.Setup = state, .FirstIndex = Indices.size()});
    if (texture) Calls.back().Textures.push_back(texture);
    return texture ? 0 : -1;
}

}
