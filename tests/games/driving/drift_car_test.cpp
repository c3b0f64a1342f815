#include "games/driving/drift/drift_ball.h"
#include "games/driving/drift/physics_car.h"
#include "tests/support/play_test.h"

namespace recess::driving {
namespace {

using testing::Contains;

class DriftCar : public PlayTest {
protected:
    static PhysicsCarBehavior& Car() { return *PhysicsCarBehavior::Instance; }
};

TEST_F(DriftCar, LeavesTheRoadDiesInSlowMotionAndContinuesFromTheStart) {
    Launch("drift-car");
    const Vector3 start = Car().Owner().Position();
    Press("play");
    EXPECT_TRUE(Car().IsAlive);
    EXPECT_TRUE(Car().DRIFTING) << "it starts in a drift";
    ASSERT_TRUE(PlayUntil([] { return !Car().IsAlive; }, 10)) << "left alone, it runs off at the first bend";
    Play(0.3f);
    EXPECT_NEAR(Time::Scale(), 0.01f, 1e-4f);
    EXPECT_NEAR(Time::PhysicsStep(), 0.0002f, 1e-6f);
    EXPECT_THAT(ShownPanels(), Contains("GAME_OVER"));

    Press("retry");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);
    EXPECT_THAT(Car().Owner().Position(), IsNear(start));
    EXPECT_FALSE(Car().IsAlive);
    EXPECT_THAT(ShownPanels(), Contains("TITLE_SCREEN"));
    Press("play");
    EXPECT_TRUE(Car().IsAlive);
}

TEST_F(DriftCar, HeldButtonsSteerAndLettingGoStraightensAndDrives) {
    Launch("drift-car");
    Press("play-buttons");
    const Vector3 start = Car().Owner().Position();
    const auto right = FindButton("right");
    ASSERT_TRUE(right);
    m_Hand.Down(*right);
    Play(0.5f);
    EXPECT_TRUE(Car().Right);
    EXPECT_LT(Car().currentRotation, -20);
    m_Hand.Up(*right);
    Frames();
    EXPECT_FALSE(Car().Right) << "letting go clears the button";
    Play(1);
    EXPECT_NEAR(Car().currentRotation, 0, 1e-3f);
    EXPECT_GT(Distance(Car().Owner().Position(), start), 20) << "it drives as the swipe drift does";
}

TEST_F(DriftCar, ASlideSteersAndTheDriftEndsHalfASecondAfterTheAngleDrops) {
    Launch("drift-car");
    Press("play");
    Play(0.7f);
    EXPECT_FALSE(Car().DRIFTING) << "with no drag the first drift is cancelled";
    const Vector2 centre = Hand::ScreenCentre();
    m_Hand.Down(centre);
    Frames();
    for (int step = 1; step <= 4; ++step) {
        m_Hand.MoveTo(centre - Vector2(40.f * static_cast<float>(step), 0));
        Frames();
    }
    EXPECT_FLOAT_EQ(Car().targetRotation, -20) << "each pixel to the left takes an eighth of a degree off";
    ASSERT_TRUE(PlayUntil([] { return Car().DRIFTING; }, 1));
    EXPECT_GT(std::abs(Car().currentRotation), 15);
    m_Hand.Up();
}

}
}

namespace recess::driving {
namespace {

class DriftBallTest : public PlayTest {};

TEST_F(DriftBallTest, DragsTurnItUpToItsBoundAndItStraightensAfterALift) {
    Launch("drift-ball");
    Press("play");
    auto& ball = *PhysicsBallControl::Instance;
    const Vector2 centre = Hand::ScreenCentre();
    m_Hand.Down(centre);
    Frames();
    m_Hand.MoveTo(centre + Vector2(10, 0));
    Frames();
    m_Hand.MoveTo(centre + Vector2(20, 0));
    Frames();
    EXPECT_NEAR(ball.currentRotation, 9, 1e-3f) << "each 10 pixels add 4.5 degrees";
    m_Hand.MoveTo(centre + Vector2(400, 0));
    Frames(2);
    EXPECT_FLOAT_EQ(ball.currentRotation, 45) << "clamped at the frame step";
    m_Hand.Up();
    Play(0.3f);
    EXPECT_FLOAT_EQ(ball.currentRotation, 0);
}

}
}
