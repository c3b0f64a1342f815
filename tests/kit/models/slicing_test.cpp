/*
 * Cuts each basic solid with three planes and measures the halves. A half consists of its surface
 * and its cap, and the two are checked together.
 */
#include "engine/slicing/slice.h"
#include "kit/models/model.h"
#include "kit/models/primitives.h"
#include "kit/palette.h"
#include "tests/support/engine_test.h"
#include "tests/support/solid_checks.h"

namespace recess::kit {
namespace {

// Obstacles that a blade cuts are built from these, so each must come apart into two closed hulls, whatever the seams
// and poles of its mesh.
TEST(KitSolids, CutIntoTwoClosedHullsThatKeepTheirVolume) {
    // The torus and the notched extrusion are not convex, so a cut through them can leave a cap in
    // several pieces or with a dent.
    const std::pair<const char*, Shape> solids[] = {
        {"box", Box({1, 2, 3}, kRed)},       {"rounded box", RoundedBox({1, 2, 3}, 0.2f, kRed)},
        {"sphere", Sphere(1, kRed)},         {"dome", Dome(1, kRed)},
        {"capsule", Capsule(0.5f, 2, kRed)}, {"cylinder", Cylinder(0.5f, 2, kRed)},
        {"puck", Puck(1, 0.5f, 0.1f, kRed)}, {"cone", Cone(1, 2, kRed)},
        {"torus", Torus(1, 0.3f, kRed)},     {"extrusion", Extrude({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, 1, kRed)},
        {"star", Star(1, 0.3f, kRed)},       {"gem", Gem(1, kRed)},
    };
    for (const auto& [name, solid] : solids) {
        const MeshPtr mesh = ToMesh(solid);
        // The small shift keeps the planes off the exact centre, where symmetric meshes tend to
        // have their seams and vertices.
        const Vector3 middle = mesh->CalculateBounds().Center() + Vector3(0.05f);
        for (Vector3 normal : {kUp, kRight, Vector3(1, 2, 3)}) {
            SCOPED_TRACE(fmt::format("{} across ({}, {}, {})", name, normal.x, normal.y, normal.z));
            const auto cut = Slice(*mesh, Plane::Through(middle, normal), name);
            // The halves are read through this result, so the test must stop here if there was no
            // cut.
            ASSERT_TRUE(cut);
            // Taken alone, the surface is open along the cut; the cap has to meet it edge for edge
            // to bring the count to 0.
            EXPECT_EQ(OpenEdges({&cut->Upper.Surface, &cut->Upper.Cap}), 0);
            EXPECT_EQ(OpenEdges({&cut->Lower.Surface, &cut->Lower.Cap}), 0);
            const double whole = Volume({mesh.get()});
            // Both halves add up to the whole, so a lost sliver or a cap facing the wrong way
            // shows as a difference.
            EXPECT_NEAR(Volume({&cut->Upper.Surface, &cut->Upper.Cap, &cut->Lower.Surface, &cut->Lower.Cap}), whole,
                        0.01 * whole);
        }
    }
}

}
}
