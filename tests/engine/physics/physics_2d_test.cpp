/*
 * Runs 2D bodies, colliders, rays and hinges in a live scene and compares the places, speeds and
 * touches that come out with values worked out by hand. Steps counts physics steps, while Frames
 * and Play run whole frames, which Strand needs because it redraws its edge in OnFrame. Touches
 * reach a Witness on the object, whose strings are compared in order.
 */
#include "engine/physics/joint_2d.h"
#include "tests/engine/physics/physics_test.h"

namespace recess {
namespace {

using testing::Contains;
using testing::Each;
using testing::FloatNear;
using testing::Not;

/// Lays its edge from its link to the one above every frame, and goes when something tagged "Blade" passes it.
class Strand : public Component {
private:
    void OnFrame() override {
        const Ref<Body2D> above = Owner().Get<HingeJoint2D>().ConnectedBody;
        // The reference turns false once the link above is destroyed; the edge then keeps its last
        // points.
        if (above)
            Owner().Get<EdgeCollider2D>().SetPoints({{0, 0}, Vector2(above->Owner().Position() - Owner().Position())});
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        if (other.HasTag("Blade")) Destroy(Owner());
    }
};

class Physics2DTest : public PhysicsTest {
protected:
    static Body2D& Disc(Vector3 position) {
        Object& object = At("Disc", position);
        object.Add<CircleCollider2D>();
        object.Add<Witness>();
        return object.Add<Body2D>();
    }
};

TEST_F(Physics2DTest, ABodyTakesForcesAtTheNextStepAndKeepsItsDepth) {
    Body2D& disc = Disc({0, 0, 7});
    disc.Mass = 2;
    disc.AngularDrag = 0;
    // Force and impulse wait for the next step, so the SetVelocity after them does not wipe them
    // out. A step lasts 0.02: 100 * 0.02 / 2 gives 1, 4 / 2 gives 2, and with the set 1 the speed
    // is 4. Fifty steps cover 4, and the Move adds 10, hence 14. The fall is 9.81 * 0.0004 * 1275,
    // about 5.
    disc.AddForce({100, 0});
    disc.AddForce({4, 0}, ForceMode::Impulse);
    disc.SetVelocity({1, 0}).SetAngularVelocity(90);
    Steps(25);
    disc.Owner().Move({10, 0, 0});
    Steps(25);
    EXPECT_THAT(Vector3(disc.Velocity(), 0), IsNear({4, -9.81f, 0}));
    EXPECT_THAT(PlaceOf(disc), IsNear({14, -5, 7}, 0.01f));
    EXPECT_NEAR(disc.Owner().Euler().z, 90, 0.1f);
    disc.Simulated = false;
    Steps(5);
    EXPECT_THAT(PlaceOf(disc), IsNear({14, -5, 7}, 0.01f));
}

TEST_F(Physics2DTest, AContactBeginsOnceOnGroundThatIsRedrawnEveryFrame) {
    auto& ground = NewObject("Ground").Add<EdgeCollider2D>();
    Body2D& disc = Disc({0.3f, 1, 0});
    for (int i = 0; i < 120; ++i) {
        // The first point shifts every frame and the doubled {0, 0} makes a piece of no length;
        // neither may end or repeat the contact.
        ground.SetPoints({{-5 - i, 0}, {0, 0}, {0, 0}, {5, 0}});
        Frames();
    }
    EXPECT_NEAR(PlaceOf(disc).y, 0.5f, 0.02f);
    disc.Owner().Move({0, 0.1f, 0});
    Steps();
    EXPECT_THAT(WitnessOf(disc).Contacts, ElementsAre("+Ground", "-Ground"));
    Play(1);
    // Destroying the ground sends no end, so the list stops at the second begin.
    Destroy(ground.Owner());
    Play(1);
    EXPECT_THAT(WitnessOf(disc).Contacts, ElementsAre("+Ground", "-Ground", "+Ground"));
}

TEST_F(Physics2DTest, AFastBodyMeetsAThinTriggerAndBouncesOffAThinWall) {
    Physics2D::SetGravity({0, 0});
    At("Sheet", {11, 0, 0}).Add<BoxCollider2D>(Vector2(0.02f, 9)).SetTrigger();
    At("Wall", {30, 0, 0}).Add<BoxCollider2D>(Vector2(0.02f, 9)).Material.Bounce = 1;
    // At 400 a step covers 8 units, so the disc would stand at 8 and then 16, stepping over the
    // sheet at 11 unless its path is swept. Half the speed comes back although the wall's Bounce
    // is 1, so the wall's value does not decide alone.
    Body2D& disc = Disc({0, 0, 0}).SetVelocity({400, 0});
    Steps(6);
    EXPECT_THAT(WitnessOf(disc).Triggers, ElementsAre("+Sheet", "-Sheet"));
    EXPECT_THAT(WitnessOf(disc).Contacts, ElementsAre("+Wall", "-Wall"));
    EXPECT_NEAR(disc.Velocity().x, -200, 0.1f);
}

TEST_F(Physics2DTest, APartThatShrinksToNothingStillCarriesItsBody) {
    At("Ground", {0, -1, 0}).Add<BoxCollider2D>(Vector2(200, 2));
    Body2D& body = At("Body", {0, 1, 0}).Add<Body2D>();
    // The one collider has scale 0 but lies at the body's own height, over ground that reaches to
    // x 100, so landing puts the body at 0.
    body.Owner().AddChild("Speck").SetLocalPosition({40, 0, 0}).SetLocalScale(0).Add<BoxCollider2D>();
    Play(1);
    EXPECT_NEAR(PlaceOf(body).y, 0, 0.05f);
}

TEST_F(Physics2DTest, ASwipeFindsEachCableOnceWhereItHangsNow) {
    const Layer cables = Layer::Named("Cable");
    // This line crosses height 0 twice, at x 4.5 and 5.5, yet must give one hit, at the nearer
    // crossing. Its depth of 3 plays no part.
    auto& far =
        At("Far", {0, 0, 3}).SetLayer(cables).Add<EdgeCollider2D>(std::vector<Vector2>{{4, 2}, {5, -2}, {6, 2}});
    At("Near", {9, 0, 0}).SetLayer(cables).Add<EdgeCollider2D>(std::vector<Vector2>{{0, 2}, {0, -2}});
    NewObject("Flat").SetLocalScale({1, 0, 1}).SetPosition({0, 9, 0}).Add<BoxCollider2D>();
    Disc({0, 0, 0});
    EXPECT_EQ(Physics2D::CastRay({0, 0}, {1, 0})->Target, &far);
    // No frame is played after the move, so the query itself must take up the new place: from -3,
    // Near is 5 away and Far 7.5. The direction has length 2, but distances stay in world units.
    FindByName("Near")->SetPosition({2, 0, 0});
    const auto hits = Physics2D::CastRayAll({-3, 0}, {2, 0}, 20, cables);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].Distance, 5, 1e-4f);
    EXPECT_THAT(Vector3(hits[0].Normal, 0), IsNear(kLeft));
    EXPECT_THAT(Vector3(hits[1].Point, 0), IsNear({4.5f, 0, 0}));
    EXPECT_THAT(Physics2D::CastRayAll({-3, 0}, {0, 0}), IsEmpty());
    EXPECT_THAT(Physics2D::CastRayAll({-3, 0}, {1, 0}, 0), IsEmpty());
    EXPECT_THAT(Physics2D::CastRayAll({-3, 0}, {1, 0}, 4.9f, cables), IsEmpty());
}

