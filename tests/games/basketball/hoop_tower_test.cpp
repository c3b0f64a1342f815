/*
 * Plays the hoop tower by automatic player, by drags and by direct calls to its managers, and
 * checks winning, losing, reviving, scoring, ball spin, tower size and bonus levels. The game
 * manager holds the ball and the score, while the level manager settles the tower's size and the
 * kind of level at load from stored values. Tests of those rules therefore fill the store before
 * opening the scene and read it back afterwards. Expected scores and combos are running totals, so
 * the order of the dunks matters.
 */
#include <climits>

#include "engine/physics/body.h"
#include "engine/storage/prefs.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "games/basketball/hoop_tower/throw_input.h"
#include "tests/support/play_test.h"

namespace recess::hoop_tower {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class HoopTower : public PlayTest {
protected:
    void Open(std::string_view scene = "hoop-tower") { Launch(scene); }
    void OpenAndPlay() {
        Open();
        if (FindButton("close")) Press("close");
        Press("play");
        Play(2);
    }
    static GameManager_Brenx& Game() { return *GameManager_Brenx::Instance; }
    static LevelManagerCylindre_Brenx& Levels() { return LevelManagerCylindre_Brenx::Current(); }
};

TEST_F(HoopTower, WinsLevelAfterLevelAndTheTowerGrowsWithEachCleanWin) {
    Open();
    int wonBalls = 0;
    // A bonus level comes by chance, about one load in seventeen; the walk of the screens plays one for certain.
    for (int level = 1; level <= 15;) {
        SCOPED_TRACE(fmt::format("level {}", level));
        ASSERT_EQ(Levels().CurrentLevelIndex, level);
        const bool bonus = Levels().isBonusLevel;
        if (!bonus) {
            // Six hoops at level 1, nine at level 4, and twelve from level 7 on, where the growth
            // stops. Bonus levels do not follow this count.
            EXPECT_EQ(Levels().LevelHoopCount(), std::min(6 + level - 1, 12));
        }
        ASSERT_EQ(Autoplay(Goal::Win, 120), Outcome::Won);
        Play(1);
        // The offer to wear a won ball comes before the way to the next level, and is there only
        // after some wins.
        if (FindButton("equip")) {
            ++wonBalls;
            Press("equip");
        }
        Press("next");
        Play(1);
        level += !bonus;
    }
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 16);
    EXPECT_EQ(wonBalls, 4) << "levels 6, 9, 12 and 15 each win a ball";
    EXPECT_GE(Prefs::GetInt("HT_LevelBalls"), 2) << "the last ball won is worn";
    // Fifteen levels of at least six hoops, at a point or more per dunk, make 90; the growing
    // tower must bring more.
    EXPECT_GT(Prefs::GetInt("Score"), 15 * 6);
    EXPECT_EQ(Prefs::GetInt("Score"), Prefs::GetInt("HighScore"));
}

TEST_F(HoopTower, AMissBeforeTheFirstDunkComesBackAndOneAfterItOffersARevive) {
    OpenAndPlay();
    // Kept from before the throw, so that the ball that returns can be compared with the one that
    // left.
    Body& ball = *Game().currentBallRigd;
    // Moves 440 across and only 160 along the other axis, far too sideways to reach the hoop.
    Drag({540, 400}, {980, 560}, 0.2f);
    // GetBall is empty while a ball is in flight. Being kinematic as well shows that the ball is
    // held again and no longer falling.
    ASSERT_TRUE(PlayUntil([&] { return Game().GetBall() && ball.IsKinematic(); }, 5));
    EXPECT_EQ(Game().GetBall(), Ref(ball.Owner())) << "the same ball comes back";
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));

    EXPECT_EQ(Autoplay(Goal::Lose, 60), Outcome::Lost);
    EXPECT_THAT(ShownPanels(), Contains("ASK_REVIVE"));
    EXPECT_THAT(VisibleTexts(), Contains("Ball OUT !"));
    Press("revive");
    ASSERT_TRUE(PlayUntil([] { return ShownPanels() == std::vector<std::string>{"GAMEPLAY"}; }, 10));
    ASSERT_TRUE(Game().GetBall());
    EXPECT_EQ(Levels().countLoose, 1);
    EXPECT_EQ(Prefs::GetInt("LooseCount"), 0) << "a revive's loss is stored only with the next outcome";
    EXPECT_THAT(EventNames("analytics", "design"), Contains("HoopCountAttempt:Revive"));
}

