/*
 * Checks how bodies answer to forces, poses, contacts and sleep, each against a result worked out
 * from the physics. Thing makes a body with a collider, Steps advances fixed steps of 0.02
 * seconds, and Frames and Play advance drawn frames of a sixtieth, which run those steps as they
 * fall due. Forces and settings written between steps show their effect at the next step, so tests
 * write, step, then read. PlaceOf gives a body's position and WitnessOf the contacts it was told
 * of. Bodies share one world, so cases within a test stand apart or are destroyed before the next.
 */
#include "tests/engine/physics/physics_test.h"

namespace recess {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, ForcesOfAllModesAddUpAndActAtTheNextStep) {
    Body& body = Thing({0, 0, 0});
    body.UseGravity = false;
    body.Mass = 2;
    body.AddForce({100, 0, 0});
    body.AddForce({100, 0, 0}, ForceMode::Acceleration);
    body.AddForce({0, 4, 0}, ForceMode::Impulse);
    body.AddForce({0, 4, 0}, ForceMode::Impulse);
    body.AddForce({0, 0, 5}, ForceMode::VelocityChange);
    EXPECT_EQ(body.Velocity(), Vector3(0));
    // Replaces the velocity but leaves the queued pushes in place. Along x they add 100 / 2 * 0.02
    // = 1 for the force and 100 * 0.02 = 2 for the acceleration, giving 13; along y the two
    // impulses add 8 / 2 = 4.
    body.SetVelocity({10, 0, 0});
    Steps(3);
    EXPECT_THAT(body.Velocity(), IsNear({13, 4, 5}));
    // The pushes act in the first step alone, and that step already moves the body at the new
    // velocity, so all three steps cover the same distance.
    EXPECT_THAT(PlaceOf(body), IsNear(Vector3(13, 4, 5) * 0.06f));
}

TEST_F(Bodies, FallUnderGravityAndDrag) {
    Body& free = Thing({0, 0, 0});
    Body& slowed = Thing({5, 0, 0}).SetVelocity({0, 0, 10});
    Body& stopped = Thing({10, 0, 0}).SetVelocity({0, 0, 10});
    // Drag takes the share Drag * 0.02 of the velocity in a step. Here 0.3 is lost, leaving 0.7
    // each time; a drag of 80 would take 1.6, which must stop the body rather than reverse it.
    slowed.Drag = 15;
    stopped.Drag = 80;
    Steps(2);
    EXPECT_THAT(free.Velocity(), IsNear({0, -9.81f * 0.04f, 0}));
    EXPECT_NEAR(slowed.Velocity().z, 10 * 0.7f * 0.7f, 1e-4f);
    // Exactly zero in y as well, so drag acts after gravity has been added within the step.
    EXPECT_EQ(stopped.Velocity(), Vector3(0));
}

TEST_F(Bodies, TorqueMeetsInertiaAndSpinIsCapped) {
    Physics::SetGravity({0, 0, 0});
    Body& ball = Thing({0, 0, 0});
    ball.AngularDrag = 0;
    // A ball of mass 1 and radius 0.5 has an inertia of 0.4 * 0.25 = 0.1, so this impulse gives 1
    // radian per second, and 50 steps turn it by one radian.
    ball.AddTorque({0, 0.1f, 0}, ForceMode::Impulse);
    Steps(50);
    EXPECT_THAT(ball.AngularVelocity(), IsNear({0, 1, 0}));
    EXPECT_NEAR(ball.Owner().Euler().y, Degrees(1), 0.1f);
    // This would add 500 * 0.02 / 0.1 = 100 radians per second; the cap holds the spin at 7.
    ball.AddTorque({0, 500, 0});
    Steps();
    EXPECT_THAT(ball.AngularVelocity(), IsNear({0, 7, 0}));
}

