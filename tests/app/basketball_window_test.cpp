#include "tests/app/window_test.h"

namespace recess {
namespace {

/// The basketball games played with the real mouse: what they store shows that the gesture reached the game.
class TouchGamesWindow : public WindowTest {
protected:
    bool Becomes(const std::string& key, int value) {
        return Eventually([&] { return Stored<int>(key) == value; });
    }
};

TEST_F(TouchGamesWindow, AFlickThrowsTheTowersBallThroughTheLowestHoop) {
    constexpr Vector2 kClose{540, 698};
    constexpr Vector2 kGotIt{540, 588};
    constexpr Vector2 kPlay{540, 420};
    constexpr Vector2 kBall{540, 260};
    ASSERT_NO_FATAL_FAILURE(Launch("hoop-tower"));
    // The first load announces what the tower unlocks, over the title, and then shows how to play.
    ASSERT_TRUE(Becomes("SessionCount", 1));
    EXPECT_EQ(Stored<int>("HighScore"), 0);
    // Play starts with the ball lifted to its place: until then a flick does not throw.
    ASSERT_TRUE(AfterRepeated(
        [&] {
            Click(kClose);
            Click(kGotIt);
            Click(kPlay);
            Drag(kBall, kBall + Vector2(0, 350));
        },
        [&] { return Stored<int>("HighScore") > 0; }));
    EXPECT_EQ(Quit(), 0);
    EXPECT_GE(Stored<int>("HighScore"), 1);
}

TEST_F(TouchGamesWindow, ASwipeCutsTheIntrosRopeAndAnotherWinsTheFirstLevel) {
    ASSERT_NO_FATAL_FAILURE(Launch("cut-and-dunk"));
    ASSERT_TRUE(Becomes("SessionCount", 1));
    // The title's ball hangs from one rope over the hoop; the first level's from two, in a V, higher up.
    const auto levelIsShown = [&] {
        const Color ball = ColorAt({540, 1206});
        return ball.r > 0.7f && ball.b < 0.4f;
    };
    EXPECT_FALSE(levelIsShown());
    ASSERT_TRUE(AfterRepeated([&] { Drag({200, 1127}, {880, 1127}); }, levelIsShown));
    EXPECT_EQ(Stored<int>("LM_CurrentLevel"), 0);
    ASSERT_TRUE(AfterRepeated(
        [&] {
            Drag({150, 1400}, {930, 1400});
        },
        [&] { return Stored<int>("LM_CurrentLevel") == 2; }));
    EXPECT_EQ(Stored<int>("Pashu_StarCount"), 1) << "the ball fell through the star";
    EXPECT_EQ(Quit(), 0);
}

}
}
