/*
 * Kicks the ball with measured drags and checks the power shown, the force and direction of the
 * kick, and the ball's return after a miss or a goal. A kick is possible only while the ball
 * rests, so tests wait for Resting before Kick and release the finger themselves.
 */
#include "games/shooters/flick/flick_kick.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "tests/support/play_test.h"

namespace recess::flick {
namespace {

using testing::Contains;

class FlickKick : public PlayTest {
protected:
    void SetUp() override { Launch("flick-kick"); }

    static ControlManager_Cobel& Control() { return *FindInScene<ControlManager_Cobel>(); }
    static ManageShooter_Cobel& Ball() { return *FindInScene<ManageShooter_Cobel>(); }

    /// Drags straight down from where the drag begins, and lets go.
    void Kick(float pixels) {
        // The first 12 pixels only begin the drag, and `pixels` counts from there. The finger is
        // still down on return, so the caller can read the power before letting go.
        const Vector2 from{540, 1400}, begin = from - Vector2(0, 12);
        m_Hand.Down(from);
        Frames(1);
        m_Hand.MoveTo(begin);
        Frames(1);
        Perform(m_Hand.Slide(begin - Vector2(0, pixels), 0.2f));
    }

    static bool Resting() { return Control().canShoot && Ball().Owner().Get<Body>().IsKinematic(); }
};

TEST_F(FlickKick, TheDragsLengthSetsThePowerAndTheKick) {
    const float full = Length(Control().MaxPixelAmplitude);
    // Half of the full drag gives power 50 and force 32.5. At 1.4 times the full drag everything
    // stops at its maximum: 100 and 45.
    for (const auto& [share, power, force, forward] :
         std::vector<std::tuple<float, std::string, float, float>>{{0.5f, "50", 32.5f, 30}, {1.4f, "100", 45, 45}}) {
        ASSERT_TRUE(PlayUntil(Resting, 12));
        Kick(share * full);
        EXPECT_THAT(VisibleTexts(), Contains(power));
        m_Hand.Up();
        Frames(1);
        EXPECT_NEAR(Ball().currentForce, force, 0.01f);
        EXPECT_NEAR(Length(Ball().direction - Unit(Vector3(0, 100, forward))), 0, 1e-4f);
    }
}

TEST_F(FlickKick, AMissComesBackAfterThreeBouncesOrAtTheFirstWhenBouncesAreOff) {
    for (const bool bounces : {true, false}) {
        for (const auto& surface : FindAllInScene<OutOfBounds_Cobel>()) surface->rebondOn = bounces;
        ASSERT_TRUE(PlayUntil(Resting, 12));
        Kick(10);
        m_Hand.Up();
        Frames(2);
        // Makes sure the ball has left, or the wait below would end at once.
        ASSERT_FALSE(Resting());
        int most = 0;
        ASSERT_TRUE(PlayUntil([&] {
            // Sampled during the wait, because the count no longer shows its peak once the ball
            // rests.
            most = std::max(most, Ball().currentRebond);
            return Resting();
        }));
        EXPECT_EQ(most, bounces ? 2 : 0) << "the third bounce brings it back at once";
    }
}

TEST_F(FlickKick, TheAutomaticPlayerScoresAndTheBallComesBackAfterEachGoal) {
    ASSERT_EQ(Autoplay(Goal::Play, 10), Outcome::Playing);
    EXPECT_GE(FindInScene<GameManager_Cobel>()->score, 2);
    ASSERT_TRUE(PlayUntil(Resting, 6));
    EXPECT_EQ(Ball().Owner().Position(), Ball().startingPos);
}

}
}