// The spin is arm × push over inertia. With an arm of 0.5 along x, an impulse of 1 along z gives
// -0.5 / 0.2 = -2.5 about y. The two modes that ignore mass for the velocity scale the push by the
// mass of 2 before it turns the ball, which makes -5 of the same numbers.
TEST_F(Bodies, APushAtAPointMovesAndTurnsAsItsModeAndItsArmSay) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        ForceMode Mode;
        Vector3 Push;
        float Arm;
        Vector3 Velocity;
        Vector3 Spin;
    };
    // A ball of mass 2 and radius 0.5, whose inertia is 0.2; the steps are 0.02 s long.
    for (const Case& c : {Case{ForceMode::VelocityChange, {0, 0, 1}, 0.5f, {0, 0, 1}, {0, -5, 0}},
                          Case{ForceMode::Impulse, {0, 0, 1}, 0.5f, {0, 0, 0.5f}, {0, -2.5f, 0}},
                          Case{ForceMode::Force, {0, 0, 50}, 0.5f, {0, 0, 0.5f}, {0, -2.5f, 0}},
                          Case{ForceMode::Acceleration, {0, 0, 50}, -0.5f, {0, 0, 1}, {0, 5, 0}},
                          Case{ForceMode::VelocityChange, {0, 0, 1}, 0, {0, 0, 1}, {0, 0, 0}}}) {
        Body& ball = Thing({0, 0, 0});
        ball.Mass = 2;
        ball.AngularDrag = 0;
        Steps();
        // Turned a quarter so that a push or point taken in the ball's own space would come out
        // along the wrong axis.
        ball.Owner().SetEuler({0, 90, 0});
        const Vector3 centre = ball.WorldCenterOfMass();
        ball.AddForceAtPosition(c.Push, centre + Vector3(c.Arm, 0, 0), c.Mode);
        Steps();
        EXPECT_THAT(ball.Velocity(), IsNear(c.Velocity)) << "arm " << c.Arm;
        EXPECT_THAT(ball.AngularVelocity(), IsNear(c.Spin)) << "arm " << c.Arm;
        DestroyNow(ball.Owner());
    }
}

TEST_F(Bodies, AnExplosionFadesWithDistance) {
    Physics::SetGravity({0, 0, 0});
    // The push falls off evenly to nothing at the radius, measured to the body's centre: 10 * (1 -
    // 2 / 10) = 8 at a distance of 2, 5 at a distance of 5, and none at 12.
    for (auto [x, speed] : {std::pair{2.f, 8.f}, {-5.f, -5.f}, {12.f, 0.f}}) {
        Body& body = Thing({x, 0, 0});
        body.AddExplosionForce(10, {0, 0, 0}, 10, 0, ForceMode::Impulse);
        Steps();
        EXPECT_THAT(body.Velocity(), IsNear({speed, 0, 0}));
    }
}

TEST_F(Bodies, AnExplosionLiftsPullsWhenNegativeAndComesInEveryForm) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        float Force;
        Vector3 Centre;
        float Radius;
        float Lift;
        ForceMode Mode;
        Vector3 Speed;
    };
    const float slant = 5 / std::sqrt(2.f);
    // The first blast is halved by distance: 100 * 0.5 * 0.02 / 2 = 0.5. In the second, a radius
    // of 0 means no fading, and a lift of 1 moves the centre down by 1, so the push goes up at 45
    // degrees with 10 / 2 = 5 in all. The last is centred on the body, where no direction exists,
    // and pushes straight up.
    for (const Case& blast : {Case{100, {-2, 0, 0}, 4, 0, ForceMode::Force, {0.5f, 0, 0}},
                              Case{10, {-1, 0, 0}, 0, 1, ForceMode::Impulse, {slant, slant, 0}},
                              Case{-10, {-2, 0, 0}, 4, 0, ForceMode::VelocityChange, {-5, 0, 0}},
                              Case{10, {0, 0, 0}, 4, 0, ForceMode::Acceleration, {0, 0.2f, 0}}}) {
        Body& body = Thing({0, 0, 0});
        body.Mass = 2;
        body.AddExplosionForce(blast.Force, blast.Centre, blast.Radius, blast.Lift, blast.Mode);
        Steps();
        EXPECT_THAT(body.Velocity(), IsNear(blast.Speed)) << blast.Force;
        DestroyNow(body.Owner());
    }
}

TEST_F(Bodies, MassAndFreezesChangeBetweenSteps) {
    Body& body = Thing({0, 0, 0});
    body.AngularDrag = 0;
    Steps(10);
    body.FrozenPosition.Y = true;
    body.Mass = 4;
    body.AddForce({8, 0, 0}, ForceMode::Impulse);
    Steps();
    // Read after the step in which the freeze takes hold; from here y must not change at all,
    // although the body was falling.
    const Vector3 held = PlaceOf(body);
    Steps(10);
    // The impulse of 8 meets the new mass: 8 / 4 = 2. The speed of the fall is gone too, not just
    // hidden by the freeze.
    EXPECT_THAT(body.Velocity(), IsNear({2, 0, 0}));
    EXPECT_EQ(PlaceOf(body).y, held.y);
    body.FrozenRotation = {.Y = true};
    body.AddTorque({1, 1, 0}, ForceMode::VelocityChange);
    body.FrozenPosition = {};
    Steps(10);
    EXPECT_LT(PlaceOf(body).y, held.y - 0.1f);
    EXPECT_THAT(body.AngularVelocity(), IsNear({1, 0, 0}));
}

