/*
 * Drives two small games from a simulated finger and keyboard, then checks the steering, speed and
 * scoring that come out. A test launches a scene, presses the button that picks a control type and
 * moves m_Hand, with frames run in between because the games react as frames pass. Results are
 * read from the behaviours' static Instance; Car() looks it up at each call, so loops that launch
 * the scene again read the new car. Where a rule is hard to reach by driving, a test sets fields
 * or moves the car itself.
 */
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "games/driving/drift/drift_ball.h"
#include "games/driving/drift/physics_car.h"
#include "tests/support/play_test.h"

namespace recess::driving {
namespace {

using testing::Contains;

class DriftCar : public PlayTest {
protected:
    static PhysicsCarBehavior& Car() { return *PhysicsCarBehavior::Instance; }
    /// A slide of the finger from the middle of the screen, left there.
    void Slide(Vector2 by) {
        // The finger spends a frame on the screen before it moves, so that the drag has a starting
        // point. It then goes in four equal steps with a frame after each: for (0, 200) that is
        // 50, 100, 150 and 200 pixels above the middle. The finger stays down, so the caller lifts
        // it.
        const Vector2 centre = Hand::ScreenCentre();
        m_Hand.Down(centre);
        Frames();
        for (int step = 1; step <= 4; ++step) {
            m_Hand.MoveTo(centre + by * (static_cast<float>(step) / 4));
            Frames();
        }
    }
};

TEST_F(DriftCar, TheJoystickAimsTheCarAlongTheDragTurnedAsTheCameraIs) {
    Launch("drift-car");
    Press("play-joystick");
    Slide({0, 200});
    Play(1);
    // A drag along screen y comes out halfway between world x and z, a turn of 45 degrees. Both
    // sides are made unit vectors, so the length of the drag plays no part.
    EXPECT_THAT(Unit(Car().TargetForward()), IsNear(Unit(Vector3(1, 0, 1)), 1e-3f));
    EXPECT_THAT(Car().Owner().Forward(), IsNear(Unit(Vector3(1, 0, 1)), 1e-3f)) << "straight up the screen";
    EXPECT_EQ(Car().targetRotation, 0);
    EXPECT_NEAR(Car().currentRotation, 0, 1e-3f);
    EXPECT_NEAR(Car().PlayerModel->LocalEuler().y, 0, 1e-3f);
    EXPECT_THAT(Logged(LogLevel::Info), Contains("drag"));
    m_Hand.Up();
}

TEST_F(DriftCar, TheForcesTypePushesTheCarOnAndTurnsItTheWayOfTheSlide) {
    for (const float side : {-1.f, 1.f}) {
        Launch("drift-car");
        Press("play-forces");
        const float yaw = Car().Owner().Euler().y;
        Slide({side * 150, 0});
        Play(0.8f);
        m_Hand.Up();
        EXPECT_GT(Dot(Car().Owner().Get<Body>().Velocity(), Car().Owner().Forward()), 5) << "pushed on";
        const float turned = DeltaAngle(yaw, Car().Owner().Euler().y);
        // Multiplying by side lets one bound serve both directions: a turn of -10 degrees after a
        // slide to the left gives 10.
        EXPECT_GT(turned * side, 3) << "a slide to the " << (side < 0 ? "left" : "right");
    }
}

TEST_F(DriftCar, APushAtTheTrainwheelTurnsTheCarAsFarAsItLiesAheadOfTheMiddle) {
    for (const auto& [ahead, turns] : {std::pair{2.f, true}, {0.f, false}}) {
        Launch("drift-car");
        Press("play-forces");
        Car().TrainwheelPosition = Car().Owner().AddChild("Trainwheel").SetLocalPosition({0, 0.6f, ahead});
        // Both angles get the same value, so the steering has nothing left to catch up with and
        // the spin comes from where the push is applied.
        Car().targetRotation = Car().currentRotation = 22.5f;
        Frames(2);
        const float spin = Car().Owner().Get<Body>().AngularVelocity().y;
        if (turns) {
            EXPECT_LT(spin, -0.1f) << "its nose is pushed toward -x";
        } else {
            EXPECT_NEAR(spin, 0, 1e-4f) << "a push at the middle only moves it";
        }
        EXPECT_GT(Car().Owner().Get<Body>().Velocity().z, 0);
    }
}

TEST_F(DriftCar, CirclingAMarkCountsItsTurnsFillsItsRingAndGrowsThePhotoGauge) {
    for (const float way : {1.f, -1.f}) {
        Launch("drift-car");
        Press("play");
        // Carried round the mark by hand, off the road and alive.
        Car().Owner().Get<Body>().SetKinematic(true);
        // Away from the road the car would be counted out after a while; this limit is far longer
        // than the few seconds played here.
        Car().TimeForGameOver = 1000;
        const Ref<Mark> mark = FindInScene<Mark>();
        const Vector3 centre = mark->Owner().Position();
        constexpr float kReach = 10;
        Car().Owner().SetPosition(centre + Vector3(0, 0, kReach));
        Play(0.1f);
        ASSERT_EQ(Car().CurrentMark(), mark) << "coming into its zone begins the drift round it";
        constexpr int kFrames = 90;
        for (int frame = 1; frame <= kFrames; ++frame) {
            // 540 degrees over 90 frames is 6 degrees a frame, so the mark sees a steady circle
            // instead of a jump. The last frame leaves the car on the far side of the mark from
            // where it began.
            const float angle = way * 540.f * static_cast<float>(frame) / kFrames;
            Car().Owner().SetPosition(centre + AroundAxis(kUp, angle) * Vector3(0, 0, kReach));
            Frames();
        }
        Frames();
        // 540 / 360 is 1.5, and the half turn is not counted, which leaves 1 or, the other way
        // round, -1. The angle below stays positive in both directions.
        EXPECT_EQ(mark->nrOfRotations(), static_cast<int>(way)) << "one and a half turns";
        EXPECT_NEAR(mark->CurrentDriftAngle(), 540, 5);
        EXPECT_EQ(mark->DriftFill->Fill, way > 0 ? FillMode::Clockwise : FillMode::CounterClockwise);
        Play(1.5f);
        EXPECT_THAT(Car().PictureJaugeGO->LocalScale(), IsNear(Vector3(1))) << "three seconds after it began";

        Car().Owner().SetPosition(centre + Vector3(0, 0, 60));
        Play(0.3f);
        EXPECT_FALSE(Car().CurrentMark());
        EXPECT_FALSE(mark->BeingDrifted());
        EXPECT_FALSE(mark->DriftFill->IsEnabled()) << "the ring empties and goes";
        EXPECT_THAT(Car().PictureJaugeGO->LocalScale(), IsNear(Vector3(0)));
    }
}

TEST_F(DriftCar, ABoostWidensTheViewAndTheArrowKeysPushAndTurn) {
    Launch("drift-car");
    Press("play");
    Camera& camera = *Camera::Main();
    const float normal = camera.FieldOfView;
    ASSERT_EQ(Car().NormalFOV(), normal);
    Car().PlayFOVAnimation();
    Play(0.5f);
    EXPECT_NEAR(camera.FieldOfView, normal + Car().BoostFOV, 1e-3f);
    Play(1);
    EXPECT_NEAR(camera.FieldOfView, normal, 1e-3f);

    // Off the road and left to itself, so that only the keys move it.
    Car().Stop();
    Body& body = Car().Owner().Get<Body>();
    body.FrozenRotation = {.X = true, .Z = true};
    Play(1);
    const Vector3 before = body.Velocity();
    m_Hand.SetKey(Key::Up, true);
    m_Hand.SetKey(Key::Left, true);
    // The key state passes through a frame before StraightControls() reads it, and the short play
    // after the call gives physics time to turn the push into velocity.
    Frames();
    Car().StraightControls();
    Play(0.05f);
    m_Hand.SetKey(Key::Up, false);
    m_Hand.SetKey(Key::Left, false);
    EXPECT_LT(body.AngularVelocity().y, 0) << "left turns it to the left";
    EXPECT_GT(Dot(body.Velocity() - before, Car().Owner().Forward()), 0);

    Car().DriftArrow = Car().Owner().AddChild("Arrow");
    m_Hand.SetKey(Key::Right, true);
    Frames();
    Car().DriftControls();
    m_Hand.SetKey(Key::Right, false);
    EXPECT_NEAR(Car().DriftArrow->LocalEuler().y, Car().Drift_RotationForce * Time::Delta(), 1e-4f)
        << "at its rate, in the slowed time";
}

TEST_F(DriftCar, LeavesTheRoadDiesInSlowMotionAndContinuesFromTheStart) {
    Launch("drift-car");
    const Vector3 start = Car().Owner().Position();
    Press("play");
    EXPECT_TRUE(Car().IsAlive);
    EXPECT_TRUE(Car().DRIFTING) << "it starts in a drift";
    ASSERT_TRUE(PlayUntil([] { return !Car().IsAlive; }, 10)) << "left alone, it runs off at the first bend";
    Play(0.3f);
    EXPECT_NEAR(Time::Scale(), 0.01f, 1e-4f);
    // 0.02 s times the scale of 0.01 gives 0.0002 s, so physics runs as many steps per real second
    // as at full speed.
    EXPECT_NEAR(Time::PhysicsStep(), 0.0002f, 1e-6f);
    EXPECT_THAT(ShownPanels(), Contains("GAME_OVER"));

    Press("retry");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);
    EXPECT_THAT(Car().Owner().Position(), IsNear(start));
    // A retry goes back to the title with the car in place but not alive; it takes another press
    // of play to start it.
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
    // Holding right takes the angle below zero, the same sign that a slide to the left gives in
    // the swipe control.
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
    // The drift begins once the car's own angle, which trails targetRotation, has passed 15
    // degrees; the target of -20 lies beyond that.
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
    // 380 more pixels at 0.45 degrees each would add 171 degrees, so the bound of 45 has to cut it
    // off.
    m_Hand.MoveTo(centre + Vector2(400, 0));
    Frames(2);
    EXPECT_FLOAT_EQ(ball.currentRotation, 45) << "clamped at the frame step";
    m_Hand.Up();
    Play(0.3f);
    EXPECT_FLOAT_EQ(ball.currentRotation, 0);
}

}
}
