#include "tests/app/window_test.h"

namespace recess {
namespace {

/// The word and puzzle games played with the real mouse.
class WordGamesWindow : public WindowTest {};

TEST_F(WordGamesWindow, APathDrawnFromTheThreeSolvesTheFirstNumberPathAndTheNextLevelOutlivesAQuit) {
    // The first level is a row of four cells with a 3 at its left end.
    constexpr Vector2 kThree{338, 1032};
    constexpr Vector2 kLastCell{740, 1032};
    constexpr Vector2 kContinue{540, 700};
    ASSERT_NO_FATAL_FAILURE(Launch("number-path"));
    EXPECT_EQ(Stored<int>("LM_CurrentLevel"), 0);
    // The success panel lets a tap through only once its prompt has shown; until then the tap is made again.
    ASSERT_TRUE(AfterRepeated(
        [&] {
            Drag(kThree, kLastCell);
            Click(kContinue);
        },
        [&] { return Stored<int>("LM_CurrentLevel") == 2; }));
    EXPECT_EQ(Quit(), 0);

    ASSERT_NO_FATAL_FAILURE(Launch("number-path"));
    EXPECT_EQ(Quit(), 0);
    EXPECT_EQ(Stored<int>("LM_CurrentLevel"), 2);
}

}
}