TEST_F(Bodies, TurnAboutTheirCentreOfMassWhichMayBeMoved) {
    Physics::SetGravity({0, 0, 0});
    // Without a value the body turns about its collider's centre, (0, 0.25, 0) in local space. The
    // second case puts the pivot outside the collider.
    for (const auto& centre : {std::optional<Vector3>(), std::optional(Vector3(0, -1, 0))}) {
        Object& rod = At("Rod", {0, 0, 0}).SetLocalScale({1, 2, 1});
        rod.Add<BoxCollider>(Vector3(0.2f, 1, 0.2f), Vector3(0, 0.25f, 0));
        Body& body = rod.Add<Body>();
        body.AngularDrag = 0;
        Steps();
        body.CenterOfMass = centre;
        // The object is scaled by 2 along y, so the pivot is at twice its local height in the
        // world. It must stay put while the rod turns 2 * 0.4 = 0.8 radians.
        const Vector3 pivot = rod.PointToWorld(centre.value_or(Vector3(0, 0.25f, 0)));
        body.SetAngularVelocity({0, 0, 2});
        Steps(20);
        EXPECT_THAT(rod.PointToWorld(centre.value_or(Vector3(0, 0.25f, 0))), IsNear(pivot, 1e-3f));
        EXPECT_NEAR(rod.Euler().z, Degrees(0.8f), 0.1f);
        DestroyNow(rod);
    }
}

TEST_F(Bodies, WritingThePoseTeleportsAndKeepsTheVelocity) {
    Object& parent = NewObject("Parent");
    Body& body = Thing({0, 0, 0}).SetVelocity({0, 0, 1});
    body.UseGravity = false;
    body.Owner().SetParent(parent);
    for (int i = 0; i < 30; ++i) {
        Frames();
        body.Owner().Move({0.1f, 0, 0});
        parent.Move({0, 1, 0});
    }
    Frames();
    // 30 moves of 0.1 and 30 parent moves of 1 give x and y. Half a second or so of own motion
    // gives z, with a tolerance of about one step because frames and steps don't end together.
    EXPECT_THAT(PlaceOf(body), IsNear({3, 30, 0.5f}, 0.021f));
    EXPECT_THAT(body.Velocity(), IsNear({0, 0, 1}));
}

TEST_F(Bodies, ABodyBelowAnotherMovesOnItsOwn) {
    Floor();
    Body& child = Thing({5, 0.5f, 0});
    Body& parent = Thing({0, 3, 0}).SetVelocity({0, 0, 2}).SetAngularVelocity({0, 3, 0});
    child.Owner().SetParent(parent.Owner());
    Play(2);
    EXPECT_GT(PlaceOf(parent).z, 2);
    // The parent falls, slides and spins, but none of that may carry over to a child that has a
    // body of its own.
    EXPECT_THAT(PlaceOf(child), IsNear({5, 0.5f, 0}, 0.01f));
}

TEST_F(Bodies, KinematicOnesIgnoreForcesButShove) {
    Floor();
    Body& box = Thing({2, 0.5f, 0}, Form::Box);
    Body& pusher = Thing({0, 0.6f, 0}, Form::Box, "Pusher").SetKinematic(true).SetVelocity({0, 5, 0});
    pusher.AddForce({0, 9, 0}, ForceMode::Impulse);
    for (int i = 0; i < 120; ++i) {
        // After 120 frames the pusher is at x = 4.8 and its front face at 5.3, which puts the
        // centre of the shoved box at 5.8.
        pusher.Owner().Move({0.04f, 0, 0});
        Frames();
    }
    EXPECT_EQ(pusher.Velocity(), Vector3(0));
    EXPECT_THAT(PlaceOf(box), IsNear({5.8f, 0.5f, 0}, 0.15f));
    // One start of contact with each and no end, so the box neither hopped nor lost touch while
    // being shoved.
    EXPECT_THAT(WitnessOf(box).Contacts, ElementsAre("+Floor", "+Pusher"));
    pusher.SetKinematic(false);
    Steps();
    // Falling, so the upward impulse given while kinematic was dropped, not kept for later.
    EXPECT_LT(pusher.Velocity().y, 0);
}

