/*
 * Cuts bare meshes by planes and checks the two hulls as solids. The helpers measure a hull's
 * volume, its open edges, and the area and coverage of its cap; the shape builders supply convex,
 * notched, ring-shaped and slightly inaccurate meshes. One table of cuts runs through the same
 * checks, and the later tests cover vertex colours, planes that miss, and input that is refused
 * with a reason in the journal.
 */
#include "engine/slicing/slice.h"
#include "engine/core/journal.h"
#include "tests/engine/slicing/shapes.h"
#include "tests/support/engine_test.h"
#include "tests/support/solid_checks.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// Surface and cap are measured together, because only the two of them enclose a solid.
double VolumeOf(const Hull& hull) {
    return Volume({&hull.Surface, &hull.Cap});
}

// Zero means that the cap meets the rim of the cut surface all the way round; the surface alone is
// open there.
int OpenEdgesOf(const Hull& hull) {
    return OpenEdges({&hull.Surface, &hull.Cap});
}

/// The cap's area seen along `outwards`, and the area of its triangles that face the other way.
std::pair<double, double> CapArea(const Mesh& cap, Vector3 outwards) {
    double facing = 0, folded = 0;
    for (std::size_t i = 0; i < cap.Indices.size(); i += 3) {
        const Vector3 a = cap.Vertices[cap.Indices[i]].Position, b = cap.Vertices[cap.Indices[i + 1]].Position,
                      c = cap.Vertices[cap.Indices[i + 2]].Position;
        // Half the cross product, taken along the direction, is a signed area: positive when the
        // triangle winds counter-clockwise as seen from outside. This needs `outwards` to have
        // unit length, or the areas would be scaled by it.
        const double area = Dot(Cross(b - a, c - a), outwards) / 2;
        (area >= 0 ? facing : folded) += std::abs(area);
    }
    return {facing, folded};
}

