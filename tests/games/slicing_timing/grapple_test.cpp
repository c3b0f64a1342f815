/*
 * Drives two cable games, a swinging grapple and a knife, by pressing and releasing the hand and
 * then reading the joint, the body and the log. Start presses PLAY and waits a moment, so a later
 * press counts as a shot. Most tests make the body kinematic and place it by hand, which keeps
 * gravity out of the lengths and anchors they compare.
 */
#include "engine/core/scene.h"
#include "games/slicing_timing/grapple/grapple_control.h"
#include "playtest/inspection.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Grapple : public PlayTest {
protected:
    template <class Control>
    Control& Start(std::string_view scene) {
        Launch(scene);
        Press("play");
        Play(0.1f);
        return *FindInScene<Control>();
    }
};

// The press on PLAY shoots no cable, and the knife hangs by its weight from the launch; the next press shoots.
TEST_F(Grapple, TheKnifeShootsOnTheFirstPressAfterPlay) {
    auto& knife = Start<Jovra_Knife>("knife-swing");
    EXPECT_EQ(knife.r->CenterOfMass, knife.CenterOfMass->LocalPosition());
    Play(0.4f);
    // A shot that lands writes "hit at" to the log, so its absence after 0.4 seconds shows that
    // PLAY itself shot nothing.
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("hit at"))));
    Tap();
    EXPECT_THAT(Logged(), Contains(HasSubstr("hit at")));
}

TEST_F(Grapple, TheRopeAllowsThreeQuartersOfTheShotOrAFixedLength) {
    auto& control = Start<GrappleControl>("grapple-swing");
    for (const bool fixed : {false, true}) {
        control.UseFixedCableLength = fixed;
        control.r->SetKinematic(true);
        control.Owner().SetPosition({0, 5, 0});
        control.CableOrientation = kUp;
        m_Hand.Down();
        Frames(1);
        ASSERT_TRUE(control.CableActive);
        // Shot straight up, the cable measures 8, and three quarters of that is 6. The fixed
        // length gives 5 whatever the distance.
        EXPECT_FLOAT_EQ(control.CableJoint->Length, fixed ? 5 : 6) << "the roof is 8 above";
        m_Hand.Up();
        Frames(1);
        EXPECT_FALSE(control.CableActive);
        EXPECT_FALSE(control.CableJoint->Owner().IsActive());
    }
}

TEST_F(Grapple, TheMetresGrowWithTheFarthestReachAndNeverCountDown) {
    auto& control = Start<GrappleControl>("grapple-swing");
    control.r->SetKinematic(true);
    // The order matters: going back to 10 must still show 40. At 62.5 the label reads 62, not 63.
    for (const auto& [z, shown] : {std::pair{40.f, "40 m"}, {10.f, "40 m"}, {62.5f, "62 m"}}) {
        control.Owner().SetPosition({0, 5, z});
        Frames(2);
        EXPECT_THAT(VisibleTexts(), Contains(shown)) << "at " << z;
    }
}

TEST_F(Grapple, TheKnifeHangsByItsHigherEndAndSpinsWithItsFlight) {
    auto& knife = Start<Jovra_Knife>("knife-swing");
    for (const float roll : {0.f, 180.f}) {
        knife.r->SetKinematic(true);
        knife.Owner().SetPosition({0, 5, 0}).SetLocalEuler({roll, 0, 0});
        m_Hand.Down();
        Frames(1);
        // Unrolled, A is the higher end; a roll of 180 turns the knife over and brings B to the
        // top.
        const Object& upper = roll == 0 ? *knife.A : *knife.B;
        EXPECT_EQ(knife.CableJoint->ConnectedAnchor, upper.LocalPosition()) << roll;
        m_Hand.Up();
        Frames(1);
    }
    for (const float forward : {8.f, -8.f}) {
        knife.r->SetKinematic(false);
        // Clears the spin of the round before, which would otherwise blur the sign checked below.
        knife.r->SetAngularVelocity(Vector3(0));
        knife.r->SetVelocity({0, 0, forward});
        knife.ReleaseCable();
        Play(0.1f);
        // The product is positive only if spin and flight share a sign: forward flight needs a
        // positive x, backward flight a negative one.
        EXPECT_GT(knife.r->AngularVelocity().x * forward, 0) << forward;
    }
}

TEST_F(Grapple, ATargetBurstsOnceIntoItsHalves) {
    auto& knife = Start<Jovra_Knife>("knife-swing");
    Jovra_KnifeTarget& target = *FindInScene<Jovra_KnifeTarget>();
    knife.r->SetKinematic(true);
    knife.Owner().SetPosition(target.Owner().Position() - Vector3(0, 0, 3));
    Play(0.1f);
    // Thirty steps of 0.2 carry the knife 6 units, from 3 before the target to 3 beyond it. A
    // single jump could pass the collider without touching it.
    for (int step = 0; step < 30; ++step) {
        knife.Owner().SetPosition(knife.Owner().Position() + Vector3(0, 0, 0.2f));
        Frames(1);
    }
    // With its collider off, the target cannot be hit a second time.
    EXPECT_FALSE(target.Owner().Get<BoxCollider>().IsEnabled());
    Play(0.3f);
    EXPECT_FALSE(target.Part_L->IsKinematic());
    EXPECT_LT(target.Part_L->Velocity().x, 0);
    EXPECT_GT(target.Part_R->Velocity().x, 0);
}

}
}
