/*
 * Runs matches in the snake arena and checks what ends them, what raises the stored level, which
 * theme that level gives and what the leaderboard shows. Stored progress carries over from one
 * launch to the next, so the tests that loop forget it on each pass.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "tests/games/arena/snake_arena_test.h"

namespace recess::snakes {
namespace {

using testing::Contains;
using testing::Not;

TEST_F(SnakeArena, TheHumanGoesUpALevelOnlyByRankingFirstWhenTheClockRunsOut) {
    for (const bool first : {true, false}) {
        ForgetProgress();
        StartMatch(2);
        auto& you = *Human().Pilot();
        if (first) you.AddScore(500);
        Play(2.2f);
        EXPECT_THAT(ShownPanels(), Contains("IO_SESSION_END"));
        EXPECT_EQ(you.CurrentRank() == 1, first);
        EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 1), first ? 2 : 1) << "first: " << first;
        // The count comes first because back() on an empty list is undefined.
        EXPECT_EQ(Count(EventNames("haptic")) > 0 && EventNames("haptic").back() == "success", first);
    }
}

TEST_F(SnakeArena, TheLastSnakeAliveEndsTheMatchButOnlyTheBestScoreWins) {
    StartMatch();
    // With the default 60 seconds on the clock and only half a second played, TIME_UP here must
    // come from the deaths.
    for (const auto& bot : Bots()) bot->Die();
    Play(0.5f);
    EXPECT_THAT(ShownPanels(), Contains("IO_SESSION_END"));
    EXPECT_EQ(GameManager_Pelko::Instance->CurrentGameState, IOGameState::TIME_UP);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 1), 1) << "the dead bots still outscore the human";
    EXPECT_THAT(VisibleTexts(), Not(Contains("YOU WIN!")));
}

TEST_F(SnakeArena, TheStoredLevelPicksThePlanetThemeRoundTheList) {
    // The index is the level less one, wrapped over four themes: 5 gives 4, which wraps to 0; 0
    // gives -1, which wraps to 3; -2 gives -3, which wraps to 1. A plain % would leave the
    // negatives below zero.
    for (const auto& [level, theme] : {std::pair{1, 0}, {2, 1}, {5, 0}, {0, 3}, {-2, 1}}) {
        ForgetProgress();
        Store("LM_CurrentLevel", level);
        Launch("snake-arena");
        const auto levels = FindInScene<LevelManager_Pelko>();
        const auto planet = FindByName("Ground")->Find<MeshRenderer>();
        EXPECT_EQ(planet->SharedMaterial(), levels->AvailablePelkoThemes[theme]->planetMaterial) << "level " << level;
    }
}

TEST_F(SnakeArena, TheRowsShowTheBestThreeAndTheCountsFollowTheDead) {
    StartMatch();
    const auto board = IOLeaderboard_Pelko::Instance;
    Human().Pilot()->AddScore(100);
    Frames();
    const auto& rows = board->LeaderboardInGameDisplayers;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->DisplayedPlayer->PlayerName, "YOU");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GE(rows[i - 1]->DisplayedPlayer->CurrentScore(), rows[i]->DisplayedPlayer->CurrentScore());
    }

    const Ref<EnemySnake> best = [] {
        auto bots = FindAllInScene<EnemySnake>();
        return *std::ranges::max_element(bots, {}, [](const auto& bot) { return bot->Pilot()->CurrentScore(); });
    }();
    // Five bots and the human make six, so one death leaves 5.
    best->Die();
    Human().Pilot()->AddScore(1);
    Frames();
    EXPECT_EQ(board->playerStillAlive->Text, "5");
    EXPECT_EQ(rows[1]->DisplayedPlayer.Get(), best->Pilot().Get()) << "the dead still rank";
    EXPECT_TRUE(rows[1]->DeadDisplayerGO->IsActiveSelf());
    EXPECT_FALSE(rows[0]->DeadDisplayerGO->IsActiveSelf());
}

}
}
