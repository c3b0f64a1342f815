/*
 * Plays the level flow from the start of a session through a revival offer, a loss, a success and
 * a retry, then checks themes, tutorials, the made-up progress share and the singleton. Saved
 * numbers are stored before the component that reads them is made. One component fills all the
 * roles that the flow talks to and writes their calls into a single list, so the tests can compare
 * the order across roles. Other results are read from journal events, shown panels and saved
 * preferences.
 */
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/progress_faker.h"
#include "framework/flow/roles.h"
#include "framework/flow/singleton.h"
#include "framework/flow/tutorial_step.h"
#include "tests/framework/framework_test.h"

namespace recess {
namespace {

using enum UIPanelName;

/// Takes every role of the level flow and writes down what it is asked.
struct Bystander : Component, ChallengeTracker, RewardedAdSource, CameraPlacer, SessionCamera, Match, MatchLeaderboard {
    // Shared by all roles and both game events, in the order of arrival.
    std::vector<std::string> Calls;
    // While this is false a game over is final at once. A test that wants the revival offer has to
    // set it first.
    bool VideoReady = false;

    // Registers itself for every role as it is created. Calls made before that are not in the
    // list, so a test decides what it records by when it makes this component.
    void OnCreated() override {
        ChallengeTracker::Instance = this;
        RewardedAdSource::Instance = this;
        CameraPlacer::Instance = this;
        SessionCamera::Instance = this;
        Match::Instance = this;
        MatchLeaderboard::Instance = this;
        GameManager::OnGameStarted.Add(this, [this] { Calls.push_back("started"); });
        GameManager::OnGameEnded.Add(this, [this] { Calls.push_back("ended"); });
    }
    void DispatchChallengeEvent(const std::string& name, int) override { Calls.push_back(name); }
    bool isRewardedAdAvailable() const override { return VideoReady; }
    std::string RewardedAdStateName() const override { return ""; }
    void SetCamPlace() override { Calls.push_back("place"); }
    void OnPlay() override { Calls.push_back("play"); }
    // The numbers of these roles differ from one another and from the levels the tests store, so
    // an expected value such as "4 of 9" or "Level_007" shows which role it came from.
    int CurrentLevel() const override { return 7; }
    int MatchScore() const override { return 12; }
    bool IsIO() const override { return true; }
    int CharacterCountAtStart() const override { return 9; }
    int PlayerRank() const override { return 4; }
    Sequence EnableOpponents() override {
        Calls.push_back("opponents");
        // Makes the function a coroutine, although it has nothing to wait for.
        co_return;
    }
    void InitializeGameOverLeaderboard(int total, int position) override {
        Calls.push_back(fmt::format("{} of {}", position, total));
    }
    void InitializeSuccessLeaderboard(int total) override { Calls.push_back(fmt::format("first of {}", total)); }
};

class GameFlow : public FrameworkTest {
protected:
    // The manager is made inside the launch callback, so it is fetched through Instance
    // afterwards.
    GameManager& Begin() {
        Launch([] {
            AddPanels({GAMEPLAY, ASK_REVIVE, GAME_OVER, LEVEL_SUCCESS});
            Make<GameManager>();
        });
        return *GameManager::Instance;
    }

