/*
 * Plays 3D scenes and checks when contacts and triggers begin, stay and end, and what each
 * receiver is told. A Witness on an object logs the touches, and its AtContact hook lets a test
 * look at a contact, or change the scene, from inside the callback. Steps is used where the number
 * of steps matters and Play where time does. Loops that reuse one scene put each case at its own x
 * or destroy its body, so that cases don't touch one another. TurningRope adds a kinematic rope
 * that is turned a little before every frame.
 */
#include "engine/tween/tween.h"
#include "tests/engine/physics/physics_test.h"

namespace recess {
namespace {

using Touches = PhysicsTest;

TEST_F(Touches, BeginAndEndOnceThroughLandingSlidingAndSleep) {
    Floor();
    float x = 0;
    for (const Form form : kForms) {
        SCOPED_TRACE(int(form));
        Body& body = Thing({x += 10, 3, 0}, form).SetVelocity({0, 0, 6});
        // The drag brings rolling forms to rest, so that they can fall asleep within the 8
        // seconds.
        body.AngularDrag = 5;
        Play(8);
        EXPECT_TRUE(body.IsSleeping());
        EXPECT_THAT(WitnessOf(body).Contacts, ElementsAre("+Floor"));
        // So many stays need the calls to go on while the body lies still, not just while it
        // slides.
        EXPECT_GT(WitnessOf(body).Stays, 300);
        // A lift of 0.1 clears the floor, and a single step must be enough to report the end, even
        // from sleep.
        body.Owner().Move({0, 0.1f, 0});
        Steps();
        EXPECT_THAT(WitnessOf(body).Contacts, ElementsAre("+Floor", "-Floor"));
        Play(1);
        EXPECT_THAT(WitnessOf(body).Contacts, ElementsAre("+Floor", "-Floor", "+Floor"));
    }
}

TEST_F(Touches, SurviveReparentingResizingAndTurningKinematic) {
    Floor();
    Block("Zone", {0, 1, 0}, {3, 3, 3}).SetTrigger();
    Body& body = Thing({0, 0.5f, 0});
    // Each change alters the body or its collider in place while it touches both floor and zone. A
    // kinematic body starts no contact with a static floor, but one that is already in touch gets
    // neither an end when it turns kinematic nor a second begin when it turns back.
    const std::function<void()> changes[] = {[&] {
                                                 body.Owner().SetParent(At("Parent", {1, 2, 3}));
                                             },
                                             [&] { body.SetKinematic(true); }, [&] { body.SetKinematic(false); },
                                             [&] { body.Owner().SetLocalScale(1.02f); }, [&] { body.Mass = 30; }};
    for (const auto& change : changes) {
        Steps(5);
        change();
    }
    Steps(5);
    EXPECT_THAT(WitnessOf(body).Contacts, ElementsAre("+Floor"));
    EXPECT_THAT(WitnessOf(body).Triggers, ElementsAre("+Zone"));
}

TEST_F(Touches, HaveNoEndWhenAColliderGoesAndBeginAgainWhenItReturns) {
    Collider& zone = Block("Zone", {0, 0, 0}, {3, 3, 3}).SetTrigger();
    Body& body = Thing({0, 0, 0}).SetKinematic(true);
    Steps(2);
    // Switching the collider off drops the touch without an end, so switching it on again gives a
    // second "+Zone" with no "-Zone" between. Destroying the zone is just as silent.
    zone.SetEnabled(false);
    Steps(2);
    zone.SetEnabled(true);
    Steps(2);
    Destroy(zone.Owner());
    Steps(3);
    EXPECT_THAT(WitnessOf(body).Triggers, ElementsAre("+Zone", "+Zone"));
}

TEST_F(Touches, HaveNoEndWhenEitherSideGoesInAnyWay) {
    // Three ways to go, each tried on both sides, make six cases set 10 apart along x.
    const std::function<void(Object&)> ways[] = {[](Object& side) { side.Get<Collider>().SetEnabled(false); },
                                                 [](Object& side) { side.SetActive(false); },
                                                 [](Object& side) { Destroy(side); }};
    float x = 0;
    for (const auto& go : ways) {
        for (const bool bodyGoes : {false, true}) {
            x += 10;
            Collider& ground = Block("Ground", {x, -0.5f, 0}, {3, 1, 3});
            Collider& zone = Block("Zone", {x, 0.5f, 0}, Vector3(2)).SetTrigger();
            Witness& atGround = ground.Owner().Add<Witness>();
            Witness& atZone = zone.Owner().Add<Witness>();
            Body& body = Thing({x, 0.5f, 0});
            Steps(3);
            if (bodyGoes) {
                go(body.Owner());
            } else {
                go(ground.Owner());
                go(zone.Owner());
            }
            Steps(3);
            // Only the side that stays is read, since the witness on the other may have been
            // destroyed with its object. It must hold the begin and no end.
            if (!bodyGoes) {
                EXPECT_THAT(WitnessOf(body).Contacts, ElementsAre("+Ground")) << x;
                EXPECT_THAT(WitnessOf(body).Triggers, ElementsAre("+Zone")) << x;
            } else {
                EXPECT_THAT(atGround.Contacts, ElementsAre("+Thing")) << x;
                EXPECT_THAT(atZone.Triggers, ElementsAre("+Thing")) << x;
            }
        }
    }
}

TEST_F(Touches, AWrittenOrTweenedPoseRaisesContactsAndTriggers) {
    Floor();
    Block("Zone", {10, 3, 0}, Vector3(2)).SetTrigger();
    Body& body = Thing({0, 3, 0});
    // Without gravity the body stays at the end of the tween, in the middle of the zone, until it
    // is placed elsewhere.
    body.UseGravity = false;
    TweenPosition(body.Owner(), {10, 3, 0}, 0.2f);
    Play(0.5f);
    EXPECT_THAT(WitnessOf(body).Triggers, ElementsAre("+Zone"));
    // At 0.45 the sphere of radius 0.5 dips 0.05 into the floor, so one step reports both the new
    // contact and the end of the zone.
    body.Owner().SetPosition({20, 0.45f, 0});
    Steps();
    EXPECT_THAT(WitnessOf(body).Triggers, ElementsAre("+Zone", "-Zone"));
    EXPECT_THAT(WitnessOf(body).Contacts, ElementsAre("+Floor"));
}

TEST_F(Touches, TriggersKeepStayingWithSleepersAndKinematicBodies) {
    Floor();
    Block("Zone", {0, 0.5f, 0}, {9, 2, 2}).SetTrigger().Owner().Add<Witness>();
    Body& sleeper = Thing({-2, 0.5f, 0});
    // Its lowest point is 0.5 above the floor, so the zone is all it touches.
    Body& kinematic = Thing({2, 1, 0}).SetKinematic(true);
    Play(3);
    ASSERT_TRUE(sleeper.IsSleeping());
    const int stays[] = {WitnessOf(sleeper).TriggerStays, WitnessOf(kinematic).TriggerStays};
    Steps(10);
    // The match is exact: one stay for each step, whether the body sleeps or is kinematic.
    EXPECT_EQ(WitnessOf(sleeper).TriggerStays, stays[0] + 10);
    EXPECT_EQ(WitnessOf(kinematic).TriggerStays, stays[1] + 10);
    EXPECT_THAT(WitnessOf(kinematic).Contacts, IsEmpty());
}

TEST_F(Touches, ContactsNameTheBodyTriggersAndRaysTheCollider) {
    const Witness& atZone = Block("Zone", {0, 0, 0}, Vector3(2)).SetTrigger().Owner().Add<Witness>();
    Witness& atWall = Block("Wall", {4, 0, 0}, Vector3(1)).Owner().Add<Witness>();
    Body& body = At("Body", {-3, 0, 0}).Add<Body>().SetVelocity({3, 0, 0});
    body.UseGravity = false;
    // The collider sits on a child while the body is on the parent, so the two names differ:
    // triggers log "Foot", whereas contact.Other is the object of the body.
    Object& foot = body.Owner().AddChild("Foot").SetLocalPosition({0.5f, 0, 0});
    foot.Add<SphereCollider>(0.5f);
    Ref<Object> toucher;
    atWall.AtContact = [&](const Contact& contact) {
        toucher = contact.Other;
        EXPECT_EQ(&contact.OtherCollider.Owner(), &foot);
    };
    Play(2.5f);
    EXPECT_THAT(atZone.Triggers, ElementsAre("+Foot", "-Foot"));
    EXPECT_EQ(toucher, &body.Owner());
    // The wall's near face is at 3.5, so the foot comes to rest around x 3, where this ray comes
    // down on it.
    const auto hit = Physics::CastRay({{3, 9, 0}, kDown}, kInfinity, kAllLayers, Triggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->Target->Owner(), &foot);
    EXPECT_EQ(hit->Target->AttachedBody(), &body);
}

TEST_F(Touches, AContactNeedsADynamicBodyAndATriggerAnyBody) {
    Physics::SetGravity({0, 0, 0});
    enum Kind { Static, Kinematic, Dynamic };
    struct Case {
        Kind A, B;
        bool ATrigger, BTrigger;
        std::size_t Contacts, Triggers;
    };
    float x = 0;
    // The last two numbers are the contacts and triggers that each side must log. Two triggers
    // still make one touch, as in {Static, Kinematic, true, true, 0, 1}, and a trigger between two
    // static boxes makes none.
    for (const Case c : {Case{Static, Static, true, false, 0, 0},
                         {Kinematic, Static, false, false, 0, 0},
                         {Kinematic, Kinematic, false, false, 0, 0},
                         {Kinematic, Dynamic, false, false, 1, 0},
                         {Static, Kinematic, true, false, 0, 1},
                         {Static, Kinematic, true, true, 0, 1},
                         {Dynamic, Static, true, false, 0, 1}}) {
        x += 10;
        const auto make = [&](Kind kind, bool trigger, float y) -> Witness& {
            Object& object = Block("Box", {x, y, 0}, Vector3(1)).SetTrigger(trigger).Owner();
            if (kind != Static) object.Add<Body>().SetKinematic(kind == Kinematic);
            return object.Add<Witness>();
        };
        // Boxes of size 1 set 0.99 apart overlap by 0.01. The count must still be 1 after three
        // steps, so a touch may neither end nor repeat.
        const Witness* sides[] = {&make(c.A, c.ATrigger, 0), &make(c.B, c.BTrigger, 0.99f)};
        Steps(3);
        for (const Witness* side : sides) {
            EXPECT_EQ(side->Contacts.size(), c.Contacts) << "at " << x;
            EXPECT_EQ(side->Triggers.size(), c.Triggers) << "at " << x;
        }
    }
}

TEST_F(Touches, ReachTheCollidersObjectAndTheBodysWithTheNormalTowardEach) {
    Collider& floor = Floor();
    // With the larger value taken, the floor's 0.5 decides whatever smaller bounce the foot has:
    // arriving at 10, the body leaves at 5.
    floor.Material = {.Bounce = 0.5f, .BounceRule = Combine::Larger};
    Body& body = At("Body", {0, 2, 0}).Add<Body>().SetVelocity({0, -10, 0});
    body.UseGravity = false;
    Collider& foot = body.Owner().AddChild("Foot").SetLocalPosition({0, -1, 0}).Add<SphereCollider>();
    Witness& atFoot = foot.Owner().Add<Witness>();
    // A disabled component is still told of touches; its list must match that of the enabled one
    // on the body.
    atFoot.SetEnabled(false);
    Witness& atBody = body.Owner().Add<Witness>();
    atBody.AtContact = [&](const Contact& contact) {
        EXPECT_EQ(&contact.OwnCollider, &foot);
        EXPECT_FALSE(contact.OtherBody);
        EXPECT_THAT(contact.Points[0].Normal, IsNear(kUp));
        EXPECT_THAT(contact.Points[0].Position, IsNear({0, 0, 0}, 0.01f));
        // This is the speed before the bounce, the other side's minus the body's own: 0 - (-10) =
        // 10. Velocity() already gives the 5 that follows the bounce.
        EXPECT_THAT(contact.RelativeVelocity, IsNear({0, 10, 0}));
        EXPECT_THAT(body.Velocity(), IsNear({0, 5, 0}));
        // A velocity set inside the callback must last: the step may not overwrite it, and 20 is
        // still there at the end.
        body.SetVelocity({0, 20, 0});
    };
    Witness& atFloor = floor.Owner().Add<Witness>();
    atFloor.AtContact = [&](const Contact& contact) {
        // The floor's side sees the same touch turned round, with the normal down, toward the
        // floor. Other is the body's object, although the collider that touched is the foot.
        EXPECT_EQ(contact.Other.Name(), "Body");
        EXPECT_THAT(contact.Points[0].Normal, IsNear(kDown));
    };
    Play(0.5f);
    EXPECT_THAT(atFoot.Contacts, ElementsAre("+Floor", "-Floor"));
    EXPECT_THAT(atBody.Contacts, ElementsAre("+Floor", "-Floor"));
    EXPECT_THAT(atFloor.Contacts, ElementsAre("+Foot", "-Foot"));
    EXPECT_THAT(body.Velocity(), IsNear({0, 20, 0}));
}

TEST_F(Touches, AReceiverMayDestroyEitherSide) {
    Floor().Owner().Add<Witness>().AtContact = [](const Contact& contact) {
        // The receiver's own collider must still be usable after the other object is gone. The
        // floor is then destroyed before second is handled, so second is not destroyed by the
        // callback and falls through the empty place.
        DestroyNow(contact.Other);
        DestroyNow(contact.OwnCollider.Owner());
    };
    const Ref first = Thing({0, 0.5f, 0}), second = Thing({3, 0.5f, 0});
    Play(0.5f);
    EXPECT_FALSE(first);
    EXPECT_LT(PlaceOf(*second).y, 0);
}

TEST_F(Touches, LayersAndIgnoredPairsLetEvenSleepersThrough) {
    Collider& floor = Floor();
    Body& ghost = Thing({0, 0.5f, 0});
    Body& ignored = Thing({3, 0.5f, 0});
    Body& plain = Thing({6, 0.5f, 0});
    // The bodies settle first, so the changes below have to wake them. One second of free fall is
    // about 4.9, which takes them from 0.5 to below -3.
    Play(1);
    Physics::SetLayersCollide(Layer::Named("Ghost"), kDefaultLayer, false);
    ghost.Owner().SetLayer(Layer::Named("Ghost"));
    Physics::IgnorePair(ignored.Owner().Get<Collider>(), floor);
    Play(1);
    EXPECT_LT(PlaceOf(ghost).y, -3);
    EXPECT_LT(PlaceOf(ignored).y, -3);
    EXPECT_GT(PlaceOf(plain).y, 0);
}

TEST_F(Touches, BeginWhenTheirLayersAreLetMeetAgainThoughNothingMoves) {
    Physics::SetGravity({0, 0, 0});
    const Layer ghosts = Layer::Named("Ghost");
    // The pair is barred before the boxes exist, and the kinematic one lies inside the zone
    // throughout. Allowing the layers again has to bring up the touch by itself, as no movement
    // prompts a new look.
    Physics::SetLayersCollide(ghosts, kDefaultLayer, false);
    Block("Zone", {0, 0, 0}, Vector3(2)).SetTrigger();
    Object& ghost = Block("Ghost", {0, 0.5f, 0}, Vector3(1)).Owner().SetLayer(ghosts);
    ghost.Add<Body>().SetKinematic(true);
    const Witness& witness = ghost.Add<Witness>();
    Steps(3);
    EXPECT_THAT(witness.Triggers, IsEmpty());
    Physics::SetLayersCollide(ghosts, kDefaultLayer, true);
    Steps(3);
    EXPECT_THAT(witness.Triggers, ElementsAre("+Zone"));
}

TEST_F(Touches, FastBodiesNeitherTunnelNorSkipAThinTrigger) {
    Physics::SetGravity({0, 0, 0});
    Block("Sheet", {0, 20, 0}, {100, 0.01f, 100}).SetTrigger();
    Block("Wall", {-25, 0, 0}, {48, 0.02f, 100});
    // The grid of 4 scaled by 12 covers x from 1 to 49 and the box wall -49 to -1, so shots at 20
    // meet the mesh and shots at -20 the box.
    At("Wall", {25, 0, 0}).SetLocalScale(12).Add<MeshCollider>(GridMesh(4), MeshForm::Concave);
    for (int i = 0; i < 80; ++i) {
        // Speeds rise evenly from 30 at shot 0 to 400 at shot 79. The side changes every four
        // shots while the form changes with each, so every form meets both walls. The uneven start
        // height varies where a step ends relative to the sheet and the wall.
        const float speed = 30 + 370 * i / 79.f;
        Body& body = Thing({i / 4 % 2 ? 20 : -20, 25 + i * 0.137f, 3}, kForms[i % 4]).SetVelocity({0, -speed, 0});
        body.Owner().SetLocalScale(0.3f);
        // This covers 40 units at any speed, more than the highest start, 25 + 79 * 0.137 = 35.8.
        Play(40 / speed);
        Steps(3);
        ASSERT_GT(PlaceOf(body).y, 0) << "shot " << i;
        ASSERT_THAT(WitnessOf(body).Contacts, testing::Contains("+Wall")) << "shot " << i;
        ASSERT_THAT(WitnessOf(body).Triggers, ElementsAre("+Sheet", "-Sheet")) << "shot " << i;
        DestroyNow(body.Owner());
    }
}

TEST_F(Touches, FastBodiesMeetHeadOn) {
    Physics::SetGravity({0, 0, 0});
    // The surfaces start 42 apart and close at 800, so they meet after 0.0525 seconds. A distance
    // of 1, two radii, means that they neither passed through each other nor sprang apart.
    Body& left = Thing({-21, 0, 0}).SetVelocity({400, 0, 0});
    Body& right = Thing({22, 0, 0}).SetVelocity({-400, 0, 0});
    Steps(8);
    EXPECT_NEAR(PlaceOf(right).x - PlaceOf(left).x, 1, 0.05f);
}

TEST_F(Touches, ATriggerCarriedWithWhatItTouchesStaysInTouchUntilItMovesOff) {
    Physics::SetGravity({0, 0, 0});
    Object& storey = At("Storey", {0, 0, 0});
    Block("Rim", {0, 0, 0}, Vector3(1)).Owner().SetParent(storey);
    // Star and rim overlap by 0.1. The rim has no body of its own and moves through its parent, as
    // does the star, so their relative place stays the same while both change position in the
    // world.
    Object& star = Block("Star", {0, 0.9f, 0}, Vector3(1)).SetTrigger().Owner();
    star.SetParent(storey).Add<Body>().SetKinematic(true);
    const Witness& witness = star.Add<Witness>();
    Steps(2);
    ASSERT_THAT(witness.Triggers, ElementsAre("+Rim"));

    for (int step = 0; step < 20; ++step) {
        storey.Move({0.05f, -0.1f, 0});
        Steps();
    }
    EXPECT_THAT(witness.Triggers, ElementsAre("+Rim")) << "carried along, it neither ends nor begins again";
    // The storey still moves while the star rises off the rim.
    for (int step = 0; step < 10; ++step) {
        storey.Move({0.05f, -0.1f, 0});
        // Each step lifts the star 0.1 against the rim, which uses up the overlap at once; after
        // ten steps it is clear by 0.9.
        star.SetLocalPosition(star.LocalPosition() + Vector3(0, 0.1f, 0));
        Steps();
    }
    EXPECT_THAT(witness.Triggers, ElementsAre("+Rim", "-Rim"));
}

TEST_F(Touches, AKinematicLeapCrossesNothing) {
    Block("Sheet", {0, 0, 2}, {9, 9, 0.1f}).SetTrigger();
    Body& body = Thing({0, 0, 0}).SetKinematic(true);
    Steps(2);
    // A single jump of 5 counts as being put there, so the sheet at z 2 is not reported.
    // TurningRope expects the opposite of a kinematic body turned bit by bit.
    body.Owner().SetPosition({0, 0, 5});
    Steps(2);
    EXPECT_THAT(WitnessOf(body).Triggers, IsEmpty());
}

/// A skipping rope: a kinematic arc of capsules that turns about z, and a jumper who can only move up and down.
class TurningRope : public PhysicsTest {
protected:
    void SetUp() override {
        Start();
        Floor();
        Physics::SetGravity({0, -40, 0});
        // Turned by 180, the rope starts at the top of its circle, half a lap away from the
        // jumper. At the bottom its middle piece is centred at 2.1 - 2 = 0.1 and, with radius
        // 0.05, clears the floor by 0.05.
        m_Pivot = At("Pivot", {0, 2.1f, 0}).SetEuler({0, 0, 180});
        m_Pivot->Add<Body>().SetKinematic(true);
        m_Pivot->Add<Witness>();
        for (const float z : {-2.f, 0.f, 2.f}) {
            // The three capsules are 2 long and set 2 apart along z, so they span -3 to 3. The
            // outer two hang 0.5 higher, and the middle one is the piece that sweeps over the
            // jumper and the marker.
            m_Pivot->AddChild("Rope")
                .SetLocalPosition({0, z == 0 ? -2 : -1.5f, z})
                .Add<CapsuleCollider>(0.05f, 2.f, Vector3(0), Axis::Z);
        }
    }

