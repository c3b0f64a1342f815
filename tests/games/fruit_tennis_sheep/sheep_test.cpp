#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "games/fruit_tennis_sheep/sheep/fences.h"
#include "games/fruit_tennis_sheep/sheep/levels.h"
#include "games/fruit_tennis_sheep/sheep/panels.h"
#include "games/fruit_tennis_sheep/sheep/sheep_game.h"
#include "tests/support/play_test.h"

namespace recess::sheep {
namespace {

using testing::ElementsAre;

class SheepHerding : public PlayTest {
protected:
    void Start(int level) {
        Store(LevelManager::Key_CurrentLevel, level);
        Launch("sheep-herding");
        manager = GameManager_Hinto::Instance();
        levels = manager->lvlManager;
        // A short stroke far behind the flock starts play.
        Drag({540, 150}, {700, 150}, 0.2f);
        ASSERT_TRUE(manager->gameOn);
    }

    BehaviourSheep_Hinto& Sheep(int index) const { return *manager->AnimalsMoving[static_cast<std::size_t>(index)]; }

    /// What the pen reports as the first sheep of the flock walks in, and what a hazard reports.
    void Arrive(int count) {
        const float pen = manager->scriptSpawn->Owner().Position().z + 38;
        for (int i = 0; i < count; ++i) {
            BehaviourSheep_Hinto& sheep = Sheep(0);
            sheep.Owner().SetPosition({0, 2.6f, pen});
            manager->AnimalsOutOfGame(sheep, true);
        }
    }
    void LoseAll() {
        while (!manager->AnimalsMoving.empty()) manager->AnimalsOutOfGame(Sheep(0), false);
    }

    Ref<GameManager_Hinto> manager;
    Ref<LevelManager_Hinto> levels;
};

TEST_F(SheepHerding, ASavedSheepAndTheLastWalkerLostStillWinTheFinalField) {
    Start(1);
    Arrive(1);
    LoseAll();
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("LEVEL_SUCCESS"); }, 2));
    EXPECT_EQ(manager->currentSave, 1);
}

TEST_F(SheepHerding, TheSavedShareSetsTheStarsAndTheSuccessPanelWaitsForThemToPop) {
    for (const auto& [saved, text, stars] : {std::tuple{2, "40%", 0}, {3, "60%", 1}, {4, "80%", 2}, {5, "100%", 3}}) {
        Start(1);
        Arrive(saved);
        LoseAll();
        ASSERT_TRUE(PlayUntil([] { return IsPanelShown("LEVEL_SUCCESS"); }, 2)) << saved;
        // The title grows for half a second and each star takes another half.
        Play(0.4f + 0.5f * static_cast<float>(std::max(stars - 1, 0)));
        EXPECT_THAT(VisibleTexts(), testing::Contains(text));
        Tap();
        Frames(1);
        EXPECT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS")) << "a tap before the last star has popped, " << saved;
        Play(0.7f);
        const auto& panel = *FindInScene<HUDSuccess_Hinto>();
        int popped = 0;
        for (const auto& star : panel.listStars) popped += star->LocalScale().x > 0.99f ? 1 : 0;
        EXPECT_EQ(popped, stars) << saved;
        Tap();
        Frames(1);
        EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN")) << saved;
        EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 2) << saved;
    }
}

TEST_F(SheepHerding, AFieldWithNoArrivalIsLostAndOneWithSomeGoesOnWithThem) {
    Start(2);
    const float x = manager->rangeSpeed.x, y = manager->rangeSpeed.y;
    Arrive(3);
    LoseAll();
    ASSERT_TRUE(PlayUntil([&] { return manager->AnimalsMoving.size() == 3u && !manager->alreadyFinish; }, 2));
    EXPECT_EQ(levels->currentSousLevel, 1);
    ASSERT_TRUE(PlayUntil([&] { return ControlManager_Hinto::Instance()->canPlay; }, 4)) << "the camera arrives";
    Drag({540, 150}, {700, 150}, 0.2f);
    EXPECT_NEAR(manager->currentSpeedSheeps, x + 0.4f * (y - x), 1e-4f);
    LoseAll();
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, 3));
}

TEST_F(SheepHerding, AnArrivedSheepLeavesItsFlockTiesAndALostOneLeavesBothLists) {
    Start(2);
    BehaviourSheep_Hinto& leader = Sheep(0);
    BehaviourSheep_Hinto& follower = Sheep(1);
    leader.masterFollow = true;
    leader.counterCollider = 2;
    follower.currentState = stateSheep::Follow;
    follower.parentFollow = leader.Owner();
    leader.sheepFollowing.emplace_back(follower);
    manager->AnimalsOutOfGame(leader, true);
    EXPECT_TRUE(leader.sheepFollowing.empty());
    EXPECT_EQ(leader.counterCollider, 0);
    EXPECT_FALSE(leader.masterFollow);
    EXPECT_EQ(follower.currentState, stateSheep::Moving);
    EXPECT_FALSE(follower.parentFollow);
    manager->killAnimals(leader);
    Frames(1);
    EXPECT_TRUE(manager->AnimalsArrived.empty()) << "a lost sheep is in no list";
}