    // Plays 0.4 seconds first, to let a change of panels finish before the names are read.
    std::vector<std::string> SettledPanels() {
        Play(0.4f);
        return ShownPanels();
    }
};

TEST_F(GameFlow, StartsASessionOnceButAlwaysPlacesTheCamera) {
    GameManager& game = Begin();
    auto& bystander = Make<Bystander>();
    game.StartSession();
    game.StartSession();
    // The second start adds nothing but its "place": the other four calls belong to the first.
    EXPECT_THAT(bystander.Calls, ElementsAre("place", "play", "opponents", "started", "place"));
    EXPECT_THAT(SettledPanels(), ElementsAre("GAMEPLAY"));
}

TEST_F(GameFlow, OffersARevivalQuietlyAndOnlyOnce) {
    // After the offer, the state is set by hand to either unanswered or revived. In both states
    // the next game over must be final, although a video is still ready.
    for (const GameState next : {GameState::ASK_REVIVE, GameState::IN_GAME_REVIVED}) {
        GameManager& game = Begin();
        game.StartSession();
        // Made after the session has started, so "started" is missing from its calls.
        auto& bystander = Make<Bystander>();
        bystander.VideoReady = true;
        game.GameOver();
        EXPECT_EQ(game.CurrentGameState, GameState::ASK_REVIVE);
        EXPECT_THAT(SettledPanels(), ElementsAre("ASK_REVIVE"));
        // The offer itself sends no journal events, since the game may still go on.
        EXPECT_THAT(Journal::Events(), IsEmpty());

        game.CurrentGameState = next;
        EXPECT_FALSE(game.InGame());
        game.GameOver();
        EXPECT_THAT(SettledPanels(), ElementsAre("GAME_OVER"));
        // Both game overs report the challenge event, but only the final one fills the leaderboard
        // and ends the game.
        EXPECT_THAT(bystander.Calls, ElementsAre("gameOver", "gameOver", "4 of 9", "ended"));
    }
}

TEST_F(GameFlow, ReportsALossWithWhatTheSceneKnows) {
    // With neither a match nor a level manager in the scene, the loss is still reported, just
    // without level values.
    Begin().GameOver();
    EXPECT_THAT(Events("analytics"), IsEmpty());
    EXPECT_THAT(EventNames("haptic"), ElementsAre("failure"));
    EXPECT_THAT(Events("attribution").at(0).Values, IsEmpty());

    GameManager& game = Begin();
    Make<Bystander>();
    // Gives the level manager another number than the match. Analytics use the match's 7, while
    // attribution uses the level manager's 3.
    Make<LevelManager>().StartLevel(3);
    game.GameOver();
    EXPECT_THAT(EventNames("analytics"), ElementsAre("Level_007", "LOST_SCORE :"));
    EXPECT_EQ(std::get<double>(Events("analytics", "fail").at(0).Value), 12);
    EXPECT_THAT(EventNames("attribution"), ElementsAre("af_Progress_LevelFailed"));
    EXPECT_EQ(Events("attribution").at(0).Values.at("af_levelIndex"), "3");
}

TEST_F(GameFlow, EverySuccessRaisesTheStoredLevel) {
    Store("LM_CurrentLevel", 5);
    GameManager& game = Begin();
    Make<LevelManager>();
    auto& bystander = Make<Bystander>();
    game.LevelSuccess();
    EXPECT_THAT(bystander.Calls, ElementsAre("levelSuccess", "first of 9", "levelUp", "ended"));
    // Reports the level that was just won, 5, and not the 6 it is raised to.
    EXPECT_EQ(Events("attribution").at(0).Values.at("af_levelIndex"), "5");
    EXPECT_THAT(SettledPanels(), ElementsAre("LEVEL_SUCCESS"));
    game.LevelSuccess();
    // The L key raises the level too: 5 becomes 6 and 7 through the two successes and 8 through
    // the key.
    TapKey(Key::L);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 8);
}

TEST_F(GameFlow, AnnouncesScoresAndRetriesFromScratch) {
    GameManager& game = Begin();
    std::vector<int> scores;
    GameManager::OnScoreUpdate.Add(game, [&](int score) { scores.push_back(score); });
    game.AddScore(3);
    game.AddScore(2, true);
    // Setting the score directly is not announced, so the listener hears only the running totals 3
    // and 5.
    game.SetCurrentScore(50);
    EXPECT_THAT(scores, ElementsAre(3, 5));

    // Stops time, to show that a retry also brings the normal time scale back.
    Time::SetScale(0);
    game.Retry();
    Frames();
    EXPECT_EQ(Time::Scale(), 1);
    // Read through Instance, to check the manager that is current after the retry.
    EXPECT_EQ(GameManager::Instance->CurrentScore(), 0);
}

class Levels : public FrameworkTest {
protected:
    /// Four themes, whose backgrounds are as red as their number.
    LevelManager& BeginAt(int level, bool blocked = false) {
        Store("LM_CurrentLevel", level);
        LaunchEmpty();
        // No theme has a red of -1, so finding it later proves that no theme was applied. The
        // camera has to exist before the level manager, which applies a theme during its creation.
        Make<Camera>().BackgroundColor.r = -1;
        return Make<LevelManager>([&](LevelManager& levels) {
            levels.DEBUG_DontApplyTheme = blocked;
            for (const float red : {0.f, 1.f, 2.f, 3.f}) {
                levels.AvailableThemes.emplace_back(Make<LevelTheme>())->BackgroundColor.r = red;
            }
        });
    }

