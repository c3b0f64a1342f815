/*
 * Plays the fruit-queue game, in which swipes throw the front fruit of a row towards a blender
 * until a clock runs out. SetUp launches the game for each test and keeps its manager; SwipeUp
 * throws as a player would, while direct calls to ThrowFruit reach cases a swipe can't time
 * exactly. The first throw starts the clock, the end of the clock shows the end panel, and its
 * buttons bring back the title with a fresh row and blender.
 */
#include "games/fruit_tennis_sheep/blender/queue.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "framework/flow/level_manager.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"
#include "games/fruit_tennis_sheep/blender/thrown.h"
#include "tests/support/play_test.h"

namespace recess::blender {
namespace {

using testing::ElementsAre;

class FruitQueue : public PlayTest {
protected:
    void SetUp() override {
        Launch("fruit-queue");
        manager = GameManager_Grusk::Instance();
    }

    // Counts the fruits in flight, leaving out those that wait in the row or have come to rest.
    int Travelling() const {
        int count = 0;
        for (const auto& thrown : FindAllInScene<BehaviourFruit_Grusk>())
            if (thrown && thrown->Travelling()) ++count;
        return count;
    }

    void SwipeUp() { Drag({540, 700}, {540, 1200}, 0.1f); }

    Ref<GameManager_Grusk> manager;
};

TEST_F(FruitQueue, AStillRowKeepsTheClockStoppedAndAZeroThrowDoesNothing) {
    Play(2);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    manager->ThrowFruit(0);
    EXPECT_FALSE(manager->chronoPlay);
    // A throw of zero must not use up the first shot, which is what starts the clock.
    EXPECT_TRUE(manager->firstShoot);
}

TEST_F(FruitQueue, ASecondThrowBeforeTheRowMovesUpIsIgnored) {
    SwipeUp();
    EXPECT_TRUE(manager->chronoPlay);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
    // Called while `currentThrow` is still empty after the swipe, so there is no front fruit to
    // throw and one stays in flight.
    manager->ThrowFruit(1);
    EXPECT_EQ(Travelling(), 1);
    ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(manager->currentThrow); }, 1)) << "the row moves up";
    SwipeUp();
    EXPECT_EQ(Travelling(), 2) << "the new front flies after the first";
}

TEST_F(FruitQueue, TheClockEndsTheLevelAndTheTitleButtonsRefillTheRow) {
    SwipeUp();
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, manager->maxTimer + 1));
    Press("retry");
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    EXPECT_EQ(manager->currentTimer, 0);
    EXPECT_TRUE(manager->currentThrow);
    // The front fruit and the two behind it make a row of three.
    EXPECT_EQ(manager->nextObj.size(), 2u);
    Press("next");
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 2);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
}

TEST_F(FruitQueue, ThrownFruitsComeToRestInTheBlenderOrAreCaughtBelowIt) {
    for (int swipe = 0; swipe < 30; ++swipe) {
        if (swipe % 2 == 0)
            SwipeUp();
        else
            Drag({540, 1200}, {540, 700}, 0.1f);
        Play(0.3f);
    }
    Play(4);
    const float catcher = FindByName("OutOfBounds")->Position().y;
    const auto thrown = FindAllInScene<BehaviourFruit_Grusk>();
    EXPECT_LT(thrown.size(), 30u) << "what overflows the blender is caught";
    // The search finds the waiting row as well as the thrown fruits, so these checks hold for
    // both.
    for (const auto& fruit : thrown) {
        EXPECT_GT(fruit->Owner().Position().y, catcher);
        EXPECT_LT(Length(fruit->Owner().Get<Body>().Velocity()), 1) << "at rest";
    }
}

TEST_F(FruitQueue, TheEndPanelCountsTheFruitsThatWentInAndTheBarNamesTheLevelInPlay) {
    for (int swipe = 0; swipe < 3; ++swipe) {
        SwipeUp();
        Play(0.3f);
    }
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, manager->maxTimer + 1));
    EXPECT_THAT(VisibleTexts(), testing::Contains("3 fruit went in."));
    Press("retry");
    Play(1);
    // Three is the size of the row alone: one in front and two behind.
    EXPECT_EQ(FindAllInScene<BehaviourFruit_Grusk>().size(), 3u) << "the new blender is empty; only the row is left";
    Press("next");
    SwipeUp();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"2", "3"}));
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, manager->maxTimer + 1));
    // A count carried over from the first round would read 4 here.
    EXPECT_THAT(VisibleTexts(), testing::Contains("1 fruit went in.")) << "a new blender counts afresh";
}

TEST_F(FruitQueue, ANewRowAfterABombLetsTheSwipesThroughAgain) {
    SwipeUp();
    // Set by hand to the state a bomb leaves behind, with the clock already running so that the
    // end panel will come.
    ControllerManager_V2_Grusk::Instance->canDrag = false;
    const Ref<Object> blender = manager->lvlM->currentMixer;
    // The wait covers the whole clock, since the button only appears with the end panel.
    Press("retry", manager->maxTimer + 2);
    EXPECT_TRUE(ControllerManager_V2_Grusk::Instance->canDrag);
    EXPECT_NE(manager->lvlM->currentMixer, blender) << "a whole blender again";
    SwipeUp();
    EXPECT_TRUE(manager->chronoPlay);
}

}
}
