/*
 * Checks ropes, hinges, ragdoll joints and cloth by letting loads fall, swing or turn and
 * comparing where they end up with plain geometry. A joint sits on one object and names the other
 * side as ConnectedBody; the object holding it may be a bare anchor without a body. Several tests
 * change the length, anchor or activity of a joint between steps, since it has to follow such
 * changes at the next step. The cloth test at the end moves the vertices of a drawn mesh instead
 * of bodies.
 */
#include "engine/physics/joint.h"

#include "engine/physics/cloth.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/physics/physics_test.h"

namespace recess {
namespace {

using Joints = PhysicsTest;

// Puts the rope on the anchor, with the body as its hanging end. The rope is returned so that a
// test can change its length or ends later.
RopeJoint& Hang(Body& body, Object& anchor, float length) {
    auto& rope = anchor.Add<RopeJoint>();
    rope.ConnectedBody = body;
    rope.Length = length;
    return rope;
}

TEST_F(Joints, ARopeIsSlackUpToItsLengthAndKeepsASwingGoing) {
    Body& dropped = Thing({20, -1, 0});
    Hang(dropped, At("Hook", {20, 0, 0}), 4);
    Body& swung = Thing({4, -3, 0});
    Hang(swung, At("Hook", {0, 0, 0}), 5);
    Steps(25);
    // In half a second the load falls 1.2 of the 3 units it has before the rope goes taut, so it
    // must have the full speed of a free fall.
    EXPECT_NEAR(dropped.Velocity().y, -9.81f / 2, 1e-3f);
    Play(10);
    EXPECT_THAT(PlaceOf(dropped), IsNear({20, -4, 0}, 0.01f));
    // The swing starts taut at y = -3, since (4, -3) is 5 from the hook. Three seconds are enough
    // to include a turning point, and after more than ten seconds of swinging it must still reach
    // that height.
    float top = -5;
    for (int i = 0; i < 180; ++i) {
        Frames();
        top = std::max(top, PlaceOf(swung).y);
        ASSERT_NEAR(Length(PlaceOf(swung)), 5, 0.02f);
    }
    EXPECT_NEAR(top, -3, 0.1f);
}

TEST_F(Joints, ACutRopeFreesItsLoadAndPullsItsLooseEndBack) {
    Body& ball = Thing({0, -4, 0});
    RopeJoint& left = Hang(ball, At("Hook", {-3, 0, 0}), 5);
    RopeJoint& right = Hang(ball, At("Hook", {3, 0, 0}), 5);
    Play(2);
    EXPECT_THAT(PlaceOf(ball), IsNear({0, -4, 0}, 0.02f));
    // The end starts 2.5 from the hook while the rope becomes 2 long, so it is pulled in at once.
    // Its drag lets it come to rest straight below the hook within the time played.
    Body& looseEnd = At("End", {-1.5f, -2, 0}).Add<Body>();
    looseEnd.Drag = 2;
    left.ConnectedBody = looseEnd;
    left.Length = 2;
    Play(1);
    EXPECT_GT(PlaceOf(ball).x, 1.5f);
    right.SetEnabled(false);
    Play(6);
    EXPECT_LT(PlaceOf(ball).y, -50);
    EXPECT_THAT(PlaceOf(looseEnd), IsNear({-3, -2, 0}, 0.05f));
}

TEST_F(Joints, AHingeTurnsAboutItsAxisAsFarAsItsLimit) {
    // Gravity turns the two flaps opposite ways about the same axis, so the one at x = 2 stops at
    // the lower limit and the one at x = -2 at the upper.
    for (auto [x, roll] : {std::pair{2.f, -40.f}, {-2.f, 15.f}}) {
        // The push runs along the hinge axis; a hinge that let its body slide would show it in z.
        Body& flap = Thing({x, 0, 0}, Form::Box).SetVelocity({0, 0, 3});
        auto& hinge = flap.Owner().Add<HingeJoint>();
        // Given in the flap's own space, this puts the hinge at the world's origin for either
        // flap.
        hinge.Anchor = {-x, 0, 0};
        hinge.HingeAxis = kForward;
        hinge.Limits = Vector2(-40, 15);
        Play(3);
        EXPECT_THAT(PlaceOf(flap), IsNear(FromEuler(0, 0, roll) * Vector3(x, 0, 0), 0.06f));
    }
}

TEST_F(Joints, AFlungRagdollHoldsTogetherAndComesToRest) {
    Floor();
    Physics::SetGravity({0, -30, 0});
    Object& root = NewObject("Character");
    // Builds a limb hanging from its own origin, which is also the socket. Only limbs below
    // another limb get a joint, as the root has no body to hold on to.
    const auto limb = [&](Object& parent, Vector3 place, float length) -> Object& {
        Object& object = parent.AddChild("Limb").SetLocalPosition(place);
        object.Add<CapsuleCollider>(0.1f, length, Vector3(0, -length / 2, 0));
        object.Add<Body>().SetKinematic(true);
        if (&parent != &root) object.Add<RagdollJoint>().ConnectedBody = parent.Get<Body>();
        return object;
    };
    Object& trunk = limb(root, {0, 1.4f, 0}, 0.6f);
    for (const float side : {-1.f, 1.f}) {
        limb(trunk, {0.25f * side, 0, 0}, 0.5f);
        limb(limb(trunk, {0.12f * side, -0.6f, 0}, 0.4f), {0, -0.4f, 0}, 0.4f);
    }
    Steps(3);
    // Moved while the limbs are still kinematic, as an animated figure would be. The joints must
    // then hold the pose as it is at release.
    root.SetPosition({5, 0, 0}).SetEuler({0, 70, 0});
    std::vector<std::pair<Ref<Object>, Vector3>> sockets;
    for (const auto& joint : root.FindAllInChildren<Joint>())
        sockets.emplace_back(joint->Owner(), joint->Owner().LocalPosition());
    for (const auto& body : root.FindAllInChildren<Body>())
        body->SetKinematic(false).AddForce({8, 10, 0}, ForceMode::Impulse);
    for (int i = 0; i < 360; ++i) {
        Frames();
        // A limb's object is a child of the limb it is joined to, so its local position shows
        // directly how far the socket has come apart and its local up how far the joint has bent.
        for (const auto& [object, place] : sockets) {
            ASSERT_THAT(object->LocalPosition(), IsNear(place, 0.08f)) << "frame " << i;
            ASSERT_LT(Angle(object->LocalRotation() * kUp, kUp), 80) << "frame " << i;
        }
    }
    EXPECT_GT(trunk.Position().x, 10);
    EXPECT_THAT(trunk.Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    EXPECT_TRUE(trunk.Get<Body>().IsSleeping());
}

TEST_F(Joints, AMotorHingeTurnsItsLoadAtItsSpeed) {
    Physics::SetGravity({0, 0, 0});
    for (const float speed : {90.f, -45.f}) {
        SCOPED_TRACE(speed);
        // The hinge axis is given in the pivot's space. The quarter turn makes an axis wrongly
        // taken in world space show up.
        Object& pivot = At("Pivot", {speed, 0, 0}).SetEuler({0, 90, 0});
        Body& load = Thing({speed, -2, 0});
        auto& hinge = pivot.Add<HingeJoint>();
        hinge.ConnectedBody = load;
        hinge.HingeAxis = kRight;
        hinge.UseMotor = true;
        hinge.Motor = {.TargetVelocity = speed, .Force = 100};
        const Vector3 axis = pivot.Rotation() * kRight;
        // Time for the motor to bring the load up to speed, so that the following second turns it
        // by the full speed in degrees.
        Play(0.5f);
        const Vector3 arm = PlaceOf(load) - pivot.Position();
        const Quaternion turned = load.Owner().Rotation();
        Play(1);
        EXPECT_THAT(PlaceOf(load) - pivot.Position(), IsNear(AroundAxis(axis, speed) * arm, 0.05f));
        EXPECT_THAT(load.Owner().Forward(), IsNear(AroundAxis(axis, speed) * turned * kForward, 0.02f));
        EXPECT_THAT(load.AngularVelocity(), IsNear(axis * Radians(speed), 0.01f));
        // A steady turn must not be taken for rest, or the motor would stall.
        EXPECT_FALSE(load.IsSleeping());
    }
}

TEST_F(Joints, AFreeSpinningMotorDrivesButNeverBrakes) {
    Physics::SetGravity({0, 0, 0});
    // The load is set turning at 3 radians per second, above the motor's target of 90 degrees,
    // about 1.57. With free spin it keeps the 3; otherwise the motor slows it to its target.
    for (auto [freeSpin, kept] : {std::pair{true, 3.f}, {false, Radians(90)}}) {
        Object& pivot = At("Pivot", {freeSpin ? 10.f : -10.f, 0, 0});
        Body& load = Thing(pivot.Position() + kDown * 2.f);
        load.AngularDrag = 0;
        auto& hinge = pivot.Add<HingeJoint>();
        hinge.ConnectedBody = load;
        hinge.HingeAxis = kForward;
        hinge.UseMotor = true;
        hinge.Motor = {.TargetVelocity = 90, .Force = 100, .FreeSpin = freeSpin};
        Steps();
        // The two velocities belong together: 3 radians per second at an arm of 2 is a speed of 6,
        // so the hinge has nothing to correct.
        load.SetVelocity({6, 0, 0}).SetAngularVelocity({0, 0, 3});
        Play(1);
        EXPECT_NEAR(load.AngularVelocity().z, kept, 0.1f) << "free spin " << freeSpin;
    }
}

TEST_F(Joints, AHingeOnAnAnchorGoesWithItAndTakesHoldWhereTheAnchorIsNow) {
    Object& pivot = At("Pivot", {0, 0, 0});
    Body& load = Thing({0, -2, 0});
    pivot.Add<HingeJoint>().ConnectedBody = load;
    Play(1);
    EXPECT_THAT(PlaceOf(load), IsNear({0, -2, 0}, 0.01f));
    pivot.SetActive(false);
    Play(0.5f);
    EXPECT_LT(PlaceOf(load).y, -2.5f);
    pivot.SetActive(true);
    // Set after the anchor is active again, so the hinge must measure its arm at the next step.
    // The arm is now √2 long; one kept from before would be 2.
    pivot.SetPosition(PlaceOf(load) + Vector3(1, 1, 0));
    for (int i = 0; i < 120; ++i) {
        Frames();
        ASSERT_NEAR(Distance(PlaceOf(load), pivot.Position()), std::sqrt(2.f), 0.03f) << "frame " << i;
    }
}

TEST_F(Joints, ARopeTakesItsLengthAndEndsAsTheyAreAtEachStep) {
    Object& hook = At("Hook", {0, 10, 0}).SetActive(false);
    Body& load = Thing({0, 0, 0}, Form::Box);
    load.Drag = 3;
    auto& rope = Hang(load, hook, 20);
    Play(0.5f);
    EXPECT_LT(PlaceOf(load).y, -0.5f);
    hook.SetActive(true);
    hook.SetPosition({0, 2, 0});
    rope.Length = 3;
    Play(1);
    EXPECT_THAT(PlaceOf(load), IsNear({0, -1, 0}, 0.02f));
    hook.SetPosition({1, 2, 0});
    Play(3);
    EXPECT_THAT(PlaceOf(load), IsNear({1, -1, 0}, 0.02f));
    // The rope now holds the box by the middle of its top, half a unit above its centre. A length
    // of 2 from the hook at y = 2 puts that point at 0 and the centre at -0.5.
    rope.ConnectedAnchor = {0, 0.5f, 0};
    rope.Length = 2;
    Play(2);
    EXPECT_THAT(PlaceOf(load), IsNear({1, -0.5f, 0}, 0.02f));
    hook.SetActive(false);
    Play(0.5f);
    EXPECT_LT(PlaceOf(load).y, -1);
}

using Cloths = PhysicsTest;

TEST_F(Cloths, HangFromTheirPinsGiveWayToASphereAndLeaveTheSharedMeshAlone) {
    const auto curtain = std::make_shared<Mesh>(GridMesh(8));
    // Stands the flat grid up as a curtain 2 wide and 2 high, with its top edge at the object's
    // origin. Vertex 4 is then the middle of the bottom edge.
    for (auto& vertex : curtain->Vertices) vertex.Position = Vector3(vertex.Position.x, vertex.Position.z - 4, 0) / 4.f;
    // The first steps run at zero scale, where the cloth has no size. It must come out of that
    // intact when the scale becomes 1.
    Object& object = At("Curtain", {0, 5, 0}).SetLocalScale(0);
    auto& renderer = object.Add<MeshRenderer>(curtain, kWhite);
    Body& ball = Thing({0, 3.6f, -2}).SetVelocity({0, 0, 2});
    ball.UseGravity = false;
    object.Add<Cloth>().Spheres = {ball.Owner().Get<SphereCollider>()};
    // Looks the mesh up on each call, because the cloth draws a mesh of its own in place of the
    // shared one.
    const auto hem = [&] { return renderer.Shape->Vertices[4].Position; };
    Steps(2);
    object.SetLocalScale(1);
    Play(1.1f);
    EXPECT_GT(hem().z, 0.4f);
    EXPECT_THAT(renderer.Shape->Vertices.back().Position, IsNear({1, 0, 0}));
    EXPECT_THAT(curtain->Vertices[4].Position, IsNear({0, -2, 0}));
    // The cloth gives way to the ball but does not push back.
    EXPECT_THAT(ball.Velocity(), IsNear({0, 0, 2}));
    Play(6);
    // A jump far beyond the cloth's size must take it along; after three steps the hem hangs at
    // its rest place again instead of trailing 30 units behind.
    object.Move({0, 30, 0});
    Steps(3);
    EXPECT_THAT(hem(), IsNear({0, -2, 0}, 0.1f));
}

}
}
