/*
 * Launches balls by slingshot in 3D and 2D, and checks the path previews on their own. The launch
 * tests pull and release through a control zone, then read the ball's velocity after the physics
 * has had frames to act on it. The preview tests call SimulatePath directly and compare the points
 * of the sight line with positions worked out by hand. A force of 100 adds a speed of 2 to the
 * balls, which links the forces set up in the fixtures to the expected velocities.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "framework/flow/game_manager.h"
#include "framework/input/control_zone.h"
#include "framework/launch/control_zone_2d.h"
#include "framework/launch/slingshot_player.h"
#include "framework/launch/slingshot_player_2d.h"
#include "framework/launch/trajectory_simulation.h"
#include "tests/framework/framework_test.h"

namespace recess {
namespace {

class Slingshot : public FrameworkTest {
protected:
    /// Weightless, and a full drag gives it a speed of 2 along x and of 4 along z.
    SlingshotPlayer& Begin() {
        Launch([] {
            AddPanels({UIPanelName::GAME_OVER});
            Make<GameManager>();
            AddZone<ControlZone>();
            // A trigger that reaches 5 units from the origin on each axis. Leaving it is what ends
            // the game.
            NewObject("Zone").SetTag("PlayZone").Add<BoxCollider>(Vector3(10)).SetTrigger();
            auto& ball = Make<SlingshotPlayer>();
            ball.Owner().Add<Body>().UseGravity = false;
            ball.Owner().Add<SphereCollider>();
            ball.JumpForce = {100, 0, 200};
            ball.Trajectory = Make<ScalableTrajectory>();
        });
        return *SlingshotPlayer::Instance;
    }

    Vector3 Velocity() {
        // A jump shows in the velocity only after a physics step, so frames have to pass before
        // the reading.
        Frames(2);
        return SlingshotPlayer::Instance->Owner().Get<Body>().Velocity();
    }
};

TEST_F(Slingshot, FliesAwayFromThePullAndEndsTheGameOnceOutsideThePlayZone) {
    SlingshotPlayer& ball = Begin();
    Pull({0, -60});
    LetGo();
    EXPECT_THAT(Velocity(), IsNear({0, 0, 4}));
    for (int exit = 0; exit < 2; ++exit) {
        // At speed 4 the ball covers 8 units in 2 seconds and leaves the zone, which ends at 5. It
        // is then put back and leaves once more, but the loss is reported a single time.
        Play(2);
        ball.Owner().SetPosition(Vector3(0));
    }
    EXPECT_THAT(EventNames("attribution"), ElementsAre("af_Progress_LevelFailed"));

    // A reset does not bring a dead ball back into play, so the tap after it launches nothing.
    ball.Reset();
    Tap();
    EXPECT_THAT(Velocity(), IsNear({0, 0, 0})) << "a dead ball stays put";
}

TEST_F(Slingshot, FixedJumpsNeedAimingWhichNeedsRest) {
    SlingshotPlayer& ball = Begin();
    // Shares of JumpForce: 1 of 100 gives a sideways speed of 2, and 0.5 of 200 gives 2 along z.
    ball.FixedJumpForce = {1, 0.5f};
    // JumpLR changes sides with each jump and begins on the left. The reset brings the ball to
    // rest, without which the next aim would be refused.
    for (const float side : {-2.f, 2.f, -2.f}) {
        ball.Reset();
        ball.PrepareJump();
        ball.JumpLR();
        EXPECT_THAT(Velocity(), IsNear({side, 0, 2}));
    }
    // The ball is still flying, so this aim is refused and the jump to the right leaves the
    // velocity as it was.
    ball.PrepareJump();
    ball.JumpRight();
    EXPECT_THAT(Velocity(), IsNear({-2, 0, 2}));
}

TEST_F(Slingshot, TheArrowSpreadsAlongTheShotWhileAiming) {
    SlingshotPlayer& ball = Begin();
    ScalableTrajectory& arrow = *ball.Trajectory;
    arrow.MaxAmplitude = 4;
    arrow.ScaleAmplitude = {0.5f, 2};
    arrow.ArrowParts = {arrow.Owner().AddChild("Shaft"), arrow.Owner().AddChild("Tip")};
    ball.PrepareJump();
    Pull({-60, 0});
    Play(0.2f);
    // At a full drag the tip lies at 4 times 2, which is 8, and the shaft half way, at 4. The pull
    // goes left, so the arrow points right.
    EXPECT_THAT(arrow.ArrowParts[0]->Position(), IsNear({4, 0, 0}));
    EXPECT_THAT(arrow.ArrowParts[1]->Position(), IsNear({8, 0, 0}));
    // A jump without force still ends the aiming, and the arrow shrinks to nothing.
    ball.Jump(0, 0);
    Play(0.2f);
    EXPECT_EQ(arrow.Owner().LocalScale().x, 0);
}

TEST_F(Slingshot, TeleportsWithItsSpinAndBursts) {
    SlingshotPlayer& ball = Begin();
    Body& body = ball.Owner().Get<Body>().SetAngularVelocity(kUp);
    ball.Teleport(kRight, kUp * 3.f, false);
    // Checked in the middle of the teleport, while the ball is shrunk to zero. By 0.8 seconds it
    // is at the target with its spin restored.
    Play(0.3f);
    EXPECT_EQ(ball.Owner().LocalScale().x, 0);
    Play(0.5f);
    EXPECT_THAT(ball.Owner().Position(), IsNear(kUp * 3.f));
    EXPECT_THAT(body.AngularVelocity(), IsNear(kUp, 0.02f));

    ball.Sphere = NewObject("Sphere");
    // Looping keeps the particles playing, so the check does not depend on how long a single burst
    // lasts.
    ball.SphereFragments = Make<ParticleSystem>([](ParticleSystem& made) { made.Loop = true; });
    ball.Explode();
    Play(0.15f);
    EXPECT_TRUE(ball.SphereFragments->IsPlaying());
}

class Slingshot2D : public FrameworkTest {
protected:
    Body2D& Begin() {
        LaunchEmpty();
        AddZone<ControlZone2D>().MaxPixelAmplitude = {100, 100};
        // The body is not simulated before its launch, so it does not fall while the player aims.
        Body2D& body = Make<Body2D>([](Body2D& made) { made.Simulated = false; });
        body.Owner().Add<CircleCollider2D>();
        auto& ball = body.Owner().Add<SlingshotPlayer2D>();
        ball.JumpForce = {200, 500};
        ball.MaxJumpForce = {300, 400};
        return body;
    }
};

TEST_F(Slingshot2D, LimitsEachAxisAndPreviewsNoDownwardShot) {
    for (const auto& [pull, previewed, velocity] :
         {std::tuple<Vector2, Vector3, Vector3>{{-200, 0}, {200, 0, 0}, {4, 0, 0}},
          {{50, -100}, {-100, 400, 0}, {-2, 8, 0}},
          {{0, 300}, {0, 0, 0}, {0, -8, 0}}}) {
        Body2D& body = Begin();
        body.GravityScale = 0;
        Pull(pull);
        EXPECT_THAT(SlingshotPlayer2D::Instance->CurrentJumpForce(), IsNear(previewed));
        LetGo();
        Frames(2);
        EXPECT_THAT(Vector3(body.Velocity(), 0), IsNear(velocity));
    }
}

TEST_F(Slingshot2D, AZoneWithoutAmplitudeGivesNoDrag) {
    Begin();
    // A drag divided by this amplitude would not be a number, so the result has to be exactly
    // zero.
    FindInScene<ControlZone2D>()->MaxPixelAmplitude = {0, 0};
    Pull({50, 0});
    EXPECT_EQ(SlingshotPlayer2D::Instance->CurrentDrag, Vector2(0));
}

TEST_F(Slingshot2D, TheBallFollowsItsPreview) {
    Body2D& body = Begin();
    auto& preview = Make<TrajectorySimulation2D>();
    preview.sightLine = Make<LineRenderer>();
    preview.segmentScale = 0.1f;
    Pull({-100, -70});
    // A copy taken before the release, so the comparison uses the path as it was while aiming.
    const std::vector<Vector3> path = preview.sightLine->Points;
    LetGo();
    for (int sample = 0; sample < 6; ++sample) {
        Play(0.25f);
        const auto miss = [&](Vector3 point) { return Distance(point, body.Owner().Position()); };
        // Measures the distance to the nearest point of the path, so it compares the shape of the
        // flight and not its timing.
        EXPECT_LT(miss(std::ranges::min(path, {}, miss)), 0.2f) << sample;
    }
}

class Preview : public FrameworkTest {
protected:
    template <class T>
    T& Begin() {
        LaunchEmpty();
        // Without gravity the path is straight, and its points can be worked out by hand.
        Physics::SetGravity(Vector3(0));
        T& preview = Make<T>();
        preview.sightLine = Make<LineRenderer>();
        preview.segmentCount = 6;
        preview.TrajectoryRaycast = kAllLayers;
        return preview;
    }
};

TEST_F(Preview, BouncesOffAWallAndTakesTheColourOfItsStrength) {
    auto& preview = Begin<TrajectorySimulation>();
    auto& wall = NewObject("Wall").SetPosition({3, 0, 0}).Add<BoxCollider>();
    preview.ColorLineByForceRatio = true;
    preview.clearPath();
    preview.SimulatePath({}, kRight * 5.f, 1, ForceMode::Impulse, 0.5f);
    EXPECT_TRUE(preview.sightLine->IsEnabled());
    // The points are 1 unit apart: 0, 1, 2, then 2.5 at the face of the wall, and back over 1.5 to
    // 0.5.
    EXPECT_THAT(preview.sightLine->Points.at(3), IsNear({2.5f, 0, 0}, 0.01f));
    EXPECT_THAT(preview.sightLine->Points.back(), IsNear({0.5f, 0, 0}, 0.01f));
    EXPECT_EQ(preview.hitObject(), &wall);
    // The ratio of 0.5 passed above gives equal parts of red and green.
    EXPECT_EQ(preview.sightLine->Colors.At(1), (Color{0.5f, 0.5f, 0, 1}));
}

TEST_F(Preview, WeighsOnlyForcesAndImpulsesAndKeepsStillWithoutSpeed) {
    auto& preview = Begin<TrajectorySimulation>();
    Physics::SetGravity(kDown * 10.f);
    // Returns the last point by value, because the next simulation overwrites the line.
    const auto end = [&](float force, ForceMode mode) {
        preview.SimulatePath(kUp, kRight * force, 2, mode, 0);
        return preview.sightLine->Points.back();
    };
    // The mass is 2, so an impulse of 10 gives the same start as a change of velocity by 5. A
    // force is also divided by the mass, unlike an acceleration, so its path is slower and drops
    // further.
    EXPECT_EQ(end(10, ForceMode::Impulse), end(5, ForceMode::VelocityChange));
    EXPECT_LT(end(10, ForceMode::Force).y, end(10, ForceMode::Acceleration).y);
    // Without speed the path has no direction, and it must stay at its start.
    EXPECT_EQ(end(0, ForceMode::Force), kUp);
}

TEST_F(Preview, In2DPassesThroughTheColliderThatItLastBouncedOff) {
    auto& preview = Begin<TrajectorySimulation2D>();
    NewObject("Cup").Add<EdgeCollider2D>(std::vector<Vector2>{{-0.7f, 1}, {-0.7f, -1}, {0.5f, -1}, {0.5f, 1}});
    preview.SimulatePath({}, kRight * 100.f);
    // The path hits the right side at 0.5 and turns back. The left side at -0.7 belongs to the
    // same collider and is ignored, so the four remaining segments of 1 unit end at -3.5.
    EXPECT_THAT(preview.sightLine->Points.back(), IsNear({-3.5f, 0, 0}, 0.03f));
}

}
}
