#include "games/shooters/hop/cannon_hop.h"
#include "engine/core/scene.h"
#include "framework/camera/camera_feedback.h"
#include "tests/support/play_test.h"

namespace recess::hop {
namespace {

using testing::Contains;

class CannonHop : public PlayTest {
protected:
    void SetUp() override { Launch("cannon-hop"); }

    static std::vector<Ref<Abrix_Cannon>>& Cannons() { return Abrix_CannonManager::Instance->spawnedCannons; }
    static std::vector<Ref<Abrix_Breakable>>& Boxes() { return Abrix_BreakableManager::Instance->BeakablesInLevel; }
};

TEST_F(CannonHop, TheFirstCannonTurnsHalfItsSwingAwayFromTheNextStraightAbove) {
    ASSERT_TRUE(Cannons()[0]->isRotating);
    Play(0.6f);
    EXPECT_NEAR(Cannons()[0]->Owner().LocalEuler().z, 360 - 20, 0.5f);
}

TEST_F(CannonHop, BoxesPrimedCloseTogetherExplodeTogetherAfterTheLast) {
    Abrix_Breakable& first = *Boxes()[0];
    Abrix_Breakable& second = *Boxes()[1];
    first.Prime();
    Play(0.3f);
    second.Prime();
    first.Prime();
    Play(0.45f);
    EXPECT_TRUE(first.ModelGO->Owner().IsActive()) << "the second touch put the explosion off";
    Play(0.1f);
    EXPECT_FALSE(first.ModelGO->Owner().IsActive());
    EXPECT_FALSE(second.ModelGO->Owner().IsActive());
    EXPECT_TRUE(Abrix_BreakableManager::Instance->PrimedBreakables.empty());
}

TEST_F(CannonHop, BoxesThatStartOnTheGroundOnlyMarkThemselves) {
    Play(1);
    int grounded = 0;
    for (const auto& box : Boxes()) {
        if (!box->GroundCube) continue;
        ++grounded;
        EXPECT_TRUE(box->ModelGO->Owner().IsActive());
    }
    EXPECT_EQ(grounded, 3);
}

TEST_F(CannonHop, AnAutomaticCannonThatIsAlsoATransitionFiresWithoutTurning) {
    Cannons()[2]->isTransition = true;
    for (int i = 0; i < 20 && !Cannons()[3]->playerEntered; ++i) Autoplay(Goal::Play, 1);
    ASSERT_TRUE(Cannons()[3]->playerEntered);
    EXPECT_NEAR(Cannons()[2]->Owner().LocalEuler().x, 0, 0.01f);
}

TEST_F(CannonHop, ThePlayerHopsUpEveryCannonSplashesTheFinalBlockAndStartsAgain) {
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
    EXPECT_NEAR(camera->Position().y, climbed, 0.5f) << "the shake pulled the camera back down to its start";
    Play(1);
    EXPECT_NEAR(camera->Position().y, climbed, 0.01f);
}

}
}