    static Body& Jumper() {
        Object& object = NewObject("Jumper");
        // The centre at 0.75 puts the feet at the object's origin, so PlaceOf gives the height of
        // the feet.
        object.Add<CapsuleCollider>(0.25f, 1.5f, Vector3(0, 0.75f, 0));
        object.Add<Witness>();
        Body& body = object.Add<Body>();
        body.FrozenPosition = {.X = true, .Z = true};
        body.FrozenRotation = kAllAxes;
        return body;
    }

    void Turn(float laps, float degreesASecond, const std::function<void()>& eachFrame) {
        // The sign gives the direction alone; the frame count uses the size. Rounding leaves the
        // rope within half a frame's turn of the wanted angle.
        for (int i = 0; i < RoundToInt(laps * 360 / std::abs(degreesASecond) / Time::kFrame); ++i) {
            m_Pivot->Turn({0, 0, degreesASecond * Time::kFrame});
            Frames();
            // Called after the frame, so it sees the result of the turn. A failed ASSERT inside it
            // leaves just the callback, and the turning goes on.
            eachFrame();
        }
    }

    Ref<Object> m_Pivot;
};

TEST_F(TurningRope, MeetsAThinTriggerAndAStandingJumperOnceALapWithoutMovingHim) {
    // The marker lies where the rope passes at three quarters of a forward lap, moving straight
    // through its 0.01 of height.
    Witness& marker = Block("Marker", {2, 2.1f, 0}, {0.4f, 0.01f, 0.4f}).SetTrigger().Owner().Add<Witness>();
    Body& jumper = Jumper();
    for (const float speed : {40.f, 180.f, -333.f, 450.f, 800.f}) {
        SCOPED_TRACE(speed);
        Steps(2);
        marker.Triggers.clear();
        WitnessOf(jumper).Contacts.clear();
        // Four laps give four begins and four ends, hence 8 entries in each list. The rope pushes
        // the jumper sideways, where he is frozen, so he must stay within 0.03 of his place.
        Turn(4, speed, [&] { ASSERT_THAT(PlaceOf(jumper), IsNear({0, 0, 0}, 0.03f)); });
        EXPECT_EQ(std::ranges::count(marker.Triggers, "+Rope"), 4);
        EXPECT_EQ(marker.Triggers.size(), 8u);
        EXPECT_EQ(std::ranges::count(WitnessOf(jumper).Contacts, "+Rope"), 4);
        EXPECT_EQ(WitnessOf(jumper).Contacts.size(), 8u);
    }
}

TEST_F(TurningRope, PassesUnderAJumpThatLandsOnceAndWithoutSinking) {
    Body& jumper = Jumper();
    // The rope is under the jumper at half a lap. Jumping at 0.3 leaves 72 degrees, or 0.16
    // seconds, to get off the ground.
    Turn(0.3f, 450, [] {});
    jumper.AddForce(kUp * 8.f, ForceMode::Impulse);
    Turn(0.7f, 450, [&] { ASSERT_GT(PlaceOf(jumper).y, -0.01f); });
    EXPECT_THAT(WitnessOf(jumper).Contacts, ElementsAre("+Floor", "-Floor", "+Floor"));
}

TEST_F(TurningRope, KicksAFreeBallAtItsOwnSpeed) {
    Body& ball = Thing({0, 0.1f, 0});
    ball.Owner().SetLocalScale(0.2f);
    // The ball's centre and the rope's lowest point are both at height 0.1, so the hit is level.
    // The turn stops about 22 degrees past the bottom; at radius 2 the rope moves at 7.85 * 2 =
    // 15.7.
    Turn(0.56f, 450, [] {});
    EXPECT_NEAR(ball.Velocity().x, Radians(450) * 2, 3);
}

}
}
