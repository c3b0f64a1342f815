/*
 * Hangs a physics ball on cables and checks how they hold, how they are cut and what the ball does
 * once free. SetUp builds the scene anew, with the ball at the origin and the camera facing it;
 * Hang adds cables, and cuts come either from CableCutter directly or from a simulated finger. A
 * cut shows in two ways: the joint's connected body is no longer the ball, and the cable's
 * Cuttable turns false.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "framework/input/finger_tracker.h"
#include "games/shared/cables/basket_ball_passive.h"
#include "games/shared/cables/cable_cutter.h"
#include "games/shared/cables/cable_rig.h"
#include "games/shared/lemra_control_zone.h"
#include "kit/stage.h"
#include "kit/widgets/interface.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::ElementsAre;

// Used both for the camera and for the finger's depth, so that swipes land on the plane z = 0
// where the ball and cables are. Change them together.
constexpr float kCameraDistance = 20;

/// A ball at the origin, in front of a swipe zone.
class Cables : public PlayTest {
protected:
    void SetUp() override {
        Launch([this] {
            kit::Stage(kit::Mood::Day, kBack * kCameraDistance, Vector3(0));
            NewObject("Finger").Add<FingerTracker>();
            NewObject("Cutter").Add<CableCutter>();
            kit::TouchSurface(kit::Interface()).Add<LemraControlZone>().FingerTrackerZDistance = kCameraDistance;
            m_Ball = NewObject("Ball").Add<Body>();
            m_Ball->Owner().Add<BasketBallPassive>();
        });
    }

    CableJoint& Hang(Vector3 anchor) {
        CableJoint& cable = AddCable(NewObject("Cable").SetPosition(anchor), *m_Ball, kWhite, 0.1f);
        Frames();
        return cable;
    }
    // Projects a point of the plane z = 0, so cases can give finger positions in world units.
    static Vector2 Pixel(float x, float y) { return Camera::Main()->WorldToScreen({x, y, 0}); }
    void MoveFinger(float x, float y) {
        m_Hand.MoveTo(Pixel(x, y));
        Frames();
    }

    Ref<Body> m_Ball;
};

TEST_F(Cables, ACutFreesTheBallAndLeavesAShorterStubAndSparks) {
    CableJoint& cable = Hang({0, 4, 0});
    Play(1);
    // The cable took its length from the distance of 4 to the ball, so the ball neither drops nor
    // rises.
    EXPECT_THAT(m_Ball->Owner().Position(), IsNear(Vector3(0), 0.05f));
    EXPECT_THAT(BasketBallPassive::Instance->ConnectedCables, ElementsAre(Ref(cable)));

    // The piece passes x = 0 at z = 2 while the cable hangs at z = 0, so depth must not matter.
    // The second, identical cut must do nothing: one haptic event and 60 particles in all.
    for (int i = 0; i < 2; ++i) CableCutter::Instance->TryCutAll({-1, 2.9f, 7}, {1, 2.9f, -3});
    EXPECT_THAT(BasketBallPassive::Instance->ConnectedCables, testing::IsEmpty());
    // The cut at y = 2.9 is 1.1 below the anchor, and the stub keeps 0.8 of that: 0.88. Its loose
    // end thus hangs at 4 - 0.88 = 3.12.
    EXPECT_NEAR(cable.Joint->Length, 0.88f, 0.01f);
    EXPECT_EQ(cable.cutParticles->ParticleCount(), 60);
    EXPECT_THAT(EventNames("haptic"), testing::SizeIs(1));

    Play(2);
    EXPECT_LT(m_Ball->Owner().Position().y, -10);
    const Ref<Body> looseEnd = cable.Joint->ConnectedBody;
    EXPECT_THAT(looseEnd->Owner().Position(), IsNear({0, 3.12f, 0}, 0.05f));
    // The loose end belongs to the cable: destroying the cable must clear this reference too.
    DestroyNow(cable.Owner());
    EXPECT_FALSE(looseEnd);
}

TEST_F(Cables, APieceCutsEveryCuttableCableThatItReaches) {
    const std::array<Ref<CableJoint>, 4> cables{Hang({-3, 4, 0}), Hang({-1, 4, 0}), Hang({1, 4, 0}), Hang({3, 4, 0})};
    const auto cut = [&](int i) { return cables[i]->Joint->ConnectedBody != m_Ball; };
    cables[1]->Cuttable = false;

    // At y = 2 the cables are halfway to the ball, near x = -1.5, -0.5, 0.5 and 1.5. The piece
    // ends at x = 1, so it misses the fourth, and the second is spared by its flag.
    CableCutter::Instance->TryCutAll({-3, 2, 0}, {1, 2, 0});
    EXPECT_THAT((std::array{cut(0), cut(1), cut(2), cut(3)}), ElementsAre(true, false, true, false));
    CableCutter::Instance->CutEveryCableInlevel();
    // Cutting everything still respects Cuttable: the fourth cable goes and the second holds.
    EXPECT_THAT((std::array{cut(1), cut(3)}), ElementsAre(false, true));
}

TEST_F(Cables, AFixedLengthHoldsWhateverTheDistance) {
    // The ball starts 2 below the anchor but comes to rest at y = -3, so the cable has its preset
    // length of 5, not the starting distance.
    AddCable(NewObject("Cable").SetPosition({0, 2, 0}), *m_Ball, kWhite, 0.1f).AutoCableLength = false;
    Play(2);
    EXPECT_THAT(m_Ball->Owner().Position(), IsNear({0, -3, 0}, 0.1f));
}

TEST_F(Cables, ASwipeCutsFromItsPressOn) {
    CableJoint& cable = Hang({0, 4, 0});
    // The press lies left of the cable at x = 0 and cuts nothing by itself. The move to x = 1 must
    // count from this point, or the crossing would be missed.
    m_Hand.Down(Pixel(-1, 2));
    Frames(3);
    EXPECT_TRUE(cable.Cuttable);
    MoveFinger(1, 2);
    EXPECT_FALSE(cable.Cuttable);
}

TEST_F(Cables, ARestingFingerCutsACableThatSwingsIntoItsPathUntilItIsLifted) {
    // The lifted case runs first, so the second pass starts with the finger up. SetUp is called
    // again to give each pass a fresh ball and cable.
    for (const bool lifted : {true, false}) {
        SetUp();
        // Starts the ball to the left, so the cable is clear of the finger's path from x = 1.5 to
        // 0.5 and reaches it only by swinging.
        m_Ball->Owner().SetPosition({-4, 3, 0});
        CableJoint& cable = Hang({0, 4, 0});
        m_Hand.Down(Pixel(1.5f, 2));
        Frames();
        MoveFinger(0.5f, 2);
        if (lifted) m_Hand.Up();
        Frames(5);
        EXPECT_TRUE(cable.Cuttable);
        Play(2);
        EXPECT_EQ(cable.Cuttable, lifted);
    }
}

TEST_F(Cables, TheZoneSteersAPlayer) {
    // Records what the zone sends, in place of a real player.
    struct Steered : Component, SteeredPlayer {
        void SetMovement(bool state) override { Moving = state; }
        void SetDirection(Vector2 drag) override { Drag = drag; }
        bool Moving = false;
        Vector2 Drag{0};
    };
    Steered& player = NewObject("Player").Add<Steered>();
    SteeredPlayer::Instance = player;
    m_Hand.Down({500, 500});
    Perform(m_Hand.Slide({500, 700}, 0.1f));
    EXPECT_TRUE(player.Moving);
    // The slide runs 200 pixels towards larger y, yet the drag arrives with a negative y.
    EXPECT_LT(player.Drag.y, -100);
}

TEST_F(Cables, TheBallSpinsOnlyWhenItsLastCableGoes) {
    BasketBallPassive& ball = *BasketBallPassive::Instance;
    CableJoint &first = Hang({0, 4, 0}), &second = Hang({0, 5, 0});
    // Repeats connections that may already exist. A cable must count once, so that a single
    // Disconnect for each is enough to free the ball.
    for (CableJoint* cable : {&first, &first, &second}) ball.Connect(*cable);
    // The spin is checked against this sideways speed: none while the second cable holds, and a
    // positive turn about z once it goes.
    m_Ball->SetVelocity({2, 0, 0});
    ball.Disconnect(first);
    Frames(2);
    EXPECT_NEAR(m_Ball->AngularVelocity().z, 0, 0.01f);
    ball.Disconnect(second);
    Frames(2);
    EXPECT_GT(m_Ball->AngularVelocity().z, 1);
}

}
}
