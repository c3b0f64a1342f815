/*
 * Runs the same win, loss and stress checks on three prototype scenes, then looks closely at
 * aiming and steering. The parameterised tests take the scene's name and leave the playing to the
 * automatic player, so they hold for any scene added to the list. The Aiming tests pull back by
 * hand and leave the finger down, so each one chooses when to release.
 */
#include "engine/render/line_renderer.h"
#include "framework/launch/slingshot_player.h"
#include "framework/launch/trajectory_simulation.h"
#include "tests/support/play_test.h"

namespace recess::prototypes {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Prototype : public PlayTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Scenes, Prototype, testing::Values("slingshot", "slingshot-2d", "drift-steer"));

TEST_P(Prototype, ALossKeepsTheLevelAndAWinRaisesIt) {
    Launch(GetParam());
    ASSERT_EQ(Autoplay(Goal::Lose, 30), Outcome::Lost);
    Press("retry");
    ASSERT_EQ(Autoplay(Goal::Win), Outcome::Won);
    Play(4);
    EXPECT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS"));
    Press("next");
    Press("play");
    Play(0.4f);
    // Level 2 after one loss and one win shows that the loss left the level as it was.
    EXPECT_THAT(VisibleTexts(), Contains("Level 2"));
}

TEST_P(Prototype, CanBeWonAtAnyStoredLevel) {
    // The integer limits are included because a level that picks content or scales difficulty must
    // cope with overflow and negative values.
    for (const int level : {4, 12, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        Store("LM_CurrentLevel", level);
        Launch(GetParam());
        EXPECT_EQ(Autoplay(Goal::Win), Outcome::Won) << "level " << level;
    }
}

TEST_P(Prototype, SurvivesAMonkey) {
    Launch(GetParam());
    Monkey(60);
}

class Aiming : public PlayTest {
protected:
    void PullBack(std::string_view scene) {
        Launch(scene);
        Press("play");
        Play(0.4f);
        m_Hand.Down();
        // Slides 200 pixels down and stays pressed, so the aim is still showing when this returns.
        Perform(m_Hand.Slide(Hand::ScreenCentre() - Vector2(0, 200), 0.3f));
    }
};

TEST_F(Aiming, TheArrowShowsUntilTheReleaseAndATapRepeatsNothing) {
    PullBack("slingshot");
    const SlingshotPlayer& ball = *SlingshotPlayer::Instance;
    // The arrow is shown and hidden by its scale, so a width of 0 means it is gone.
    EXPECT_GT(ball.Trajectory->Owner().LocalScale().x, 0.5f);
    m_Hand.Up();
    Play(0.3f);
    EXPECT_TRUE(ball.Moving());
    EXPECT_EQ(ball.Trajectory->Owner().LocalScale().x, 0);

    ASSERT_TRUE(PlayUntil([&] { return !ball.Moving(); }));
    // A tap without a pull must not fire the previous shot again.
    Tap();
    Play(0.1f);
    EXPECT_FALSE(ball.Moving());
}

TEST_F(Aiming, ThePreviewShowsUntilTheRelease) {
    PullBack("slingshot-2d");
    // A reference to the live points, so the check after the release sees them change.
    const std::vector<Vector3>& path = FindInScene<TrajectorySimulation2D>()->sightLine->Points;
    EXPECT_GT(path[10].y, path[0].y + 1);
    m_Hand.Up();
    Frames(3);
    // The hidden preview has all its length taken away: its last point falls on its first.
    EXPECT_EQ(path.back(), path.front());
}

TEST_F(PlayTest, TheCarTurnsTheWayTheThumbSlides) {
    Launch("drift-steer");
    Press("play");
    Drag(Hand::ScreenCentre(), Hand::ScreenCentre() + Vector2(120, 0), 0.4f);
    Play(0.3f);
    EXPECT_GT(FindByName("Car")->Position().x, 0.5f);
}

}
}
