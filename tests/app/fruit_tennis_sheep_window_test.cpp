#include "tests/app/window_test.h"

namespace recess {
namespace {

/// The sheep game played with the real mouse.
class HerdingWindow : public WindowTest {};

TEST_F(HerdingWindow, AQuickStrokeSetsTheFlockWalkingAndTheFirstFieldIsWonAndKept) {
    ASSERT_NO_FATAL_FAILURE(Launch("sheep-herding"));
    const auto kept = [&] { return Stored<int>("LM_CurrentLevel") == 2; };
    EXPECT_FALSE(kept());
    // A fence drawn across the field behind the flock sets it walking, the first field leads it straight to the pen
    // (faster with the speed button), and a tap on the won field goes on. Strokes and taps that come too soon or
    // while the flock walks change nothing, and are simply made again.
    constexpr Vector2 kSpeed{970, 1670};
    for (int round = 0; round < 30 && !kept(); ++round) {
        Drag({250, 300}, {830, 300});
        Click(kSpeed);
        Click({540, 500});
        (void)Eventually(kept, 0.5);
    }
    EXPECT_TRUE(kept());
    EXPECT_EQ(Quit(), 0);
}

}
}
