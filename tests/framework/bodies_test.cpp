/*
 * Drives a ragdoll and a drifting car through short physics runs and checks the resulting
 * velocities, angles and counts. Each case launches an empty run and builds its objects from
 * nothing, so objects are not carried over from one loop pass to the next. The car tests share a
 * builder for a weightless body with a child model, which differs only in whether the off-road
 * probe is set.
 */
#include "engine/animation/animator.h"
#include "framework/bodies/drift_steer_control.h"
#include "framework/bodies/ragdoll_controller.h"
#include "tests/framework/framework_test.h"

namespace recess {
namespace {

TEST_F(FrameworkTest, ARagdollsLimbsAreFlungAlongItsOwnSideWhileItsRootStays) {
    struct Director : Component, RagdollDirector {
        Direction Side = Direction::Right;
        Direction RagdollDirection() const override { return Side; }
    };
    for (const auto& [side, alongZ] : {std::pair{Direction::Right, 8.f}, {Direction::Left, -8.f}}) {
        LaunchEmpty();
        // The ragdoll reads its side from this shared instance, which is made anew for each
        // launch.
        RagdollDirector::Instance = Make<Director>([&](Director& made) { made.Side = side; });
        // The quarter turn puts the root's sideways axis on world z, so a fling along a fixed
        // world axis would fail.
        Object& root = NewObject("Root").SetEuler({0, 90, 0});
        auto& animator = root.Add<Animator>(AnimationGraph::OnTrigger(Clip::Once("hop", 1)));
        root.Add<Body>();
        Body& limb = root.AddChild("Limb").Add<Body>().SetKinematic(true);
        auto& ragdoll = root.Add<RagdollController>();

        ragdoll.EnableRagdoll();
        // The limb starts with a velocity along x that must be gone afterwards: the expected x is
        // 0.
        limb.SetVelocity(kRight);
        ragdoll.AddForceToRagdoll();
        Frames();
        EXPECT_THAT(limb.Velocity(), IsNear({0, 9.8f, alongZ}, 0.05f));
        EXPECT_EQ(root.Position(), Vector3(0));
        EXPECT_FALSE(animator.IsEnabled() || ragdoll.IsEnabled());
        ragdoll.DisableRagdoll();
        // Disabling hands the limb back as kinematic and without gravity.
        EXPECT_TRUE(limb.IsKinematic() && !limb.UseGravity);
    }
}

struct CountingCar : DriftSteerControl {
    int StepsOffRoad = 0;
    void CarLeftTheRoad() override { ++StepsOffRoad; }
};

class Drifting : public FrameworkTest {
protected:
    CountingCar& Begin(bool withProbe = true) {
        LaunchEmpty();
        return Make<CountingCar>([&](CountingCar& car) {
            auto& body = car.Owner().Add<Body>();
            body.UseGravity = false;
            body.Drag = 15;
            car.PlayerModel = car.Owner().AddChild("Model");
            car.DetectOffRoad = true;
            car.GroundLayer = Layer::Named("Grass");
            // Without a probe MissTrigger stays unset, which the off-road test needs for its
            // error.
            if (withProbe) car.MissTrigger = car.Owner().Add<SphereCollider>();
        });
    }
};

TEST_F(Drifting, TheAngleFollowsTheThumbOnlyAfterIgnitionAndWithinLimits) {
    CountingCar& car = Begin();
    car.DriftSteerControls(100);
    Play(0.2f);
    // Steering before Ignite() leaves no trace, neither in the target angle nor in the position.
    EXPECT_EQ(car.targetRotation, 0);
    EXPECT_EQ(car.Owner().Position(), Vector3(0));

    car.Ignite();
    car.DriftSteerControls(100);
    EXPECT_FLOAT_EQ(car.targetRotation, 16.5f);
    Frames(2);
    // The current angle approaches its target over several steps: after two frames it is 6 of
    // 16.5.
    EXPECT_FLOAT_EQ(car.currentRotation, 6);
    car.DriftSteerControls(-1000);
    // If 100 gives 16.5, then -1000 would go far past the limit, so the target is held at -45.
    EXPECT_EQ(car.targetRotation, -45);
}

TEST_F(Drifting, AReleaseStraightensTheCarWhereItsModelLooked) {
    CountingCar& car = Begin();
    car.Ignite();
    car.DriftSteerControls(-100);
    Play(0.5f);
    // Taken before the release, because the car must end on the yaw its model has now: about 23 +
    // 16.5 = 39.5 degrees.
    const float modelYaw = car.PlayerModel->Euler().y;
    EXPECT_NEAR(modelYaw - car.Owner().Euler().y, 16.5f, 0.01f);
    EXPECT_NEAR(car.Owner().Euler().y, 23, 2);
    car.ReleaseJoystick();
    Play(0.6f);
    EXPECT_NEAR(car.Owner().Euler().y, modelYaw, 0.5f);
    EXPECT_EQ(car.currentRotation, 0);
    EXPECT_LT(Angle(car.Owner().Get<Body>().Velocity(), car.Owner().Forward()), 1);
}

TEST_F(Drifting, ReportsEveryStepOnTheGrassIfItHasAProbe) {
    for (const bool withProbe : {true, false}) {
        CountingCar& car = Begin(withProbe);
        Object& patch = NewObject("Patch").Add<BoxCollider>().SetTrigger().Owner();
        // The car already overlaps the patch here, but on another layer, so nothing is counted
        // yet.
        Play(0.2f);
        patch.SetLayer(Layer::Named("Grass"));
        Play(0.2f);
        // Staying on the grass counts once per physics step, about 10 in 0.2 seconds, and not just
        // on entry.
        EXPECT_NEAR(car.StepsOffRoad, withProbe ? 10 : 0, 1);
    }
    // The missing probe is reported once, not at each step.
    EXPECT_THAT(Errors(), ElementsAre("Can't detect off road if Miss Collider isn't set."));
}

}
}
