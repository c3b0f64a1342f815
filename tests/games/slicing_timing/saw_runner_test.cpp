/*
 * Runs the saw into obstacles placed by hand and watches it cut, die, steer and restart. Most
 * tests cancel the spawner's repeating call first, then copy one of its templates into the saw's
 * path, so that nothing else gets in the way. The saw's own flags, isCutting and isDead, mark the
 * moment to look, and the time scale is checked because a death slows the game.
 */
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "games/slicing_timing/saw_runner/saw.h"
#include "games/slicing_timing/saw_runner/scene/saw_scene.h"
#include "playtest/inspection.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class SawRunner : public PlayTest {
protected:
    // Fetched anew each time, since a restart can replace the saw that a test began with.
    PlayerSawController& Saw() { return *PlayerSawController::Instance; }
    SpawnerObstacles& Spawner() { return *FindInScene<SpawnerObstacles>(); }

    /// A copy of the template, just ahead of the saw, in its path.
    Object& PutAhead(Object& original, float ahead = 2) {
        const Vector3 at = Saw().Owner().Position();
        // The copy takes the saw's x so that they meet, but keeps the template's height and
        // rotation. It is switched on explicitly, whatever state the template is in.
        return Copy(original, {at.x, original.Position().y, at.z + ahead}, original.Rotation()).SetActive(true);
    }
};

TEST_F(SawRunner, ACrateIsCutInTwoCappedHalvesThatFlyApart) {
    Launch("saw-runner");
    Spawner().CancelCalls("SpawnObstacle");
    Object& crate = PutAhead(*Spawner().templateAllObstacles.front());
    ASSERT_TRUE(PlayUntil([&] { return Saw().isCutting; }, 2));
    const auto hulls = crate.FindAllInChildren<Body>();
    ASSERT_EQ(hulls.size(), 2u);
    // The crate itself stays in the scene as the parent of the two halves and merely stops being
    // drawn.
    EXPECT_FALSE(crate.Get<MeshRenderer>().IsEnabled());
    EXPECT_TRUE(hulls[0]->Owner().FindChild("Cross Section"));
    Play(0.3f);
    // A negative product means opposite signs: 2 and -3 give -6, while two halves drifting the
    // same way would give a positive number.
    EXPECT_LT(hulls[0]->Velocity().x * hulls[1]->Velocity().x, 0) << "to opposite sides";
    ASSERT_TRUE(PlayUntil([&] { return !Saw().isCutting; }, 2));
}

TEST_F(SawRunner, AKillerStopsTheSawAndItsExitEndsNoCut) {
    Launch("saw-runner");
    Spawner().CancelCalls("SpawnObstacle");
    Object& steel = PutAhead(*Spawner().templateAllIndesctructibles.front());
    ASSERT_TRUE(PlayUntil([&] { return Saw().isDead; }, 2));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    // Moving the block 30 units on takes it out of contact, which brings about the exit that the
    // test is named for.
    steel.SetPosition(steel.Position() + Vector3(0, 0, 30));
    // Long enough for the slow motion to end, as the scale of 1 below requires.
    Play(2.5f);
    EXPECT_TRUE(steel.Get<MeshRenderer>().IsEnabled()) << "no cut began, so none ends";
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

// The end of a run says so, in place of the how-to, and says how to run again.
TEST_F(SawRunner, OnlyEscapeOrJumpRestartsAndTheRunStartsAtFullSpeed) {
    const auto says = [](const char* part) { return Contains(HasSubstr(part)); };
    Launch("saw-runner");
    EXPECT_THAT(VisibleTexts(), says(kSawHowToPlay));
    Spawner().CancelCalls("SpawnObstacle");
    PutAhead(*Spawner().templateAllIndesctructibles.front());
    ASSERT_TRUE(PlayUntil([&] { return Saw().isDead; }, 2));
    Play(2);
    EXPECT_THAT(VisibleTexts(), AllOf(says("press Escape to run again"), Not(says(kSawHowToPlay))));
    Tap();
    Play(0.2f);
    EXPECT_TRUE(Saw().isDead) << "a tap restarts nothing";
    Press("retry");
    Frames(2);
    EXPECT_FALSE(Saw().isDead);
    EXPECT_THAT(VisibleTexts(), AllOf(Not(says("run again")), says(kSawHowToPlay)));
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "the slow motion of the last run is over";
}

TEST_F(SawRunner, AHeldFingerSteersTheSawWithinTheTrack) {
    Launch("saw-runner");
    Spawner().CancelCalls("SpawnObstacle");
    // The finger is held far to the side for two seconds, so the saw has time to reach its limit,
    // one unit inside maxPosX.
    m_Hand.Down({1070, 900});
    Play(2);
    EXPECT_NEAR(std::abs(Saw().Owner().Position().x), Saw().maxPosX - 1, 0.05f) << Saw().Owner().Position().x;
    EXPECT_FLOAT_EQ(Saw().Owner().Position().y, 0);
    m_Hand.Up();
    // Read after the hand is up, so that a second without a finger must leave x unchanged.
    const float x = Saw().Owner().Position().x;
    Play(1);
    EXPECT_FLOAT_EQ(Saw().Owner().Position().x, x) << "it runs straight on";
}

TEST_F(SawRunner, TheSawLeansIntoASlideAndStandsUpWhileItCuts) {
    Launch("saw-runner");
    Spawner().CancelCalls("SpawnObstacle");
    ASSERT_TRUE(Saw().animBody);
    // The finger starts on the right and then jumps left, so the lean has to change sign, not just
    // grow.
    m_Hand.Down({1000, 900});
    Play(0.1f);
    EXPECT_GT(Saw().animBody->Float("BlendOrientation"), 0.1f) << "toward the finger on the right";
    m_Hand.MoveTo({80, 900});
    Play(0.1f);
    EXPECT_LT(Saw().animBody->Float("BlendOrientation"), -0.1f);
    PutAhead(*Spawner().templateAllObstacles.front());
    ASSERT_TRUE(PlayUntil([&] { return Saw().isCutting; }, 2));
    // The lean is written to the animator during an update, so it needs a frame after the cut
    // begins to return to 0.
    Frames(1);
    EXPECT_EQ(Saw().animBody->Float("BlendOrientation"), 0);
}

// Nothing in play counts perfect cuts, so this is only reached from here.
TEST_F(SawRunner, FurySlidesItsBannerAcrossAndAway) {
    Launch("saw-runner");
    Spawner().CancelCalls("SpawnObstacle");
    EXPECT_THAT(VisibleTexts(), Not(Contains("FURY!")));
    // The loop runs one time more than perfectNeededForFury: if 3 were needed, it would call 4
    // times.
    for (int cut = 0; cut <= Saw().perfectNeededForFury; ++cut) Saw().SetPerfectEffect();
    ASSERT_TRUE(Saw().isFury);
    const Object& text = Saw().furyText->Owner();
    // The banner waits at 1500 on one side, crosses to the middle, and leaves to -1500. The checks
    // after 1.1 and a further 2.5 seconds catch it at rest in the middle and then gone, with the
    // canvas faded out.
    EXPECT_FLOAT_EQ(text.LocalPosition().x, 1500);
    Play(1.1f);
    EXPECT_FLOAT_EQ(Saw().canvasFury->Alpha, 1);
    EXPECT_NEAR(text.LocalPosition().x, 0, 1);
    EXPECT_THAT(VisibleTexts(), Contains("FURY!"));
    Play(2.5f);
    EXPECT_FLOAT_EQ(text.LocalPosition().x, -1500);
    EXPECT_FLOAT_EQ(Saw().canvasFury->Alpha, 0);
}

}
}