TEST_F(SheepHerding, ALostLevelIsPlayedAgainOnTheSameChainOfFields) {
    Start(2);
    const auto chain = [&] {
        std::vector<std::string> names;
        for (const auto& field : levels->listCurrentLevel) names.push_back(field->Owner().Name());
        for (const auto& deco : levels->listCurrentDeco) names.push_back(deco->Name());
        return names;
    };
    const auto before = chain();
    ASSERT_EQ(before.size(), 7u) << "three fields, their three decor pieces and the last one";
    LoseAll();
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, 2));
    Play(0.6f);
    Tap();
    Frames(1);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    EXPECT_EQ(chain(), before);
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 2);
}

TEST_F(SheepHerding, ARestartWhileTheCameraSlidesOnLeavesItAtTheStartAndLetsFencesBeDrawn) {
    Start(2);
    const Vector3 start = levels->PositionStart;
    Arrive(2);
    LoseAll();
    ASSERT_TRUE(PlayUntil([&] { return levels->currentSousLevel == 1; }, 2));
    Play(0.5f);
    Press("restart");
    Play(3);
    EXPECT_EQ(Camera::Main()->Owner().Position(), start);
    EXPECT_TRUE(ControlManager_Hinto::Instance()->canPlay);
    EXPECT_EQ(levels->currentSousLevel, 0);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
}

TEST_F(SheepHerding, FastForwardEndsWithTheField) {
    Start(2);
    const float scale = Time::Scale(), step = Time::PhysicsStep();
    Press("speed");
    EXPECT_FLOAT_EQ(Time::Scale(), scale * 3);
    Arrive(1);
    LoseAll();
    Play(0.2f);
    EXPECT_FLOAT_EQ(Time::Scale(), scale);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), step);
}

TEST_F(SheepHerding, AFenceGrowsByStepsBetweenItsTwoLimitsAndEndsAtALongerOne) {
    Launch("sheep-herding");
    Line& line = Copy(*ControlManager_Hinto::Instance()->lineTemplate);
    line.Owner().SetActive(true);
    Frames(1);
    // Far from the flock, on the first field's ground.
    Vector2 at{-5, 30};
    ASSERT_TRUE(line.UpdateWall(at));
    const float shortest = line.distanceBetweenPoints, longest = line.distanceMax;
    for (const auto& [move, walls, goesOn] : {std::tuple{shortest * 0.75f, 0, true},
                                              {shortest * 1.25f, 1, true},
                                              {longest * 0.95f, 1, true},
                                              {longest * 1.05f, 0, false}}) {
        const std::size_t before = line.listWall.size();
        at.y += move;
        EXPECT_EQ(line.UpdateWall(at), goesOn) << move;
        EXPECT_EQ(line.listWall.size() - before, static_cast<std::size_t>(walls)) << move;
        if (walls == 0) at.y -= move;
    }
}

TEST_F(SheepHerding, AQuickStrokeOfTheFingerDrawsOneUnbrokenFence) {
    Launch("sheep-herding");
    // Most of the field's width in a fifth of a second, as a hand draws.
    Drag({200, 250}, {880, 250}, 0.2f);
    std::vector<std::size_t> walls;
    for (const auto& line : ControlManager_Hinto::Instance()->listActiveLine) walls.push_back(line->listWall.size());
    ASSERT_EQ(walls.size(), 1u) << "broken into pieces: " << testing::PrintToString(walls);
    EXPECT_GE(walls[0], 8u);
}

TEST_F(SheepHerding, AFingerPassingOverTheWallJustBuiltDrawsOn) {
    Launch("sheep-herding");
    // Away from the camera, clear of the flock, so that the ray through the finger passes over the wall built last.
    for (const auto& [from, to] :
         {std::pair{Vector2(300, 700), Vector2(300, 1250)}, {Vector2(300, 900), Vector2(820, 1250)}}) {
        for (const auto& line : ControlManager_Hinto::Instance()->listActiveLine) Destroy(line->Owner());
        ControlManager_Hinto::Instance()->listActiveLine.clear();
        Frames(1);
        Drag(from, to, 1.5f);
        std::vector<std::size_t> walls;
        for (const auto& line : ControlManager_Hinto::Instance()->listActiveLine)
            walls.push_back(line->listWall.size());
        ASSERT_EQ(walls.size(), 1u) << "broken into pieces: " << testing::PrintToString(walls);
        EXPECT_GE(walls[0], 8u);
    }
}

TEST_F(SheepHerding, TheAutomaticPlayerWinsTenLevelsInARowAndCanLose) {
    Store(LevelManager::Key_CurrentLevel, 1);
    Launch("sheep-herding");
    for (int level = 1; level <= 10; ++level)
        ASSERT_EQ(Autoplay(Goal::Win, 150, 0.15f), Outcome::Won) << "level " << level;
    EXPECT_EQ(Autoplay(Goal::Lose, 150, 0.15f), Outcome::Lost);
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 11);
}

}
}
