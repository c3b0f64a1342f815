#include "tests/app/window_test.h"

namespace recess {
namespace {

constexpr Vector2 kPower{350, 300};
constexpr Vector2 kRate{730, 300};

/// The tube shooter's shop worked with the real mouse: what it stores shows each purchase and that it lasts.
class TubeShopWindow : public WindowTest {
protected:
    bool Becomes(const std::string& key, const std::string& value) {
        return Eventually([&] { return Stored<std::string>(key) == value; }, 10);
    }
};

TEST_F(TubeShopWindow, SavedMoneyBuysBothUpgradesAndTheyAreThereAfterAQuit) {
    {
        PrefStore store(DataFolder());
        store.Set("Money", std::string("150"));
        store.Commit();
    }
    ASSERT_NO_FATAL_FAILURE(Launch("tube-shooter"));
    Click(kPower);
    ASSERT_TRUE(Becomes("FirePower", "11"));
    EXPECT_EQ(Stored<std::string>("Money"), "110");
    Click(kRate);
    ASSERT_TRUE(Eventually([&] { return Stored<float>("FireRate") == 3; }, 10));
    EXPECT_EQ(Stored<std::string>("Money"), "50");
    // Neither costs $50 any more: a click on a button it cannot pay for buys nothing.
    Click(kPower);
    EXPECT_FALSE(Eventually([&] { return Stored<std::string>("Money") != "50"; }, 1));
    EXPECT_EQ(Quit(), 0);

    ASSERT_NO_FATAL_FAILURE(Launch("tube-shooter"));
    EXPECT_EQ(Quit(), 0);
    EXPECT_EQ(Stored<std::string>("FirePower"), "11");
    EXPECT_EQ(Stored<float>("FireRate"), 3);
    EXPECT_EQ(Stored<std::string>("Money"), "50");
}

}
}
