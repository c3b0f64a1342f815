/*
 * Checks a projector by the spot it finds under its object, by the triangles it emits for that
 * spot and by the pixels that end up in a picture. The spot is worked out while frames run, so the
 * tests change the scene, call Frames() and only then read Spot() or draw. The first two tests
 * share a fixture that builds a meteor; the picture test sets up its own scene before a camera.
 */
#include "engine/render/projector.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/render/shapes.h"
#include "tests/support/picture_test.h"

namespace recess {
namespace {

constexpr Color kGrass{0.4f, 0.8f, 0.4f, 1};

class Projection : public EngineTest {
protected:
    void SetUp() override { Start(); }

    /// A meteor over a flat ground, with its marker pointed straight down.
    Projector& Meteor(Vector3 position) {
        Object& meteor = NewObject("Meteor").SetPosition(position);
        meteor.Add<SphereCollider>();
        // Turning 90 degrees about x swings the forward axis straight down. As a child, the marker
        // moves along with the meteor.
        return meteor.AddChild("Marker").SetLocalEuler({90, 0, 0}).Add<Projector>();
    }
};

TEST_F(Projection, MarksTheFirstSolidSurfaceUnderItsObjectAndFollowsIt) {
    const Layer ground = Layer::Named("Ground");
    NewObject("Ground").SetPosition({0, -0.5f, 0}).SetLayer(ground).Add<BoxCollider>(Vector3(40, 1, 40));
    // This box spans y 4.5 to 5.5, between meteor and ground, so the search has to pass through
    // triggers.
    NewObject("Cloud").SetPosition({0, 5, 0}).Add<BoxCollider>(Vector3(40, 1, 40)).SetTrigger();
    NewObject("Roof").SetPosition({10, 3, 0}).SetEuler({0, 0, 30}).Add<BoxCollider>(Vector3(4, 0.2f, 4));
    Projector& marker = Meteor({0, 8, 0});
    EXPECT_FALSE(marker.Spot());

    Frames();
    ASSERT_TRUE(marker.Spot());
    EXPECT_EQ(marker.Spot()->Target->Name(), "Ground");
    EXPECT_THAT(marker.Spot()->Point, IsNear({0, 0, 0}));

    marker.Owner().Parent()->SetPosition({10, 8, 0});
    Frames();
    ASSERT_TRUE(marker.Spot());
    EXPECT_EQ(marker.Spot()->Target->Name(), "Roof");
    EXPECT_THAT(marker.Spot()->Normal, IsNear(FromEuler(0, 0, 30) * kUp));

    marker.Layers = ground;
    Frames();
    ASSERT_TRUE(marker.Spot());
    EXPECT_THAT(marker.Spot()->Point, IsNear({10, 0, 0}));

    // The ground is 8 below the meteor, beyond a reach of 2, so the earlier spot must be dropped,
    // not kept.
    marker.MaxDistance = 2;
    Frames();
    EXPECT_FALSE(marker.Spot());
}

TEST_F(Projection, DrawsASpotThatLiesOnTheSurfaceAndFadesToItsEdge) {
    NewObject("Ground").SetPosition({0, -0.5f, 0}).Add<BoxCollider>(Vector3(40, 1, 40));
    Projector& marker = Meteor({2, 6, 1});
    marker.Radius = 1.5f;
    Frames();

    DrawList list;
    list.Reset({});
    marker.Draw(list);
    ASSERT_FALSE(list.Vertices().empty());
    float reach = 0;
    for (const FlatVertex& corner : list.Vertices()) {
        EXPECT_NEAR(corner.Position.y, 0, 0.05f);
        const float out = Distance(Vector2(corner.Position.x, corner.Position.z), Vector2(2, 1));
        reach = std::max(reach, out);
        // Corners carry either the full tint or, at the rim, zero alpha; the fade comes from
        // blending between them.
        if (out > 1.49f) {
            EXPECT_EQ(corner.Tint.a, 0);
        } else {
            EXPECT_EQ(corner.Tint, marker.Tint);
        }
    }
    EXPECT_NEAR(reach, 1.5f, 1e-3f);
}

class ProjectionPicture : public PictureTest {};

TEST_F(ProjectionPicture, DarkensThePlanetUnderAMeteorAndNothingOnceSwitchedOff) {
    m_Camera->Owner().SetPosition({0, 0, -12});
    Object& planet = NewObject("Planet").SetLocalScale(6);
    planet.Add<SphereCollider>();
    planet.Add<MeshRenderer>(UnitCube(), MakeMaterial({.Tint = kGrass, .Lit = false}));
    Object& meteor = NewObject("Meteor").SetPosition({0, 0, -8}).Face(kForward);
    Projector& marker = meteor.Add<Projector>();
    marker.Tint = Color{0, 0, 0, 0.8f};
    marker.Hardness = 1;
    Frames();
    ASSERT_TRUE(marker.Spot());

    Shoot();
    // A unit cube scaled by 6 has its front face at z = -3, so both samples lie on it.
    const Color marked = SeenAt({0, 0, -3}), beside = SeenAt({2, 0, -3});
    EXPECT_NEAR(beside.g, kGrass.g, 0.05f);
    // Black at alpha 0.8 leaves a fifth of the green: 0.8 * 0.2 = 0.16.
    EXPECT_NEAR(marked.g, kGrass.g * 0.2f, 0.05f);

    marker.SetEnabled(false);
    Shoot();
    EXPECT_NEAR(SeenAt({0, 0, -3}).g, kGrass.g, 0.05f);
}

}
}