TEST_F(Bodies, FrozenAxesHoldOnASlope) {
    Floor().Owner().SetEuler({20, 0, 20});
    Body& body = Thing({0, 3, 0}, Form::Box);
    body.FrozenPosition = {.X = true, .Z = true};
    body.FrozenRotation = kAllAxes;
    Play(3);
    EXPECT_THAT(PlaceOf(body), IsNear({0, 0.94f, 0}, 0.01f));
    // Compared exactly: a frozen axis must not move at all, rather than drift and be pulled back.
    EXPECT_EQ(PlaceOf(body).x, 0);
    EXPECT_EQ(body.Owner().Rotation(), kNoRotation);
}

TEST_F(Bodies, SurfacesAverageUnlessOneAsksOtherwise) {
    Floor();
    float x = 0;
    // The floor has the default friction of 0.6. A box of 0.2 averages with it to 0.4, and a rule
    // set on one surface alone decides for both.
    for (auto [surface, friction] : {std::pair{Surface{}, 0.6f},
                                     {{.Friction = 0.2f}, 0.4f},
                                     {{.Friction = 0.2f, .FrictionRule = Combine::Smaller}, 0.2f},
                                     {{.Friction = 0.2f, .FrictionRule = Combine::Larger}, 0.6f}}) {
        Body& box = Thing({x += 3, 0.5f, 0}, Form::Box).SetVelocity({0, 0, 8});
        box.Owner().Get<Collider>().Material = surface;
        Steps(50);
        // Over one second friction takes friction * 9.81 from the speed. Even at 0.6 that is 5.9
        // of the 8, so the box is still sliding when measured.
        EXPECT_NEAR(box.Velocity().z, 8 - friction * 9.81f, 0.15f);
    }
}

TEST_F(Bodies, ABounceKeepsItsShareOfTheHeight) {
    Floor();
    for (const float bounce : {1.f, 0.7f, 0.f}) {
        Body& ball = Thing({bounce * 10, 4.5f, 0});
        ball.Owner().Get<Collider>().Material = {.Bounce = bounce, .BounceRule = Combine::Larger};
        // A touch is logged when it starts and when it ends, so the nth one starts at entry 2n -
        // 1. A full bounce is measured after its sixth touch, where small gains or losses would
        // have added up.
        const std::size_t bounces = bounce == 1 ? 6 : 1;
        for (int i = 0; i < 1000 && WitnessOf(ball).Contacts.size() < 2 * bounces - 1; ++i) Frames();
        float top = 0;
        // One second covers the rise to the top: 4 units take about 0.9 seconds. The height goes
        // with the square of the bounce, so 0.7 gives 4 * 0.49 = 1.96.
        for (int i = 0; i < 60; ++i) {
            Frames();
            top = std::max(top, PlaceOf(ball).y - 0.5f);
        }
        EXPECT_NEAR(top, 4 * bounce * bounce, 0.2f) << "bounce " << bounce;
    }
}

TEST_F(Bodies, ABallRollsOverMeshSeamsWithoutHopping) {
    NewObject("Grid").SetLocalScale(2).Add<MeshCollider>(GridMesh(30), MeshForm::Concave);
    Body& ball = Thing({-25, 0.6f, -20.3f}).SetVelocity({12, 0, 7});
    // Rolling at nearly 14 with a radius of 0.5 needs about 28 radians per second. The usual cap
    // of 7 would make the ball skid.
    ball.MaxAngularSpeed = 100;
    Play(0.5f);
    const Vector3 rolling = ball.Velocity();
    for (int i = 0; i < 180; ++i) {
        Frames();
        ASSERT_NEAR(PlaceOf(ball).y, 0.5f, 0.005f) << "frame " << i;
    }
    EXPECT_GT(Length(ball.Velocity()), 0.7f * Length(rolling));
    EXPECT_THAT(WitnessOf(ball).Contacts, ElementsAre("+Grid"));
}

