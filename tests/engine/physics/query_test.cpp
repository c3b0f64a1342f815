/*
 * Puts ray, sphere, box and capsule queries to hand-placed colliders and checks what is found, in
 * what order and how far away. Most queries follow a change with no frame played between, so they
 * must pick up new poses, scales and layers themselves. Overlap results pass through Names, and
 * ElementsAre then checks their order too.
 */
#include "tests/engine/physics/physics_test.h"

namespace recess {
namespace {

using Queries = PhysicsTest;

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->Name());
    return names;
}

TEST_F(Queries, CastsSeeWhatWasJustMadeOrMovedAndSkipWhatTheyStartIn) {
    for (const Form form : kForms) {
        SCOPED_TRACE(int(form));
        Object& object = Thing({0, 0, 0}, form).Owner();
        EXPECT_TRUE(Physics::CastRay({{0, 9, 0}, kDown}));
        // The form is now 2 high around y 1, so its top is at 2. From 9 a ray travels 7 and a
        // sphere of radius 0.5 travels 6.5, so a reach of 6 finds nothing. A start at 1.9 lies
        // inside the form, which is then skipped.
        object.SetPosition({20, 1, 0}).SetLocalScale(2).SetEuler({0, 30, 0});
        EXPECT_FALSE(Physics::CastRay({{0, 9, 0}, kDown}));
        for (const float radius : {0.f, 0.5f}) {
            const auto hit = Physics::CastSphere({{20, 9, 0}, {0, -3, 0}}, radius);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->Distance, 7 - radius, 0.01f);
            EXPECT_THAT(hit->Point, IsNear({20, 2, 0}, 0.01f));
            EXPECT_THAT(hit->Normal, IsNear(kUp));
            EXPECT_FALSE(Physics::CastSphere({{20, 9, 0}, kDown}, radius, 6));
            EXPECT_FALSE(Physics::CastSphere({{20, 9, 0}, {0, 0, 0}}, radius));
            EXPECT_FALSE(Physics::CastSphere({{20, 1.9f, 0}, kDown}, radius));
        }
        object.SetActive(false);
        EXPECT_FALSE(Physics::CastRay({{20, 9, 0}, kDown}));
    }
}

TEST_F(Queries, ChooseByLayerAndTriggerAndComeNearestFirst) {
    // Scaled, the grid spans x from -6 to 6, under the ray at 5. The negative z scale mirrors it
    // and reverses its winding, yet the normal must still point up.
    At("Grid", {0, 0, 0}).SetLocalScale({3, 1, -2}).Add<MeshCollider>(GridMesh(4), MeshForm::Concave);
    Block("Zone", {5, 6, 0}, Vector3(1)).SetTrigger();
    Block("Roof", {5, 3, 0}, Vector3(1)).Owner().SetLayer(Layer::Named("Roof"));
    const Ray ray{{5, 9, 0}, kDown};
    EXPECT_EQ(Physics::CastRay(ray)->Target->Name(), "Zone");
    EXPECT_EQ(Physics::CastRay(ray, 99, kAllLayers, Triggers::Ignore)->Target->Name(), "Roof");
    // The mask leaves out Roof and the trigger rule Zone, so the sphere goes on to the grid: 9 - 1
    // = 8.
    EXPECT_NEAR(Physics::CastSphere(ray, 1, 99, kDefaultLayer, Triggers::Ignore)->Distance, 8, 1e-3f);
    const auto hits = Physics::CastRayAll(ray);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_THAT(hits[1].Point, IsNear({5, 3.5f, 0}));
    EXPECT_THAT(hits[2].Point, IsNear({5, 0, 0}));
    EXPECT_THAT(hits[2].Normal, IsNear(kUp));
}

TEST_F(Queries, OverlapsTestTrueFormsAndKeepTheOrderOfMaking) {
    Thing({3, 0, 0}, Form::Box, "Box");
    Thing({0, 0, 0}, Form::Sphere, "Ball");
    // Both surfaces are 1 away from the centre, so Box comes first for having been made first.
    EXPECT_THAT(Names(Physics::OverlapSphere({1.5f, 0, 0}, 1.01f)), ElementsAre("Box", "Ball"));
    // The centres are 1.04 apart, more than the radii's sum of 1, though a box around the ball
    // would be touched.
    EXPECT_THAT(Physics::OverlapSphere({0.6f, 0.6f, 0.6f}, 0.5f), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapSphere({3, 0, 0}, 0.1f)), ElementsAre("Box"));
    EXPECT_THAT(Names(Physics::OverlapCapsule({0, 5, 0}, {0, 0.9f, 0}, 0.5f)), ElementsAre("Ball"));
    // Box queries take half sizes: turned upright, this one reaches from y 4 down to 0, past the
    // box's top at 0.5.
    EXPECT_THAT(Names(Physics::OverlapBox({3, 2, 0}, {2, 0.1f, 0.1f}, FromEuler(0, 0, 90))), ElementsAre("Box"));
    EXPECT_THAT(Physics::OverlapBox({3, 2, 0}, {2, 0.1f, 0.1f}), IsEmpty());
}

TEST_F(Queries, OverlapsFollowTheTurnOfTheQueryAndOfTheCollider) {
    Block("Beam", {0, 0, 0}, {4, 0.2f, 0.2f}).Owner().SetEuler({0, 0, 45});
    const Vector3 small(0.1f);
    EXPECT_THAT(Names(Physics::OverlapBox({1, 1, 0}, small)), ElementsAre("Beam"));
    EXPECT_THAT(Physics::OverlapBox({1, -1, 0}, small), IsEmpty());
    // Turned by 45 the query runs parallel to the beam, 0.71 away; turned by -45 it crosses it.
    EXPECT_THAT(Physics::OverlapBox({0.5f, -0.5f, 0}, {1, 0.1f, 0.1f}, FromEuler(0, 0, 45)), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapBox({0.5f, -0.5f, 0}, {1, 0.1f, 0.1f}, FromEuler(0, 0, -45))),
                ElementsAre("Beam"));
    EXPECT_THAT(Names(Physics::OverlapCapsule({-2, 2, 0}, {2, -2, 0}, 0.1f)), ElementsAre("Beam"));
    EXPECT_THAT(Physics::OverlapCapsule({1.2f, -1.2f, 0}, {2, -2, 0}, 0.1f), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapCapsule({1.2f, -1.2f, 0}, {2, -2, 0}, 1.7f)), ElementsAre("Beam"));
}

TEST_F(Queries, ACopyIsAColliderOfItsOwnAndAReloadLeavesOnlyKeptOnes) {
    Body& original = Thing({0, 0, 0}).SetKinematic(true);
    Steps();
    KeepAcrossLoads(Copy(original.Owner(), {4, 0, 0}, kNoRotation).SetName("Copy"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 9)), ElementsAre("Thing", "Copy"));
    Physics::SetGravity({0, -30, 0});
    ReloadScene();
    Frames(3);
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 9)), ElementsAre("Copy"));
    EXPECT_EQ(Physics::Gravity().y, -30);
}

}
}
