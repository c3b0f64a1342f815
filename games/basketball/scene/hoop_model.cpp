/*
 * Adds the parts of a hoop to a parent object: rim, net and backboard to look at, and a separate
 * ring of capsules for the ball to hit. The parts share the rim's and the board's measures and are
 * placed about the rim's centre, so they fit together under the same parent. The net's mesh and
 * picture are built once and used again, while the materials of the rim and the board come from
 * the caller.
 */
#include "games/basketball/scene/hoop_model.h"

#include "engine/render/mesh_renderer.h"
#include "kit/models/model.h"
#include "kit/models/primitives.h"

namespace recess::basketball {
namespace {

using kit::Shape;

constexpr int kRimSegments = 12;
// The smaller friction of the two wins, so a grippy ball still slides off the rim.
constexpr Surface kRimSurface{.Friction = 0.2f, .Bounce = 0.35f, .FrictionRule = Combine::Smaller};

constexpr int kNetColumns = 12;
constexpr float kNetKnotsDown = 2.5f;
/// The net's radius at evenly spaced heights, from the rim down.
constexpr std::array kNetProfile{kRimRadius, 0.72f, 0.6f, 0.54f, 0.52f};

constexpr float kFrameWidth = 0.13f;

Shape Rim() {
    const float reach = kBoardCentre.z - kRimRadius;
    return {kit::Torus(kRimRadius, kRimThickness * 1.2f, kWhite, 24),
            kit::Box({0.5f, 0.26f, reach}, kWhite.Darker(0.1f)).At(0, -0.08f, kRimRadius + reach / 2)};
}

/// One knot of the net: two strands that cross.
void PaintKnot(Texture& texture) {
    constexpr float kHalfStrand = 0.085f;
    const int size = texture.Width();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float across = std::abs((x + 0.5f) / size - 0.5f), along = std::abs((y + 0.5f) / size - 0.5f);
            // Measured in pixels: at 64 wide a strand reaches 5.44 to each side, and the added
            // half gives a soft edge one pixel wide.
            const float cover = Clamp01((kHalfStrand - std::abs(across - along)) * size + 0.5f);
            texture.SetPixel(x, y, kWhite.WithAlpha(cover));
        }
    }
}

MaterialPtr NetMaterial() {
    static const TexturePtr knot = [] {
        auto texture = std::make_shared<Texture>(64, 64);
        texture->Repeats = true;
        texture->PaintLater(PaintKnot);
        return texture;
    }();
    return MakeMaterial({.Lit = false, .DoubleSided = true, .Blend = Blending::Transparent, .Picture = knot});
}

MeshPtr NetMesh() {
    auto mesh = std::make_shared<Mesh>();
    const int rows = Count(kNetProfile);
    for (int row = 0; row < rows; ++row) {
        const float down = static_cast<float>(row) / (rows - 1);
        for (int column = 0; column <= kNetColumns; ++column) {
            // The thirteenth column gets the first one's exact position through the remainder, but
            // carries a u of 12 instead of 0, so the picture runs on to the seam.
            const Vector3 outward = FromEuler(0, 360.f * (column % kNetColumns) / kNetColumns, 0) * kForward;
            // The far side is shaded, so that the two sides do not merge into one pattern.
            const Color shade = Lerp(kWhite, kit::kGrey, outward.z);
            const std::uint32_t corner = mesh->AddVertex({outward * kNetProfile[row] + kDown * down * kNetLength,
                                                          outward, Vector2(column, down * kNetKnotsDown), shade});
            // In row 0 this wraps round, as unsigned numbers may, and is not used.
            const std::uint32_t above = corner - (kNetColumns + 1);
            if (row > 0 && column > 0) mesh->AddQuad(above - 1, corner - 1, corner, above);
        }
    }
    return mesh;
}

/// The board's edge, `inset` inside its box. The styles differ in how round their corners are.
std::vector<Vector2> BoardOutline(int style, float inset) {
    constexpr std::array<Vector2, kBoardStyles> kTopAndBottomRadii{{{0.35f, 0.35f}, {1.45f, 0.3f}, {0.3f, 0.85f}}};
    constexpr int kCornerSteps = 6;
    std::vector<Vector2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const float radius = kTopAndBottomRadii[style][corner / 2];
        const Vector2 side = glm::sign(Rotated({1, 1}, 90.f * corner));
        const Vector2 centre = side * (Vector2(kBoardSize) / 2.f - radius);
        for (int step = 0; step <= kCornerSteps; ++step) {
            // The arc keeps its centre and loses `inset` from its radius, so the edge moves in
            // evenly. The inset must stay below the radius: 0.3 - 0.13 leaves 0.17 at the tightest
            // corner.
            outline.push_back(centre + Rotated({radius - inset, 0}, 90.f * (corner + 1.f * step / kCornerSteps)));
        }
    }
    return outline;
}

Shape BoardFace(int style) {
    return kit::Extrude(BoardOutline(style, kFrameWidth), kBoardSize.z, kWhite).At(kBoardCentre);
}

Shape BoardLines(int style) {
    constexpr Vector2 kSquare{1.3f, 0.95f};
    constexpr float kStroke = 0.1f;
    const Shape square{kit::Box({kSquare.x + kStroke, kStroke, 0.02f}, kWhite).Row(2, {0, kSquare.y, 0}),
                       kit::Box({kStroke, kSquare.y, 0.02f}, kWhite).Row(2, {kSquare.x, 0, 0})};
    // A full-size slab at 0.8 of the face's depth: the inset face covers its middle and stands out
    // before it, which leaves the frame showing.
    return {kit::Extrude(BoardOutline(style, 0), kBoardSize.z * 0.8f, kWhite).At(kBoardCentre),
            square.At(0, kSquare.y / 2 + kStroke, kBoardCentre.z - kBoardSize.z / 2)};
}

Object& AddPart(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    Object& part = parent.AddChild(std::move(name));
    part.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}

}

Object& AddRim(Object& parent, const HoopMaterials& materials) {
    return AddPart(parent, "Rim", kit::Shared(Rim), materials.Rim);
}

Object& AddRimColliders(Object& parent) {
    Object& ring = parent.AddChild("RimColliders").SetTag("HoopCircle");
    // The extra thickness at both ends makes room for the capsules' round caps, so neighbours
    // leave no gap.
    const float length = 2 * kPi * kRimRadius / kRimSegments + 2 * kRimThickness;
    for (int i = 0; i < kRimSegments; ++i) {
        Object& segment = ring.AddChild("Segment").SetTag("HoopCircle").SetLocalEuler({0, 360.f * i / kRimSegments, 0});
        segment.Add<CapsuleCollider>(kRimThickness, length, kForward * kRimRadius, Axis::X).Material = kRimSurface;
    }
    return ring;
}

Cloth& AddNet(Object& parent) {
    static const MeshPtr mesh = NetMesh();
    auto& cloth = AddPart(parent, "Net", mesh, NetMaterial()).Add<Cloth>();
    // The top row lies at y 0 and the next a quarter of kNetLength lower, so a bound just under
    // zero takes in the top row alone.
    cloth.PinnedAbove = -0.01f;
    return cloth;
}

Object& AddBackboard(Object& parent, const HoopMaterials& materials, int style) {
    // BoardOutline uses the style as an array index without a check, so it is wrapped first: a
    // style of kBoardStyles becomes 0.
    style = Remainder(style, kBoardStyles);
    Object& board = AddPart(parent, "Backboard", kit::Shared(BoardFace, style), materials.Board);
    AddPart(board, "Lines", kit::Shared(BoardLines, style), materials.Lines);
    return board;
}

}