TEST_F(Bodies, ABallRattlesOnARimWithoutSinkingInOrGainingEnergy) {
    constexpr float kRim = 0.8f, kWire = 0.05f, kDrop = 3;
    Object& hoop = NewObject("Hoop");
    // Twelve straight capsules make the ring. Each spans 30 degrees, about 0.43 at this radius, so
    // a length of 0.55 overlaps its neighbours and leaves no gaps.
    for (int i = 0; i < 12; ++i) {
        Object& wire = hoop.AddChild("Rim").SetLocalEuler({0, i * 30, 0});
        wire.Add<CapsuleCollider>(kWire, 0.55f, kForward * kRim, Axis::X).Material.Bounce = 1;
    }
    // The ball's radius is 0.5, so all four starts clip the wire. The centre begins inside the
    // ring for the first two and outside it for the others, which decides where the ball falls.
    for (auto [x, goesIn] : {std::pair{0.3f, true}, {0.38f, true}, {0.95f, false}, {1.25f, false}}) {
        SCOPED_TRACE(x);
        Body& ball = Thing({x, kDrop, 0.03f});
        for (int i = 0; i < 600 && PlaceOf(ball).y > 0; ++i) {
            Frames();
            const Vector3 place = PlaceOf(ball);
            // Distance from the ball's centre to the circle through the wire's middle. Touching is
            // 0.55, and 0.03 of sinking in is allowed.
            ASSERT_GT(std::hypot(std::hypot(place.x, place.z) - kRim, place.y), 0.5f + kWire - 0.03f);
            // Height plus v² / 2g is the height the ball could still reach, and no bounce may
            // raise that above the drop.
            ASSERT_LE(place.y + Dot(ball.Velocity(), ball.Velocity()) / (2 * 9.81f), kDrop);
        }
        EXPECT_THAT(WitnessOf(ball).Contacts, testing::Contains("+Rim"));
        EXPECT_EQ(Length(PlaceOf(ball)) < kRim, goesIn);
        DestroyNow(ball.Owner());
    }
}

TEST_F(Bodies, AStackStandsSleepsAndFallsWhenItsBaseGoes) {
    Floor();
    std::vector<Ref<Body>> stack;
    // Gaps of 0.01 let the boxes settle onto each other. The top one should rest at 5.5, and at
    // 4.5 once the lowest is gone, which needs the sleeping boxes to wake when their support
    // vanishes.
    for (int i = 0; i < 6; ++i) stack.emplace_back(Thing({0, 0.5f + 1.01f * i, 0}, Form::Box));
    Play(5);
    EXPECT_THAT(PlaceOf(*stack.back()), IsNear({0, 5.5f, 0}, 0.08f));
    EXPECT_TRUE(stack.back()->IsSleeping());
    Destroy(stack.front()->Owner());
    Play(1);
    EXPECT_NEAR(PlaceOf(*stack.back()).y, 4.5f, 0.08f);
}

TEST_F(Bodies, ThatStartAsleepStayAsPutUntilTouchedOrPushed) {
    Floor();
    enum class Then { Nothing, HitByABall, PushedAtOnce, PushedLater };
    std::vector<std::pair<Then, Ref<Body>>> cases;
    float x = 0;
    for (const Then then : {Then::Nothing, Then::HitByABall, Then::PushedAtOnce, Then::PushedLater}) {
        // Hung in the air and tilted, so a box that wakes for any reason falls and ends with its
        // centre below 1.
        Body& box = Thing({x += 4, 3, 0}, Form::Box);
        box.Owner().SetLocalEuler({0, 0, 10});
        box.StartAsleep = true;
        if (then == Then::HitByABall) Thing({x, 4.5f, 0}, Form::Sphere, "Ball");
        if (then == Then::PushedAtOnce) box.AddForce({2, 0, 0}, ForceMode::Impulse);
        cases.emplace_back(then, box);
    }
    Body& standing = Thing({x += 4, 0.5f, 0}, Form::Box, "Standing");
    standing.StartAsleep = true;
    Steps(20);
    // The last box has slept through 20 steps by now, unlike the one pushed before the first step.
    cases.back().second->AddForce({2, 0, 0}, ForceMode::Impulse);
    for (int step = 0; step < 20; ++step) {
        // Walked along the floor by its pose, as a game steps a figure.
        standing.Owner().SetPosition(PlaceOf(standing) + Vector3(0, 0, 0.05f));
        Steps();
    }
    Play(2);
    for (const auto& [then, box] : cases) {
        const bool moved = PlaceOf(*box).y < 1;
        EXPECT_EQ(moved, then != Then::Nothing) << "case " << int(then);
    }
    EXPECT_TRUE(cases.front().second->IsSleeping());
    EXPECT_EQ(PlaceOf(*cases.front().second), Vector3(4, 3, 0));
    EXPECT_TRUE(standing.IsSleeping());
    EXPECT_THAT(PlaceOf(standing), IsNear({x, 0.5f, 1}));
    EXPECT_EQ(standing.Owner().Up(), kUp) << "exactly upright";
    EXPECT_THAT(WitnessOf(standing).Contacts, ElementsAre("+Floor"));
    // Two seconds of Play alone make 100 steps, so the count can pass 100 only if a sleeping body
    // is told of its contact at nearly each step.
    EXPECT_GT(WitnessOf(standing).Stays, 100) << "a sleeper still tells of what it stands on";
}

