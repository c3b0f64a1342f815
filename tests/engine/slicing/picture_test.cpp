/*
 * Slices a ring mesh with a slightly tilted blade, lays both hulls side by side under the camera
 * and samples the picture at known points. The materials are unlit, so a sampled colour tells cap,
 * surface and background apart without any shading.
 */
#include "tests/support/picture_test.h"
#include "engine/render/mesh_renderer.h"
#include "engine/slicing/plane_slicer.h"
#include "tests/engine/slicing/shapes.h"

namespace recess {
namespace {

// Compares by distance between the colours and leaves alpha out.
MATCHER_P(Looks, expected, "") {
    return Distance(Vector3(arg.r, arg.g, arg.b), Vector3(expected.r, expected.g, expected.b)) < 0.06f;
}

constexpr Color kShell{0.9f, 0.2f, 0.3f, 1}, kPith{0.3f, 0.9f, 0.4f, 1};

/// A ring cut across its hole, seen from above: the lower hull in place, the upper one turned over beside it.
class SlicedPicture : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        m_Camera->Owner().SetPosition({0, 16, 2.75f}).Face(kDown, kForward);
    }
};

TEST_F(SlicedPicture, ShowsEachHullsCrossSectionInItsOwnMaterialWithTheHoleLeftOpen) {
    Object& ring = NewObject("Ring");
    ring.Add<MeshRenderer>(std::make_shared<Mesh>(Lathe(Circle({2, 0}, 0.5f, 24), 48)),
                           MakeMaterial({.Tint = kShell, .Lit = false}));
    const auto cut = NewObject("Blade").SetEuler({0, 0, 8}).Add<PlaneSlicer>().Slice(ring);
    ASSERT_TRUE(cut);
    // Slicing leaves the source object in place, where it would hide the lower hull's cap.
    ring.SetActive(false);
    const MaterialPtr pith = MakeMaterial({.Tint = kPith, .Lit = false});
    cut->CreateLowerHull(pith);
    cut->CreateUpperHull(pith).SetPosition({0, 0, 5.5f}).SetEuler({180, 0, 0});

    Shoot(540, 960);

    for (Vector3 centre : {Vector3(0), Vector3(0, 0, 5.5f)}) {
        EXPECT_THAT(SeenAt(centre), Looks(kBlack)) << "through the hole";
        for (Vector3 across : {kRight, kLeft, kForward, kBack}) {
            // At x = 2 the 8 degree tilt puts the plane about 0.28 off the tube's centre, still
            // inside its radius of 0.5.
            EXPECT_THAT(SeenAt(centre + across * 2.f), Looks(kPith)) << "on the cap";
            EXPECT_THAT(SeenAt(centre + across * 3.f), Looks(kBlack)) << "outside";
        }
    }
}

}
}
