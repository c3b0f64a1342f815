/*
 * Cuts objects of a scene with the plane of a blade object and checks the hull objects that come
 * out: pose, materials, bounds, fitted colliders and what reaches the journal. A test places a
 * crate and a blade, calls Slice, and then asks the returned cut for its upper and lower hull. The
 * source object is left as it was, so the hulls can be compared with it afterwards.
 */
#include "engine/slicing/plane_slicer.h"
#include "engine/core/journal.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/slicing/shapes.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

class Slicer : public EngineTest {
protected:
    void SetUp() override { Start(); }

    // The mesh is a unit box, so the scale is also the crate's size along its own axes.
    Object& Crate(Vector3 position, Vector3 degrees = Vector3(0), Vector3 scale = Vector3(1)) {
        Object& crate = NewObject("Crate").SetPosition(position).SetEuler(degrees).SetLocalScale(scale);
        crate.Add<MeshRenderer>(std::make_shared<Mesh>(Box(Vector3(1))), m_Wood);
        return crate;
    }
    // An unturned blade cuts horizontally at its own height; at y = 1 the upper hull begins at y =
    // 1.
    PlaneSlicer& Blade(Vector3 position, Vector3 degrees = Vector3(0)) {
        return NewObject("Blade").SetPosition(position).SetEuler(degrees).Add<PlaneSlicer>();
    }

    MaterialPtr m_Wood = MakeMaterial(Color{0.7f, 0.5f, 0.3f, 1});
    MaterialPtr m_Pith = MakeMaterial(Color{1, 0.9f, 0.6f, 1});
};

TEST_F(Slicer, CutsAnObjectAlongItsWorldPlaneIntoHullsInThePoseAndLookOfTheObject) {
    // The uneven scale and the differing tilts make sure that the plane is carried correctly into
    // the mesh's own space; with a plain pose, a mistake there would not show.
    Object& crate = Crate({3, 1, 2}, {0, 30, 20}, {2, 1, 1.5f});
    const PlaneSlicer& blade = Blade({3, 1.2f, 2}, {0, 0, 10});
    const auto cut = blade.Slice(crate);
    ASSERT_TRUE(cut);
    Object& upper = cut->CreateUpperHull(m_Pith);
    Object& lower = cut->CreateLowerHull(m_Pith);

    const Plane plane = blade.WorldPlane();
    // Grows to the union of both hulls' boxes, which must equal the box of the uncut crate:
    // nothing lost, nothing added.
    Bounds both = lower.Get<MeshRenderer>().WorldBounds();
    // The sign turns the distance round for the lower hull, so one check serves both sides of the
    // plane.
    for (auto [hull, side] : {std::pair{&upper, 1.f}, {&lower, -1.f}}) {
        EXPECT_THAT(hull->Position(), IsNear(crate.Position()));
        EXPECT_THAT(hull->Scale(), IsNear(crate.Scale()));
        EXPECT_NEAR(Angle(hull->Rotation(), crate.Rotation()), 0, 0.01f);
        const auto& surface = hull->Get<MeshRenderer>();
        const auto& cap = hull->FindChild("Cross Section")->Get<MeshRenderer>();
        EXPECT_EQ(surface.SharedMaterial(), m_Wood);
        EXPECT_EQ(cap.SharedMaterial(), m_Pith);
        for (const MeshVertex& vertex : surface.Shape->Vertices) {
            EXPECT_GE(side * plane.DistanceTo(hull->PointToWorld(vertex.Position)), -1e-4f);
        }
        // The cap sits on a child object, so its vertices go to world space through that child and
        // not through the hull.
        for (const MeshVertex& vertex : cap.Shape->Vertices) {
            EXPECT_NEAR(plane.DistanceTo(cap.Owner().PointToWorld(vertex.Position)), 0, 1e-4f);
        }
        const Bounds box = surface.WorldBounds();
        both.Include(box.Min);
        both.Include(box.Max);
    }
    const Bounds whole = crate.Get<MeshRenderer>().WorldBounds();
    EXPECT_THAT(both.Min, IsNear(whole.Min));
    EXPECT_THAT(both.Max, IsNear(whole.Max));
    EXPECT_THAT(Journal::Lines(), IsEmpty());
}