TEST_F(Bodies, ShapesFollowScaleDownToZero) {
    Floor();
    float x = 0;
    for (const Form form : kForms) {
        Body& body = Thing({x += 10, 2, 0}, form);
        // The shapes are 1 high at scale 1 and so rest at half the scale's size. Going from 0 to
        // -1 makes a shape grow while its centre is at floor level, and it has to be lifted out. A
        // negative scale counts by its size.
        for (const float scale : {2.f, 0.f, -1.f}) {
            body.Owner().SetLocalScale(scale);
            Play(2);
            EXPECT_NEAR(PlaceOf(body).y, std::abs(scale) / 2, 0.02f) << "form " << int(form) << ", scale " << scale;
        }
    }
}

TEST_F(Bodies, RollDownAMirroredRampTheMirroredWay) {
    for (const float mirror : {1.f, -1.f}) {
        Object& level = NewObject("Level").SetPosition({40 * mirror, 0, 0}).SetLocalScale({mirror, 1, 1});
        Object& ramp = level.AddChild("Ramp").SetLocalEuler({0, 0, -20});
        ramp.Add<BoxCollider>(Vector3(8, 0.2f, 2));
        EXPECT_THAT(ramp.Scale(), IsNear({mirror, 1, 1})) << "mirror " << mirror;
        // -20 degrees reads as 340. Mirroring along x reverses a turn about z, which makes it 20.
        EXPECT_NEAR(ramp.Euler().z, mirror > 0 ? 340 : 20, 0.01f) << "mirror " << mirror;
        Body& ball = Thing(level.PointToWorld({0, 1, 0}));
        Play(1);
        EXPECT_GT(mirror * (PlaceOf(ball).x - level.Position().x), 0.5f) << "mirror " << mirror;
    }
}

TEST_F(Bodies, AreDrawnMovingEvenlyFromFrameToFrame) {
    Body& body = Thing({0, 0, 0}).SetVelocity({6, 0, 0});
    body.UseGravity = false;
    Frames(3);
    for (int i = 0; i < 12; ++i) {
        const Vector3 before = body.DrawnPosition();
        Frames();
        // Steps of 0.02 seconds move the body 0.12 at a time, and some frames contain no step. An
        // even 0.1 a frame is possible only if the drawn position is blended between steps.
        EXPECT_THAT(body.DrawnPosition() - before, IsNear({0.1f, 0, 0}));
    }
}

TEST_F(Bodies, APileRepeatsExactlyFromRunToRun) {
    const auto play = [&] {
        Start();
        Floor();
        for (int i = 0; i < 40; ++i) Thing({i % 3 * 0.4f, 1 + i * 0.9f, i % 5 * 0.3f}, kForms[i % 4]);
        Play(4);
        std::vector<Vector3> places;
        for (const auto& body : FindAllInScene<Body>()) places.push_back(PlaceOf(*body));
        return places;
    };
    const auto first = play();
    // Compared without tolerance: the same bodies made in the same order must give the same bits,
    // so nothing left over from the first run may influence the second.
    EXPECT_EQ(play(), first);
    for (const Vector3& place : first) EXPECT_GT(place.y, 0.45f);
}

TEST_F(Bodies, AForceThatIsNotFiniteIsAFault) {
    Body& body = Thing({0, 0, 0});
    body.CallAfter("push", 0, [&] { body.AddForce({kInfinity, 0, 0}); });
    Frames(5);
    EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
    // The push must be refused before it is added, as a velocity that has become infinite or NaN
    // would not recover.
    EXPECT_TRUE(IsFinite(body.Velocity()));
}

}
}
