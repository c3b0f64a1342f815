/*
 * Plays the cannon-hop game, in which a ball is shot from cannon to cannon past breakable crates,
 * and checks the cannons' turning, the crates' fuses, the full climb and the camera shake. Most
 * tests use the real level through its managers' lists; the crate rules use a bare floor and
 * crates made by hand. Long climbs are left to the automatic player, in steps of a second with a
 * limit, until a wanted state is seen.
 */
#include "games/shooters/hop/cannon_hop.h"
#include "engine/core/scene.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/camera/camera_feedback.h"
#include "tests/support/play_test.h"

namespace recess::hop {
namespace {

using testing::Contains;

class CannonHop : public PlayTest {
protected:
    void SetUp() override { Launch("cannon-hop"); }

    // Goes through the manager at each call, since a reload replaces both the manager and its
    // list.
    static std::vector<Ref<Abrix_Cannon>>& Cannons() { return Abrix_CannonManager::Instance->spawnedCannons; }
    static std::vector<Ref<Abrix_Breakable>>& Boxes() { return Abrix_BreakableManager::Instance->BeakablesInLevel; }
};

TEST_F(CannonHop, TheFirstCannonTurnsHalfItsSwingAwayFromTheNextStraightAbove) {
    ASSERT_TRUE(Cannons()[0]->isRotating);
    Play(0.6f);
    // Minus 20 degrees, read in the range 0 to 360.
    EXPECT_NEAR(Cannons()[0]->Owner().LocalEuler().z, 360 - 20, 0.5f);
}

TEST_F(CannonHop, BoxesPrimedCloseTogetherExplodeTogetherAfterTheLast) {
    Abrix_Breakable& first = *Boxes()[0];
    Abrix_Breakable& second = *Boxes()[1];
    first.Prime();
    Play(0.3f);
    second.Prime();
    first.Prime();
    // Now 0.75 s since the first touch but 0.45 s since the last, and the next look comes at 0.55
    // s. The delay must therefore lie between those two and count from the last touch.
    Play(0.45f);
    EXPECT_TRUE(first.ModelGO->Owner().IsActive()) << "the second touch put the explosion off";
    Play(0.1f);
    EXPECT_FALSE(first.ModelGO->Owner().IsActive());
    EXPECT_FALSE(second.ModelGO->Owner().IsActive());
    EXPECT_TRUE(Abrix_BreakableManager::Instance->PrimedBreakables.empty());
}

/// A crate over a floor tagged "Ground", dropped from `height`.
Abrix_Breakable& Crate(float x, float height) {
    Object& crate = NewObject("Crate").SetPosition({x, height, 0});
    crate.Add<Body>();
    crate.Add<BoxCollider>(Vector3(0.9f));
    auto& box = crate.Add<Abrix_Breakable>();
    // The model is a child, so breaking can hide it while the crate itself stays active.
    box.ModelGO = crate.AddChild("Model").Add<MeshRenderer>();
    return box;
}

class CrateRules : public PlayTest {};

TEST_F(CrateRules, ACrateOnTheGroundInTheFirstHalfSecondOnlyMarksItselfAndALaterOneBreaks) {
    Launch([] { NewObject("Floor").SetTag("Ground").SetPosition({0, -0.5f, 0}).Add<BoxCollider>(Vector3(20, 1, 20)); });
    // The floor's top is at y 0 and the crate is 0.9 high, so from 0.46 it has 0.01 to fall and
    // lands at once. From a height of 3 it falls 2.55 units, about 0.7 s under a gravity near 9.8,
    // which is past the half second.
    const Abrix_Breakable& early = Crate(0, 0.46f);
    Play(1);
    EXPECT_TRUE(early.GroundCube);
    EXPECT_TRUE(early.ModelGO->Owner().IsActive());
    const Abrix_Breakable& late = Crate(3, 3);
    Play(1.5f);
    EXPECT_FALSE(late.GroundCube);
    EXPECT_FALSE(late.ModelGO->Owner().IsActive());
}

TEST_F(CannonHop, TheStartIslandsCratesStandAfterEveryReload) {
    for (int reload = 0; reload < 2; ++reload) {
        // Time passes before each reload, so crates would break here if their first half second
        // were counted from the launch instead of from the reload.
        Play(1);
        ReloadScene();
        Play(1.5f);
        for (const auto& box : Boxes())
            EXPECT_TRUE(box->ModelGO->Owner().IsActive())
                << "reload " << reload + 1 << ", crate at " << ToText(box->Owner().Position());
    }
}

TEST_F(CannonHop, AnAutomaticCannonThatIsAlsoATransitionFiresWithoutTurning) {
    Cannons()[2]->isTransition = true;
    for (int i = 0; i < 20 && !Cannons()[3]->playerEntered; ++i) Autoplay(Goal::Play, 1);
    // Tells a climb that ran out of its 20 steps from one that got there; without it the angle of
    // a cannon not yet used would pass.
    ASSERT_TRUE(Cannons()[3]->playerEntered);
    EXPECT_NEAR(Cannons()[2]->Owner().LocalEuler().x, 0, 0.01f);
}

TEST_F(CannonHop, ThePlayerHopsUpEveryCannonSplashesTheFinalBlockAndStartsAgain) {
    // A model scale of 0 marks the end of the climb. Looking once a second catches it before the
    // level starts again.
    for (int i = 0; i < 40 && Abrix_Player::Instance->playerModel->LocalScale().x != 0; ++i) Autoplay(Goal::Play, 1);
    EXPECT_THAT(VisibleTexts(), Contains("CANNON 7 / 7"));
    EXPECT_FALSE(Cannons().back()->nextCannon) << "the last cannon aims at none";
    EXPECT_EQ(Abrix_Player::Instance->playerModel->LocalScale(), Vector3(0));
    EXPECT_FALSE(Boxes()[1]->ModelGO->Owner().IsActive()) << "the crate on the last arc was hit";
    Play(3.5f);
    EXPECT_THAT(VisibleTexts(), Contains("CANNON 1 / 7"));
}

TEST_F(CannonHop, AShakeJoltsTheCameraWhereTheClimbHasTakenIt) {
    for (int i = 0; i < 20 && !Cannons()[3]->playerEntered; ++i) Autoplay(Goal::Play, 1);
    ASSERT_TRUE(Cannons()[3]->playerEntered);
    Play(1.5f);
    const Ref<Object> camera = FindByName("Main Camera");
    const float climbed = camera->Position().y;
    ASSERT_GT(climbed, 4) << "the camera rose with the ball";
    CameraFeedback::Instance->ScreenshakeHard();
    Frames(2);
    // The camera has climbed more than 4 units, so a shake around its starting place would miss by
    // far more than the 0.5 left for the jolt.
    EXPECT_NEAR(camera->Position().y, climbed, 0.5f) << "the shake pulled the camera back down to its start";
    Play(1);
    EXPECT_NEAR(camera->Position().y, climbed, 0.01f);
}

}
}