/// Whether a point of the plane lies under any triangle of the cap.
bool Covers(const Mesh& cap, Vector3 point, Vector3 normal) {
    for (std::size_t i = 0; i < cap.Indices.size(); i += 3) {
        const Vector3 a = cap.Vertices[cap.Indices[i]].Position, b = cap.Vertices[cap.Indices[i + 1]].Position,
                      c = cap.Vertices[cap.Indices[i + 2]].Position;
        // Each value tells on which side of one edge the point lies.
        const float ab = Dot(Cross(b - a, point - a), normal), bc = Dot(Cross(c - b, point - b), normal),
                    ca = Dot(Cross(a - c, point - c), normal);
        // Inside means the same side of all three edges. Both signs are accepted, so the winding
        // does not matter, and zero counts as inside, so a point on an edge is covered.
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
}

/// The area of a regular polygon with `sides` corners at `radius`.
double PolygonArea(int sides, double radius) {
    // Adds up one triangle per side; four sides at radius 1 give 4 / 2 * sin(90°) = 2. A lathed
    // shape has such polygons for its cross-sections, and the area of a true circle would be about
    // 0.6 % too large at 32 sides, far outside the tolerance used below.
    return sides / 2.0 * std::sin(2 * kPi / sides) * radius * radius;
}

// The tube has radius 0.5 about a circle of radius 2, so the hole has radius 1.5 and the outside
// 2.5. The profile has corners at mid-height, which puts vertices on a plane through y = 0.
Mesh Torus(int around = 32) {
    return Lathe(Circle({2, 0}, 0.5f, 24), around);
}
Mesh Washer() {
    return Lathe({{1, -0.25f}, {2, -0.25f}, {2, 0.25f}, {1, 0.25f}}, 32);
}
// Cut through its axis it shows a 2 by 1 rectangle with a notch of 0.6 by 0.4 on either side, so a
// cap that simply spanned the outline would fill the notches.
Mesh Spool() {
    return Lathe({{0, -0.5f}, {1, -0.5f}, {1, -0.2f}, {0.4f, -0.2f}, {0.4f, 0.2f}, {1, 0.2f}, {1, 0.5f}, {0, 0.5f}},
                 32);
}
/// Its first face misses the others by a rounding error, as seams often do.
Mesh RoughBox() {
    Mesh box = Box({1, 1, 1});
    // Box adds four corners for each face in turn, so the first four are one whole face, and its
    // edges no longer match those of its neighbours exactly.
    for (int i = 0; i < 4; ++i) box.Vertices[i].Position += Vector3(2e-7f, -1e-7f, 1e-7f);
    return box;
}
Mesh Ball() {
    std::vector<Vector2> half;
    // The poles are written out instead of computed, because the sine of a rounded pi is not
    // exactly zero and Lathe welds only positions that are equal.
    half.push_back({0, -1});
    for (int i = 1; i < 16; ++i) half.push_back({std::sin(kPi * i / 16), -std::cos(kPi * i / 16)});
    half.push_back({0, 1});
    return Lathe(half, 32);
}

// One row of the table below. An empty optional leaves out the check that belongs to it.
struct Cut {
    const char* Shape;
    Mesh Whole;
    Plane Through;
    /// The area of the cross-section, when it is known exactly.
    std::optional<double> Section;
    /// A point of the plane that the cap must leave open.
    std::optional<Vector3> Hole;
};

class Slicing : public EngineTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(Slicing, GivesTwoClosedHullsThatKeepTheVolumeAndCapTheCrossSection) {
    // Several planes run exactly through vertices, such as the diagonal one through four box
    // corners, whose section is sqrt(2) wide and 1 high. The torus appears with a section inside a
    // section and with two separate ones, 2 * PolygonArea(24, 0.5) in all.
    const Cut cuts[] = {
        {"box across", Box({2, 1, 1}), Plane::Through({0.3f, 0, 0}, kRight), 1.0, {}},
        {"box tilted", Box({1, 1, 1}), Plane::Through({0.1f, 0.2f, 0}, {1, 2, 3}), {}, {}},
        {"box through four corners", Box({1, 1, 1}), Plane::Through({0, 0, 0}, {1, 0, -1}), std::sqrt(2.0), {}},
        {"ball tilted", Ball(), Plane::Through({0, 0.2f, 0.1f}, {1, 2, 3}), {}, {}},
        {"box whose faces miss each other by a rounding error",
         RoughBox(),
         Plane::Through({0, 0.1f, 0}, {1, 2, 3}),
         {},
         {}},
        {"spool through its waist", Spool(), Plane::Through({0, 0, 0}, kForward), 2 * (1 - 0.6 * 0.4), {}},
        {"washer across its hole", Washer(), Plane::Through({0, 0.1f, 0}, kUp), PolygonArea(32, 2) - PolygonArea(32, 1),
         Vector3(0, 0.1f, 0)},
        {"torus across its hole", Torus(), Plane::Through({0, 0, 0}, kDown),
         PolygonArea(32, 2.5) - PolygonArea(32, 1.5), Vector3(0, 0, 0)},
        {"torus into two rings", Torus(), Plane::Through({0, 0, 0}, kRight), 2 * PolygonArea(24, 0.5), Vector3(0)},
        {"torus along the edge of its hole", Torus(), Plane::Through({1.6f, 0, 0}, {1, 0.3f, 0}), {}, {}},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.Shape);
        const double whole = Volume({&cut.Whole});
        // A positive volume shows that the shape itself is wound outwards; without that the
        // comparisons below would mean nothing.
        ASSERT_GT(whole, 0);
        const auto sliced = Slice(cut.Whole, cut.Through);
        ASSERT_TRUE(sliced);

        // The upper hull lies on the side the normal points to, so its cap looks back against the
        // normal, and the lower hull's cap looks along it.
        for (const auto& [hull, outwards] :
             {std::pair{&sliced->Upper, -cut.Through.Normal}, {&sliced->Lower, cut.Through.Normal}}) {
            EXPECT_EQ(OpenEdgesOf(*hull), 0);
            EXPECT_GT(VolumeOf(*hull), 0);
            const auto [facing, folded] = CapArea(hull->Cap, outwards);
            // Where the section's exact area is not given, this is what catches a cap whose
            // triangles fold back over each other.
            EXPECT_NEAR(folded, 0, 1e-6);
            if (cut.Section) {
                EXPECT_NEAR(facing, *cut.Section, 1e-4 * *cut.Section);
            }
            if (cut.Hole) {
                EXPECT_FALSE(Covers(hull->Cap, *cut.Hole, cut.Through.Normal));
            }
            for (const MeshVertex& vertex : hull->Cap.Vertices)
                EXPECT_NEAR(cut.Through.DistanceTo(vertex.Position), 0, 1e-5f);
        }
        EXPECT_NEAR(VolumeOf(sliced->Upper) + VolumeOf(sliced->Lower), whole, 0.01 * whole);
        for (const MeshVertex& vertex : sliced->Upper.Surface.Vertices)
            EXPECT_GE(cut.Through.DistanceTo(vertex.Position), -1e-5f);
        for (const MeshVertex& vertex : sliced->Lower.Surface.Vertices)
            EXPECT_LE(cut.Through.DistanceTo(vertex.Position), 1e-5f);
    }
    // This includes the box with the inexact seams: gaps of rounding size are no reason for a
    // message.
    EXPECT_THAT(Journal::Lines(), testing::IsEmpty());
}