    static float ShownTheme() { return Camera::Main()->BackgroundColor.r; }
};

TEST_F(Levels, ChooseAThemeForAnyStoredNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // With four themes the current one is the level modulo 4, counted upwards for negatives: 6
    // gives 2, and so does -2. At creation the level before it counts, so 6 gives 1. The smallest
    // int has no level before it, and both columns give 0.
    for (const auto& [level, atCreation, current] :
         {std::tuple{1, 0, 1}, {6, 1, 2}, {-2, 1, 2}, {kMost, 2, 3}, {-kMost - 1, 0, 0}}) {
        LevelManager& levels = BeginAt(level);
        EXPECT_EQ(ShownTheme(), atCreation) << level;
        levels.ApplyCurrentTheme();
        EXPECT_EQ(ShownTheme(), current) << level;
        levels.LevelUp();
        // At the largest int a plain increment would overflow, so the index may stay but must not
        // fall.
        EXPECT_GE(levels.CurrentLevelIndex, level);
    }
}

TEST_F(Levels, ADesignThemePassesTheBlockAndCanBeSavedBack) {
    LevelManager& levels = BeginAt(2, true);
    EXPECT_EQ(ShownTheme(), -1);
    // Without a design theme there is nothing to write to, and an error is logged instead.
    levels.DEBUG_SaveToDEBUGTheme();
    EXPECT_THAT(Errors(), ElementsAre("No theme to save on : "));

    // The design theme is the same object as the fourth available one, which explains the red of 3
    // below.
    LevelTheme& theme = *(levels.DEBUG_Theme = levels.AvailableThemes[3]);
    theme.GroundMaterial = MakeMaterial(kBlack);
    theme.FogColor = kWhite;
    levels.Grounds.emplace_back(Make<MeshRenderer>());
    levels.hoopMaterial = MakeMaterial(kWhite);
    levels.towerMainMaterial2 = MakeMaterial(kBlack);
    levels.ApplyDEBUGTheme();
    EXPECT_EQ(ShownTheme(), 3);
    // Applying the design theme gets past the block but must not lift it for ordinary themes.
    EXPECT_TRUE(levels.DEBUG_DontApplyTheme);
    EXPECT_EQ(Environment::Current().FogColor, kWhite);
    EXPECT_EQ(levels.Grounds[0]->SharedMaterial(), theme.GroundMaterial);
    EXPECT_EQ(levels.towerMainMaterial2->Tint, kWhite * 0.8f);

    levels.hoopMaterial->Tint = kBlack;
    levels.DEBUG_SaveToDEBUGTheme();
    EXPECT_EQ(theme.basketHoopColor, kBlack);
    // Saving changes this material as well: from 0.8 of white after applying to 0.5 of white.
    EXPECT_EQ(levels.towerMainMaterial2->Tint, kWhite * 0.5f);
}

TEST_F(Levels, ATutorialHidesItsTargetUntilItsLevel) {
    for (const auto& [level, shown] : {std::pair{2, false}, {3, true}}) {
        BeginAt(level);
        auto& step = Make<Tutorial_HideByLevel>();
        step.PlayAtlevelX = 3;
        step.TargetToHide = NewObject("Shop");
        step.PlaceHolderToShow = NewObject("Padlock");
        step.PlayTutorial();
        EXPECT_EQ(step.TargetToHide->IsActive(), shown);
        EXPECT_EQ(step.PlaceHolderToShow->IsActive(), !shown);
        // Playing this step only switches the two objects, and does not count as finishing it.
        EXPECT_FALSE(step.Completed());
    }
}

TEST_F(Levels, TutorialStepsOfOneNameShareTheirCompletion) {
    // The key is "tuto" followed by the object's name, and Make calls each object "Thing". The
    // stored 2 does not count as completed.
    Store("tutoThing", 2);
    LaunchEmpty();
    EXPECT_FALSE(Make<TutorialStep>().Completed());
    Make<TutorialStep>().EndTutorial();
    EXPECT_TRUE(Make<TutorialStep>().Completed());
}

TEST_F(Levels, TheMadeUpShareFallsSteadilyAndLeavesTheGeneratorAlone) {
    LaunchEmpty();
    auto& faker = Make<ProgressFaker>();
    const auto state = Random().State();
    const float tenth = faker.GetPercentageForLevel(10);
    // The call must leave the shared generator untouched, and the draw after it shows that the
    // share does not depend on that generator either.
    EXPECT_EQ(Random().State(), state);
    Random().Float();
    EXPECT_EQ(faker.GetPercentageForLevel(10), tenth);
    // The share is about 100 minus the level, give or take a little: near 90 at level 10 and about
    // 1 less at level 11. Outside that range it stays within 0 and 100.
    EXPECT_NEAR(tenth, 90, 2.5f);
    EXPECT_NEAR(tenth - faker.GetPercentageForLevel(11), 1, 0.25f);
    EXPECT_EQ(faker.GetPercentageForLevel(-5), 100);
    EXPECT_EQ(faker.GetPercentageForLevel(std::numeric_limits<int>::max()), 0);
}

struct Keeper : Singleton<Keeper> {};

TEST_F(FrameworkTest, ASingletonIsFoundOrMadeAndStaysDeadUntilTheNextRun) {
    Launch([] { Make<Keeper>(); });
    // The name shows that the existing object was found. Had one been made on demand, it would be
    // called "Keeper (Singleton)", as in the second half.
    EXPECT_EQ(Keeper::Instance()->Name(), "Thing");
    ReloadScene();
    Frames();
    // The reload destroyed the instance, and asking again in the same run gives null and a warning
    // instead of a new object.
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_THAT(Logged(LogLevel::Warning),
                Contains("[Singleton] Instance 'Keeper' already destroyed. Returning null."));

    LaunchEmpty();
    EXPECT_EQ(Keeper::Instance()->Name(), "Keeper (Singleton)");
    Keeper::Instance();
    EXPECT_EQ(FindAllInScene<Keeper>().size(), 1u);
}

}
}