TEST_F(Physics2DTest, AHingeChainHoldsSwingsAndLetsTheLinksBelowACutOneFall) {
    std::vector<Ref<Body2D>> links{At("Hook", {0, 0, 0}).Add<Body2D>().SetKinematic(true)};
    for (int i = 1; i <= 4; ++i) {
        Object& link = At("Link", {0, float(-i), 0});
        link.Add<EdgeCollider2D>().SetTrigger();
        auto& hinge = link.Add<HingeJoint2D>();
        hinge.ConnectedBody = links.back();
        // The anchor lies 1 above the link, where the link above sits, so each gap has to stay 1
        // while the chain swings.
        hinge.Anchor = {0, 1};
        link.Add<Strand>();
        link.Add<Witness>();
        links.push_back(link.Add<Body2D>());
        links.back()->Drag = 2;
    }
    const auto gaps = [&](int from, int to) {
        std::vector<float> lengths;
        for (int i = from; i < to; ++i) lengths.push_back(Distance(PlaceOf(*links[i]), PlaceOf(*links[i + 1])));
        return lengths;
    };
    Play(1);
    EXPECT_THAT(PlaceOf(*links[4]), IsNear({0, -4, 0}, 0.02f));
    links[4]->SetVelocity({6, 0});
    float farthest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames();
        ASSERT_THAT(gaps(0, 4), Each(FloatNear(1, 0.03f))) << "frame " << i;
        farthest = std::max(farthest, PlaceOf(*links[4]).x);
    }
    EXPECT_GT(farthest, 1);
    Play(4);

    // The blade flies at height -1.5. The edge of links[2] runs from -2 to -1 and is met; that of
    // links[1] runs from -1 to 0 and is not. links[3] then has nothing to hang from and falls,
    // with links[4] still on its hinge.
    Object& blade = At("Blade", {-3, -1.5f, 0}).SetTag("Blade");
    blade.Add<CircleCollider2D>(0.1f);
    blade.Add<Body2D>().SetVelocity({20, 0}).GravityScale = 0;
    const Witness& atBlade = blade.Add<Witness>();
    Play(0.5f);
    EXPECT_FALSE(links[2]);
    EXPECT_THAT(atBlade.Triggers, ElementsAre("+Link"));
    EXPECT_THAT(WitnessOf(*links[1]).Triggers, Not(Contains("+Blade")));
    Play(1);
    EXPECT_THAT(PlaceOf(*links[1]), IsNear({0, -1, 0}, 0.05f));
    EXPECT_LT(PlaceOf(*links[4]).y, -6);
    EXPECT_THAT(gaps(3, 4), Each(FloatNear(1, 0.03f)));
}

TEST_F(Physics2DTest, AnObjectMayCarryA2DAndA3DColliderAtOnce) {
    At("Ground", {0, -1, 0}).Add<BoxCollider2D>(Vector2(20, 2));
    Body2D& ball = Disc({4, 3, 0});
    // The sphere has no 3D body and goes where the 2D body takes the object, so the 3D ray meets
    // its top at 0.5 + 0.5 = 1.
    ball.Owner().Add<SphereCollider>();
    Play(1);
    EXPECT_NEAR(PlaceOf(ball).y, 0.5f, 0.02f);
    EXPECT_THAT(WitnessOf(ball).Contacts, ElementsAre("+Ground"));
    const auto hit = Physics::CastRay({{4, 9, 0}, kDown});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->Target->Owner(), &ball.Owner());
    EXPECT_NEAR(hit->Point.y, 1, 0.02f);
}

}
}