TEST_F(Slicing, CarriesTheSurfaceLookOntoTheCutEdge) {
    Mesh box = Box({2, 2, 2});
    for (MeshVertex& vertex : box.Vertices) vertex.Tint = vertex.Position.x > 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    const auto sliced = Slice(box, Plane::Through({0.5f, 0, 0}, kUp));
    ASSERT_TRUE(sliced);
    // On the face x = 1 the cut points stay red, on x = -1 blue; in between they blend by their place.
    for (const MeshVertex& vertex : sliced->Upper.Surface.Vertices) {
        // Keeps the new points on the two faces z = 1 and z = -1. Where the plane crosses a face's
        // diagonal at x = 0, halfway from a red corner to a blue one, red must be (0 + 1) / 2 =
        // 0.5.
        if (vertex.Position.y != 0 || std::abs(vertex.Position.z) != 1) continue;
        EXPECT_NEAR(vertex.Tint.r, (vertex.Position.x + 1) / 2, 1e-5f) << vertex.Position.x;
    }
    EXPECT_THAT(sliced->Upper.Cap.Vertices, testing::Each(Field(&MeshVertex::Normal, IsNear(kDown))));
    EXPECT_THAT(sliced->Lower.Cap.Vertices, testing::Each(Field(&MeshVertex::Normal, IsNear(kUp))));
}

TEST_F(Slicing, GivesNothingWhenThePlaneMissesOrOnlyTouches) {
    const Mesh box = Box({1, 1, 1});
    EXPECT_FALSE(Slice(box, Plane::Through({0, 2, 0}, kUp)));
    // The plane lies in the top face here, and in the next line it touches a single edge, where x
    // + y reaches its greatest value of 1. Neither leaves anything on the far side.
    EXPECT_FALSE(Slice(box, Plane::Through({0, 0.5f, 0}, kUp)));
    EXPECT_FALSE(Slice(box, Plane::Through({0.5f, 0.5f, 0}, {1, 1, 0})));
    EXPECT_THAT(Journal::Lines(), testing::IsEmpty());
}

TEST_F(Slicing, TellsWhyADegenerateMeshCannotBeCut) {
    const auto with = [](auto change) {
        Mesh mesh = Box({1, 1, 1});
        change(mesh);
        return mesh;
    };
    // Each change breaks one rule: 35 indices do not divide by three, 99 is beyond the box's 24
    // vertices, and dropping six indices takes away the last face.
    const std::pair<Mesh, const char*> meshes[] = {
        {Mesh{}, "no triangles"},
        {with([](Mesh& m) { m.Indices.pop_back(); }), "threes"},
        {with([](Mesh& m) { m.Indices[4] = 99; }), "index 99"},
        {with([](Mesh& m) { m.Vertices[2].Position.x = std::nanf(""); }), "not a finite point"},
        {with([](Mesh& m) { m.Indices.resize(m.Indices.size() - 6); }), "not closed"},
    };
    for (const auto& [mesh, reason] : meshes) {
        // Without this the lines of earlier rounds would still be there, and the match for exactly
        // one line would fail.
        Journal::Clear();
        EXPECT_FALSE(Slice(mesh, Plane::Through({0, 0.1f, 0}, kUp), "crate"));
        EXPECT_THAT(Journal::Lines(), ElementsAre(Field(&LogLine::Text, AllOf(HasSubstr("crate"), HasSubstr(reason)))));
    }
    Journal::Clear();
    // The mesh is sound here, so the zero normal is the only thing to complain about.
    EXPECT_FALSE(Slice(Box({1, 1, 1}), Plane{Vector3(0), 0}, "crate"));
    EXPECT_THAT(Journal::Lines(), ElementsAre(Field(&LogLine::Text, HasSubstr("no direction"))));
}

}
}