TEST_F(Slicer, CutsTheModelBelowAnObjectThatShowsNoneItselfAndTheHullsTakeItsPose) {
    Object& holder = NewObject("Holder").SetPosition({0, 1, 0});
    Object& crate = Crate({0, 0, 0});
    crate.SetParent(holder);
    // Set after the parenting, so that it counts from the holder: (0, 1, 0) + (2, 0, 0) puts the
    // crate at (2, 1, 0), and the blade at y = 1 halves it.
    crate.SetLocalPosition({2, 0, 0}).SetLocalEuler({0, 45, 0});
    const auto cut = Blade({0, 1, 0}).Slice(holder);
    ASSERT_TRUE(cut);
    Object& upper = cut->CreateUpperHull(m_Pith);
    EXPECT_THAT(upper.Position(), IsNear({2, 1, 0}));
    EXPECT_THAT(upper.Get<MeshRenderer>().WorldBounds().Min.y, testing::FloatNear(1, 1e-4f));
    EXPECT_NEAR(Angle(upper.Rotation(), crate.Rotation()), 0, 0.01f);
}

TEST_F(Slicer, LeavesAnObjectThatThePlaneMissesAndNamesOneWithoutAMesh) {
    Object& crate = Crate({0, 0, 0});
    EXPECT_FALSE(Blade({0, 3, 0}).Slice(crate));
    EXPECT_THAT(Journal::Lines(), IsEmpty());

    Object& ghost = NewObject("Ghost");
    EXPECT_FALSE(Blade({0, 0, 0}).Slice(ghost));
    // Exactly one line: a miss is an ordinary result and stays silent, while a missing mesh is
    // reported with the object's name.
    EXPECT_THAT(Journal::Lines(), ElementsAre(Field(&LogLine::Text, AllOf(HasSubstr("Ghost"), HasSubstr("no mesh")))));
}

TEST_F(Slicer, FitsABoxColliderToEachHullSoThatAThrownPieceRestsOnItsCutFace) {
    NewObject("Ground").SetPosition({0, -0.5f, 0}).SetLocalScale({20, 1, 20}).Add<BoxCollider>();
    Object& crate = Crate({0, 2, 0}, {0, 0, 0}, {1, 1, 2});
    // The crate reaches from 1.5 to 2.5, so the hulls are 0.7 and 0.3 high and a collider of the
    // whole crate's size would fit neither.
    const auto cut = Blade({0, 1.8f, 0}).Slice(crate);
    ASSERT_TRUE(cut);
    for (Object* hull : {&cut->CreateUpperHull(m_Pith), &cut->CreateLowerHull(m_Pith)}) {
        const BoxCollider& box = AddFittedBox(*hull);
        EXPECT_THAT(box.WorldBounds().Min, IsNear(hull->Get<MeshRenderer>().WorldBounds().Min));
        EXPECT_THAT(box.WorldBounds().Max, IsNear(hull->Get<MeshRenderer>().WorldBounds().Max));
    }

    // The upper hull reaches from 0.2 below its object's centre to 0.5 above; alone on the ground, it lands on that.
    crate.SetActive(false);
    // One cut can give the same hull again as a new object. This one starts at x = 5, clear of the
    // first pair, with its cut face at 1 - 0.2 = 0.8.
    Object& upper = cut->CreateUpperHull(m_Pith);
    AddFittedBox(upper);
    upper.SetPosition({5, 1, 0});
    upper.Add<Body>();
    Play(2);
    EXPECT_NEAR(upper.Get<MeshRenderer>().WorldBounds().Min.y, 0, 0.02f);
}

}
}
