/*
 * Pulls the ball back with the hand, lets go, and follows the shot until it returns. SetUp enters
 * play and notes the ball's resting place, against which aim and homecoming are measured. CanDrag
 * tells whether a new pull may begin: it drops on release and comes back when the ball is home, so
 * a second shot has to wait for it.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/slicing_timing/rope_shot/rope_shot.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

class RopeShotTest : public PlayTest {
protected:
    void SetUp() override {
        Launch("rope-cut-shot");
        Press("play");
        Frames(2);
        ball = FindByTag("Projectile");
        ASSERT_TRUE(ball);
        start = ball->Position();
    }

    // Pulls are given in screen pixels while the ball lives in the world, so each one starts from
    // this projection.
    Vector2 BallOnScreen() const { return Vector2(Camera::Main()->WorldToScreen(ball->Position())); }
    ControllerManager_Hulpa& Zone() const { return *ControllerManager_Hulpa::Instance(); }
    static std::size_t Links() { return FindAllInScene<BehaviourRope_Hulpa>().size(); }

    Ref<Object> ball;
    Vector3 start{0};
};

TEST_F(RopeShotTest, APullDownAimsAwayFromTheFingerAndTheShotCutsAndComesHome) {
    const std::size_t links = Links();
    // The top link of the leftmost rope, well above its target.
    Vector3 top = ball->Position();
    for (const auto& link : FindAllInScene<BehaviourRope_Hulpa>()) {
        const Vector3 at = link->Owner().Position();
        // A link wins if it is over 0.1 further left, or within 0.1 of the same column and higher.
        // Starting from the ball's own position leaves out ropes to its right.
        if (at.x < top.x - 0.1f || (std::abs(at.x - top.x) < 0.1f && at.y > top.y)) top = at;
    }
    // The finger goes 200 pixels the opposite way from this direction, so that the ball ends up
    // pointing at the link.
    const Vector2 towards = Vector2(Camera::Main()->WorldToScreen(top)) - BallOnScreen();
    m_Hand.Down(BallOnScreen());
    Frames();
    Perform(m_Hand.Slide(BallOnScreen() - towards / Length(towards) * 200.f, 0.3f));
    EXPECT_LT(Distance(ball->Up(), Unit(top - start)), 1e-2f);
    m_Hand.Up();
    Frames();
    EXPECT_FALSE(Zone().CanDrag);
    EXPECT_FALSE(Zone().canShootAndAim);

    // In flight it cannot be picked again.
    ASSERT_TRUE(PlayUntil([&] { return ball->Position().y > start.y + 3; }, 3));
    Tap(BallOnScreen());
    EXPECT_FALSE(Zone().canShootAndAim);

    ASSERT_TRUE(PlayUntil([&] { return Zone().CanDrag; }, 5));
    EXPECT_LT(Distance(ball->Position(), start), 1e-2f);
    EXPECT_LT(Links(), links);
    const auto errors = Logged(LogLevel::Error);
    // The game logs a cut at error level, so the message is looked for there.
    EXPECT_NE(std::ranges::find(errors, "Cut Rope"), errors.end());

    // What hung below a cut holds nothing and keeps its last edge.
    bool loose = false;
    for (const auto& link : FindAllInScene<BehaviourRope_Hulpa>())
        if (!link->joint2D->ConnectedBody) {
            loose = true;
            // Two points are one segment: a link that has lost its upper neighbour stops following
            // it but keeps a valid edge.
            EXPECT_EQ(link->edgeCol->Points().size(), 2u);
        }
    EXPECT_TRUE(loose);
    // Runs on for a while so that the loose links go through their updates without a connected
    // body.
    Frames(30);
}

TEST_F(RopeShotTest, APullUpwardTurnsNothingYetStillShootsAlongTheLastAim) {
    Drag(BallOnScreen(), BallOnScreen() + Vector2(120, -120), 0.2f);
    const Vector3 aim = ball->Up();
    // A pull right and down by equal amounts aims left and up, so x should be about -0.71.
    EXPECT_LT(aim.x, -0.5f);
    ASSERT_TRUE(PlayUntil([&] { return Zone().CanDrag; }, 5));

    Drag(BallOnScreen(), BallOnScreen() + Vector2(-150, 250), 0.2f);
    // Had the ball followed this pull, it would point right and down; it must keep the earlier
    // aim. Letting go still fires, as CanDrag shows.
    EXPECT_LT(Distance(ball->Up(), aim), 1e-3f);
    EXPECT_FALSE(Zone().CanDrag);
    Frames(10);
    const Vector3 flown = ball->Position() - start;
    EXPECT_LT(flown.x, 0);
    EXPECT_GT(flown.y, 0);
}

TEST_F(RopeShotTest, APressBesideTheBallArmsNothing) {
    // The slide is long enough for a shot, so only its starting point, 250 pixels from the ball,
    // can be what rules it out.
    Drag(BallOnScreen() + Vector2(250, 0), BallOnScreen() + Vector2(250, -200), 0.3f);
    Frames(10);
    EXPECT_TRUE(Zone().CanDrag);
    EXPECT_LT(Distance(ball->Position(), start), 1e-3f);
}

TEST_F(RopeShotTest, HittingATargetTakesItsRopeAlong) {
    const auto targets = FindAllInScene<Target_Hulpa>();
    ASSERT_FALSE(targets.empty());
    const std::size_t before = targets.size();
    const std::size_t links = Links();
    // The middle rope hangs right above the launch point; its target is the first thing a straight shot meets.
    Drag(BallOnScreen(), BallOnScreen() + Vector2(0, -200), 0.3f);
    ASSERT_TRUE(PlayUntil([&] { return FindAllInScene<Target_Hulpa>().size() < before; }, 3));
    // Cutting one link would lower the count by far less; a drop of 8 or more shows that the rope
    // went with its target.
    EXPECT_LE(Links(), links - 8);
}

}
}
