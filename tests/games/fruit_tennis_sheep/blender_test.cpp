#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"
#include "games/fruit_tennis_sheep/blender/mixer.h"
#include "games/fruit_tennis_sheep/blender/thrown.h"
#include "tests/support/play_test.h"

namespace recess::blender {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class FruitBlender : public PlayTest {
protected:
    void Start(int level) {
        Store(LevelManager::Key_CurrentLevel, level);
        Launch("fruit-blender");
        manager = GameManager_V2_Grusk::Instance;
        levels = manager->lvlM;
        Tap({540, 900});
        ASSERT_TRUE(manager->startGame);
        // Only what a test puts in the air.
        manager->spawnFruit = false;
    }

    /// A thrown object of the wanted kind, held still at `at`.
    BehaviourFruit_Grusk& Hang(bool bomb, Vector3 at) {
        for (int attempt = 0; attempt < 200; ++attempt) {
            Object& thrown = Copy(*manager->template_Fruit, at, kNoRotation);
            thrown.Get<Body>().UseGravity = false;
            thrown.SetActive(true);
            Frames(1);
            auto& behaviour = thrown.Get<BehaviourFruit_Grusk>();
            if (behaviour.isBombe == bomb) return behaviour;
            DestroyNow(thrown);
        }
        ADD_FAILURE() << "no " << (bomb ? "bomb" : "fruit") << " was thrown";
        return *FindInScene<BehaviourFruit_Grusk>();
    }

    void TapAt(Vector3 world) { Tap(Vector2(Camera::Main()->WorldToScreen(world))); }

    Ref<GameManager_V2_Grusk> manager;
    Ref<LvlManager_Grusk> levels;
};

TEST_F(FruitBlender, ABombTappedOnItsModelFliesIntoTheBlenderAndEndsTheLevel) {
    Start(3);
    BehaviourFruit_Grusk& bomb = Hang(true, {0.5f, 2, 0});
    BehaviourFruit_Grusk& fruit = Hang(false, {-1.5f, 2, 0});
    TapAt(bomb.Owner().Position());
    EXPECT_TRUE(bomb.Travelling());
    EXPECT_THAT(VisibleTexts(), Contains("OUCH !"));
    TapAt(fruit.Owner().Position());
    Play(0.2f);
    EXPECT_TRUE(fruit.Owner().IsActive()) << "taps after a bomb are ignored";
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, 6));
    EXPECT_TRUE(levels->currentMixerScript->explose);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(FruitBlender, ATappedBombThatMissesTheBlenderStillBlowsItUp) {
    Start(3);
    BehaviourFruit_Grusk& bomb = Hang(true, {0.5f, 2, 0});
    // The blender is out of the bomb's way.
    levels->currentMixerScript->Owner().SetActive(false);
    TapAt(bomb.Owner().Position());
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, 10)) << "no soft lock";
    Tap();
    Play(0.5f);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN")) << "a tap plays the level again";
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 3);
}

TEST_F(FruitBlender, ABlastWhileTheLidGlidesOnLeavesTheLevelLost) {
    Start(3);
    levels->currentFruitNeed = 1;
    BehaviourFruit_Grusk& fruit = Hang(false, {0, 2, 0});
    TapAt(fruit.Owner().Position());
    BehaviourMixer_Grusk& mixer = *levels->currentMixerScript;
    ASSERT_TRUE(PlayUntil([&] { return mixer.couvercle && HasTweens(*mixer.couvercle); }, 6)) << "the lid glides";
    BehaviourFruit_Grusk& bomb = Hang(true, mixer.posTop->Position() + Vector3(3, 0, 0));
    mixer.Explode(bomb.Owner());
    Play(4);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER"));
    EXPECT_FALSE(mixer.smoothieFinish);
}

TEST_F(FruitBlender, OneTapThroughThreeFruitsIsACombo) {
    Start(1);
    for (const float z : {0.f, 0.6f, 1.2f}) Hang(false, {0, 2.5f, z});
    TapAt({0, 2.5f, 0});
    EXPECT_THAT(VisibleTexts(), Contains("Combo : 3"));
}

TEST_F(FruitBlender, ABombInFrontOfTwoFruitsSaysOuchAndMakesNoCombo) {
    Start(3);
    Hang(true, {0, 2.5f, 0});
    for (const float z : {0.6f, 1.2f}) Hang(false, {0, 2.5f, z});
    TapAt({0, 2.5f, 0});
    EXPECT_THAT(VisibleTexts(), Contains("OUCH !"));
    EXPECT_THAT(VisibleTexts(), Not(Contains(testing::StartsWith("Combo"))));
}

TEST_F(FruitBlender, TheFirstTapStartsTheLevelAndSlicesNothing) {
    Store(LevelManager::Key_CurrentLevel, 1);
    Launch("fruit-blender");
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    Tap({540, 900});
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
    EXPECT_TRUE(GameManager_V2_Grusk::Instance->listThrowObject.empty());
}

TEST_F(FruitBlender, AWonLevelNamesItselfAndATapStoresTheNext) {
    Store(LevelManager::Key_CurrentLevel, 4);
    Launch("fruit-blender");
    ASSERT_EQ(Autoplay(Goal::Win, 60), Outcome::Won);
    EXPECT_THAT(VisibleTexts(), Contains("Level 4\n complete !"));
    Tap();
    Play(0.5f);
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 5);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
}

TEST_F(FruitBlender, TheAutomaticPlayerWinsTenLevelsInARowAndLosesToABomb) {
    Store(LevelManager::Key_CurrentLevel, 1);
    Launch("fruit-blender");
    for (int level = 1; level <= 10; ++level) {
        ASSERT_EQ(Autoplay(Goal::Win, 90, 0.15f), Outcome::Won) << "level " << level;
        Play(0.5f);
        Tap();
        Play(0.5f);
    }
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 11);
    EXPECT_EQ(Autoplay(Goal::Lose, 90, 0.15f), Outcome::Lost);
}

}
}
