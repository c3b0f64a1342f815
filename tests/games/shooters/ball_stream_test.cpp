/*
 * Plays the ball-stream game with a held finger and checks its shots, its moving target, and its
 * end and retry. Shots are counted from the log and from the HUD's text, so the two must agree.
 * Components are looked up again on each use, because the retry reloads the scene and replaces
 * them.
 */
#include "games/shooters/stream/ball_stream.h"
#include "engine/core/scene.h"
#include "tests/support/play_test.h"

namespace recess::stream {
namespace {

using testing::Contains;

class BallStream : public PlayTest {
protected:
    void SetUp() override { Launch("ball-stream"); }

    // Gives an empty Ref when no target has the type Both, so the caller asserts before using it.
    static Ref<BehaviourTarget_Dremo> Sweeper() {
        for (const auto& target : FindAllInScene<BehaviourTarget_Dremo>()) {
            if (target->type == BehaviourTarget_Dremo::typeMovement::Both) return target;
        }
        return {};
    }
};

TEST_F(BallStream, AHoldFiresFiveBallsOneAnIntervalAndThenNoMore) {
    const float interval = FindInScene<ManageShoot_Dremo>()->timeBetweenShoot;
    m_Hand.Down();
    std::vector<std::string> counts;
    for (int i = 0; i < 10; ++i) {
        // Slightly longer than an interval, so the samples do not run ahead of the shots. Ten
        // rounds for five balls leave time for a sixth shot to show itself.
        Play(interval + 0.02f);
        counts.push_back(FindInScene<HUDGamePlay_Dremo>()->countBall->Text);
    }
    m_Hand.Up();
    // The game logs each shot at error level, which gives a count that does not depend on the HUD.
    EXPECT_EQ(std::ranges::count(Logged(LogLevel::Error), "Shoot"), 5);
    for (const char* count : {"4", "3", "2", "1", "0"}) EXPECT_THAT(counts, Contains(count));
    EXPECT_EQ(counts.back(), "0");
}

TEST_F(BallStream, TheSweeperReachesThreeThenSweepsToMinusThreeWhileItTurns) {
    const Ref<BehaviourTarget_Dremo> sweeper = Sweeper();
    ASSERT_TRUE(sweeper);
    EXPECT_GT(std::abs(sweeper->Owner().Position().x), 0.1f);
    EXPECT_LT(std::abs(sweeper->Owner().Position().x), 3) << "a target at an end of its sweep would stand still";
    Play(1.5f);
    EXPECT_NEAR(sweeper->Owner().Position().x, 3, 0.1f);
    // The whole sweep is 6 units in 3 seconds; by then 4.5 seconds have passed, the moment at
    // which the turn must read 45 degrees.
    Play(3);
    EXPECT_NEAR(sweeper->Owner().Position().x, -3, 0.1f);
    EXPECT_NEAR(sweeper->Owner().Euler().y, 45, 1);
}

TEST_F(BallStream, SpentBallsShowTheScoreAndARetryThatStartsAfresh) {
    // The automatic player earns the score; the hold below only has to use up the remaining balls.
    ASSERT_EQ(Autoplay(Goal::Play, 3), Outcome::Playing);
    EXPECT_GT(FindInScene<GameManager_Dremo>()->score, 0) << "the player leads the sweeper";
    m_Hand.Down();
    ASSERT_TRUE(PlayUntil([] { return FindButton("retry").has_value(); }, 10));
    m_Hand.Up();
    EXPECT_THAT(VisibleTexts(), Contains("OUT OF BALLS"));
    EXPECT_THAT(VisibleTexts(), Contains(std::to_string(FindInScene<GameManager_Dremo>()->score)));
    Press("retry");
    Play(0.2f);
    EXPECT_EQ(FindInScene<GameManager_Dremo>()->score, 0);
    EXPECT_EQ(FindInScene<ManageShoot_Dremo>()->currentCountBall, 5);
    // The retry reloads the scene: its HUD still hears of each shot.
    m_Hand.Down();
    ASSERT_TRUE(PlayUntil([] { return FindInScene<ManageShoot_Dremo>()->currentCountBall == 4; }, 3));
    // Released at the first shot, so the count is still 4 when the HUD is read a frame later.
    m_Hand.Up();
    Frames(1);
    EXPECT_EQ(FindInScene<HUDGamePlay_Dremo>()->countBall->Text, "4");
}

}
}
