/*
 * Tries out three small ball and camera components on bare scenes: a dribble, a hop and a
 * follower. Each test builds its objects by hand, sets the forces it doesn't want to zero or
 * switches gravity off, and compares the resulting motion with a figure that can be worked out on
 * paper.
 */
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "games/basketball/prototypes/ball_trials.h"
#include "tests/support/play_test.h"

namespace recess::basketball {
namespace {

/// Notes the ball's spin as each contact begins, after the dribble has had its say.
class SpinWitness : public Component {
public:
    std::vector<Vector3> Spins;

private:
    void OnContactEnter(const Contact&) override { Spins.push_back(Owner().Get<Body>().AngularVelocity()); }
};

class BallTrials : public PlayTest {
protected:
    /// A ball at `height` over a floor tagged "Ground".
    Body& Ball(float height) {
        // Without friction, so that the spin on landing is the spin in the air.
        NewObject("Floor").SetTag("Ground").SetPosition({0, -0.5f, 0}).Add<BoxCollider>(Vector3(20, 1, 20)).Material =
            kSlippery;
        Object& ball = NewObject("Ball").SetPosition({0, height, 0});
        Body& body = ball.Add<Body>();
        // Raises the limit on spin so that a doubled one isn't cut off, and the line below keeps
        // the spin from fading during the fall.
        body.MaxAngularSpeed = 100;
        body.AngularDrag = 0;
        ball.Add<SphereCollider>(0.5f);
        return body;
    }
};

TEST_F(BallTrials, EachBounceTurnsTheSpinBackwardAndDoublesIt) {
    // A spin with negative x is only doubled: (-3, 1, 0) becomes (-6, 2, 0). One with positive x
    // is first reversed as a whole, so (3, 1, 0) becomes (-3, -1, 0) and then (-6, -2, 0).
    for (const auto& [before, after] : {std::pair{Vector3(-3, 1, 0), Vector3(-6, 2, 0)}, {{3, 1, 0}, {-6, -2, 0}}}) {
        Launch([] {});
        Body& ball = Ball(1);
        ball.Owner().Add<TapBasketball>();
        // Added after the dribble, because it has to see the spin that the dribble's contact
        // handler leaves behind.
        const SpinWitness& witness = ball.Owner().Add<SpinWitness>();
        Frames();
        ball.SetAngularVelocity(before);
        Play(0.5f);
        ASSERT_FALSE(witness.Spins.empty());
        // Only the first contact is compared, as a further bounce would double the spin again.
        EXPECT_THAT(witness.Spins.front(), IsNear(after, 0.01f)) << "spinning " << ToText(before);
    }
}

TEST_F(BallTrials, HoldingPressesOnEveryFrameOfTheHoldTheFirstIncluded) {
    Launch([] {});
    Body& ball = Ball(50);
    ball.UseGravity = false;
    auto& dribble = ball.Owner().Add<TapBasketball>();
    dribble.DownForce = 0;
    // Adds 1 downward for each frame held, so three frames give -3; missing the first would give
    // -2. The three frames after the release must add nothing.
    dribble.DownHoldForce = 60;
    Frames();
    m_Hand.SetKey(Key::Space, true);
    Frames(3);
    m_Hand.SetKey(Key::Space, false);
    Frames(3);
    EXPECT_TRUE(dribble.Moving);
    EXPECT_NEAR(ball.Velocity().y, -3, 0.01f);
    EXPECT_NEAR(ball.Velocity().z, dribble.MovingSpeed, 0.01f);
}

TEST_F(BallTrials, AHopTakesTheSamePushAndSpinWhateverTheBallWasDoing) {
    Launch([] {});
    Body& ball = Ball(3);
    ball.UseGravity = false;
    auto& hop = ball.Owner().Add<HopControl>();
    Frames();
    // Motion the hop has to replace: were it added to, the results would differ from FlyForce and
    // FlyTorque.
    ball.SetVelocity({4, -9, 2}).SetAngularVelocity({0, 5, 0});
    TapKey(Key::Space);
    Frames();
    EXPECT_THAT(ball.Velocity(), IsNear(hop.FlyForce, 0.01f));
    EXPECT_THAT(ball.AngularVelocity(), IsNear(kRight * hop.FlyTorque, 0.01f));
}

/// A follower at (1, 2, 3) and its target at the origin.
class Following : public PlayTest {
protected:
    OneWayFollow& Follower(std::function<void(OneWayFollow&)> set, Ref<Object> parent = {}) {
        m_Target = NewObject("Target");
        Object& follower = parent ? parent->AddChild("Follower") : NewObject("Follower");
        follower.SetLocalPosition({1, 2, 3});
        // Lasts until the return, when the target and the caller's settings are in place. The
        // offset has to be taken by then, because the tests move the target before the first
        // frame.
        const Assembly assembly;
        auto& follow = follower.Add<OneWayFollow>();
        follow.Target = m_Target;
        set(follow);
        return follow;
    }

    Ref<Object> m_Target;
};

TEST_F(Following, KeepsItsOffsetOnTheChosenAxesOnly) {
    Launch([] {});
    OneWayFollow& follow = Follower([](OneWayFollow& f) { f.Z = true; });
    m_Target->SetPosition({5, 6, 7});
    Frames();
    // Only z follows: 7 plus the offset of 3 is 10, while x and y keep their 1 and 2.
    EXPECT_THAT(follow.Owner().Position(), IsNear({1, 2, 10}));
}

TEST_F(Following, CanScaleTheGoalsX) {
    Launch([] {});
    OneWayFollow& follow = Follower([](OneWayFollow& f) { f.X = f.LimitX = true; });
    m_Target->SetPosition({9, 0, 0});
    Frames();
    // The plain goal would be 9 + 1 = 10; LimitX brings it down to six tenths of that.
    EXPECT_NEAR(follow.Owner().Position().x, 6, 1e-4f);
}

TEST_F(Following, InLocalModeKeepsTheOffsetTakenBetweenWorldPositions) {
    Launch([] {});
    Object& holder = NewObject("Holder").SetPosition({10, 0, 0});
    OneWayFollow& follow = Follower(
        [](OneWayFollow& f) {
            f.X = true;
            f.Follow_Local = true;
        },
        holder);
    Frames();
    // The follower begins at world x 10 + 1 = 11, so its local x goes from 1 to 11, which is 21 in
    // the world.
    EXPECT_NEAR(follow.Owner().LocalPosition().x, 11, 1e-4f) << "the target's local x less the world offset of -11";
}

TEST_F(Following, ApproachesAtALimitedSpeedWhenSmoothing) {
    Launch([] {});
    OneWayFollow& follow = Follower([](OneWayFollow& f) { f.Z = f.SmoothMove = true; });
    // The goal is z = 33, far enough that the speed limit and not the arrival decides where the
    // follower is after one second.
    m_Target->SetPosition({0, 0, 30});
    Play(1);
    EXPECT_NEAR(follow.Owner().Position().z, 3 + follow.SmoothFollowMaxSpeed, 0.2f);
}

}
}