TEST_F(HoopTower, DecliningTheReviveEndsTheGameOnceAndRetryStartsWithoutTheTitle) {
    Open();
    ASSERT_EQ(Autoplay(Goal::Lose, 60), Outcome::Lost);
    Press("decline");
    // Play goes on after the answer, so that a countdown still running would have time to end the
    // game again and log a second fail.
    Play(6);
    EXPECT_THAT(ShownPanels(), Contains("GAME_OVER"));
    EXPECT_EQ(EventNames("analytics", "fail").size(), 1u) << "the countdown was cancelled";
    Press("retry");
    Play(1);
    EXPECT_EQ(Prefs::GetInt("Score"), 0);
    EXPECT_EQ(Prefs::GetInt("LooseCount"), 1);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
}

TEST_F(HoopTower, PerfectDunksScoreDoubleAndEveryTenthDunkRaisesTheStakes) {
    OpenAndPlay();
    // Score and Combo are the values expected after the dunk. At one point per dunk a perfect one
    // adds two, as from 1 to 3, and lifts the combo; an ordinary one adds one, as from 5 to 6, and
    // puts the combo back to 0.
    struct Dunk {
        bool Perfect;
        int Score, Combo;
    };
    // The tenth dunk raises the points to 2 and, perfect, scores 4.
    const std::vector<Dunk> dunks{{false, 1, 0}, {true, 3, 1},   {true, 5, 2},   {false, 6, 0},  {false, 7, 0},
                                  {true, 9, 1},  {false, 10, 0}, {false, 11, 0}, {false, 12, 0}, {true, 16, 1}};
    for (const Dunk& dunk : dunks) {
        Game().SetScore(dunk.Perfect, false);
        Frames();
        EXPECT_EQ(Game().GetScore(), dunk.Score);
        EXPECT_EQ(Game().comboLevel, dunk.Combo);
    }
    EXPECT_EQ(Game().scoreAdd, 2);
    EXPECT_EQ(Prefs::GetInt("HighScore"), 16);
}

TEST_F(HoopTower, TheNewBestSignNeedsAScoreAboveTheBest) {
    // The first dunk brings the score from 2 to 3, which only equals the best and must not raise
    // the sign; the second makes 4 and does.
    Store("HighScore", 3);
    Store("Score", 2);
    OpenAndPlay();
    Game().SetScore(false, false);
    Frames();
    EXPECT_THAT(VisibleTexts(), Not(Contains("NEW BEST!")));
    EXPECT_EQ(Prefs::GetInt("HighScore"), 3);
    Game().SetScore(false, false);
    Frames();
    EXPECT_THAT(VisibleTexts(), Contains("NEW BEST!"));
    EXPECT_EQ(Prefs::GetInt("HighScore"), 4);
}

TEST_F(HoopTower, AStraightFlickSpinsTheBallBackAndASidewaysOneAboutItsLine) {
    // The limit lies at 10 in both directions: 9.9 still counts as straight, exactly 10 no longer
    // does.
    for (const auto& [sideways, spinsBack] : {std::pair{9.9f, true}, {-9.9f, true}, {10.f, false}, {-10.f, false}}) {
        SCOPED_TRACE(sideways);
        OpenAndPlay();
        Body& ball = *Game().currentBallRigd;
        Game().Shoot(0, sideways);
        Frames(2);
        const Vector3 spin = ball.AngularVelocity();
        if (spinsBack) {
            EXPECT_GT(spin.x, 0);
            EXPECT_NEAR(spin.z, 0, 1e-3f);
        } else {
            EXPECT_NEAR(spin.x, 0, 1e-3f);
            // A negative product means that the spin runs against the sideways value, so one check
            // covers both directions: 10 needs a negative z, -10 a positive one.
            EXPECT_LT(spin.z * sideways, 0);
        }
        EXPECT_FALSE(Game().GetBall());
    }
}

