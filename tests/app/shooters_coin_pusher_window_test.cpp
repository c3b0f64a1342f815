#include "tests/app/window_test.h"

namespace recess {
namespace {

/// The coin pusher played with the real mouse: the drops it buys and the coins it is paid show in what it stores.
class CoinPusherWindow : public WindowTest {};

TEST_F(CoinPusherWindow, ClickedCoinsPushOthersOffAndThePayOutIsKeptAfterQuitting) {
    constexpr Vector2 kPlay{540, 360};
    constexpr Vector2 kTray[] = {{400, 1050}, {540, 1000}, {680, 1050}};
    ASSERT_NO_FATAL_FAILURE(Launch("coin-pusher"));
    // The first stored balance comes with the first pay-out at the front edge.
    bool paid = false;
    for (int round = 0; round < 12 && !paid; ++round) {
        Click(kPlay);
        for (const Vector2& spot : kTray) Click(spot);
        paid = Eventually([&] { return Stored<int>("Key_CurrentCoin") > 0; }, 1.5);
    }
    ASSERT_TRUE(paid);
    EXPECT_EQ(Quit(), 0);
    EXPECT_GT(Stored<int>("Key_CurrentCoin"), 0);
}

}
}