TEST_F(HoopTower, TheTowerGrowsAfterACleanWinAndShrinksAfterTwoLossesWithinItsBounds) {
    struct Case {
        int Count, Losses, Won, Next;
    };
    // A win without losses adds a module, one loss leaves the count alone and two take a module
    // away. Without a win nothing changes, even after three losses. Growth stops at 12 and
    // shrinking at 4, while stored counts out of range are pulled to 12 or 1.
    for (const Case& c : std::vector<Case>{{6, 0, 1, 7},
                                           {6, 1, 1, 6},
                                           {6, 2, 1, 5},
                                           {6, 3, 0, 6},
                                           {12, 0, 1, 12},
                                           {4, 2, 1, 4},
                                           {INT_MAX, 0, 0, 12},
                                           {-5, 0, 0, 1}}) {
        SCOPED_TRACE(fmt::format("{} modules, {} losses, won {}", c.Count, c.Losses, c.Won));
        ForgetProgress();
        Store("CountHoop", c.Count);
        Store("LooseCount", c.Losses);
        Store("LevelUp", c.Won);
        Open();
        EXPECT_EQ(Levels().LevelHoopCount(), c.Next);
        EXPECT_EQ(Prefs::GetInt("LevelUp"), 0);
        // The load uses up the win, so it cannot resize the tower twice. Losses are cleared along
        // with a win and otherwise go on adding up.
        EXPECT_EQ(Prefs::GetInt("LooseCount"), c.Won ? 0 : c.Losses);
    }
}

TEST_F(HoopTower, APaidBonusLevelComesNextAndIsNeverFollowedByAnother) {
    // One value allows a bonus level and the other marks it as paid for. The load clears both,
    // which rules out a second in a row, and the ordinary level after it allows one again.
    Store("CanBonusLevel", 1);
    Store("PayForLevelBonus", 1);
    Open();
    EXPECT_TRUE(Levels().isBonusLevel);
    EXPECT_THAT(ShownPanels(), ElementsAre("BONUS_LEVEL"));
    EXPECT_EQ(Prefs::GetInt("CanBonusLevel"), 0);
    EXPECT_EQ(Prefs::GetInt("PayForLevelBonus"), 0);
    EXPECT_EQ(Autoplay(Goal::Win, 60), Outcome::Won);
    EXPECT_FALSE(ControlManager_Brenx_Follow::Instance->Owner().IsActive()) << "the throws are used up";
    Press("next");
    Play(1);
    EXPECT_FALSE(Levels().isBonusLevel);
    EXPECT_EQ(Prefs::GetInt("CanBonusLevel"), 1);
}

TEST_F(HoopTower, ADunkInTheMiddleOfASlideLeavesTheTowerWhereItBelongs) {
    OpenAndPlay();
    Levels().ProgessPlayer();
    Play(1);
    // Comes while the slide of the first dunk is still under way. The second must go on from where
    // the first was meant to end: two steps of 4 give -8, and two of the six hoops are gone.
    Levels().ProgessPlayer();
    Play(3);
    EXPECT_NEAR(FindByName("Tower")->Position().y, -2 * 4.f, 1e-3f);
    EXPECT_EQ(Levels().RemainingHoops(), 4);
    EXPECT_LT(Levels().GetPositionHoop().y, 4.f) << "the lowest hoop left is in reach";
}

}
}
