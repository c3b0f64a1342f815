/*
 * Wins an ordinary level, watches the video offered on the success screen and checks that the
 * reloaded scene is a bonus level, with the win counted and the payment used up.
 */
#include "engine/storage/prefs.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "tests/support/play_test.h"

namespace recess::hoop_tower {
namespace {

using testing::Contains;
using testing::ElementsAre;

class HoopSuccessBonus : public PlayTest {
protected:
    static LevelManagerCylindre_Brenx& Levels() { return LevelManagerCylindre_Brenx::Current(); }
};

TEST_F(HoopSuccessBonus, AVideoWatchedOnTheSuccessScreenMakesTheNextLoadABonusLevel) {
    Configure(R"({"ads": {"mode": "house", "clip_seconds": 0.5}})");
    Store("LM_CurrentLevel", 5);
    Launch("hoop-tower");
    if (FindButton("close")) Press("close");
    Press("play");
    ASSERT_EQ(Autoplay(Goal::Win, 120), Outcome::Won);
    // Bonus levels also come by chance, so the level just won has to be an ordinary one before the
    // later check can be put down to the video.
    ASSERT_FALSE(Levels().isBonusLevel);
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("LEVEL_SUCCESS"); }, 5));
    ASSERT_THAT(ButtonNames(), Contains("bonus-level"));

    Press("bonus-level");
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("BONUS_LEVEL"); }, 10)) << "the reward reloads the scene";
    EXPECT_THAT(ShownPanels(), ElementsAre("BONUS_LEVEL"));
    EXPECT_TRUE(Levels().isBonusLevel);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 6) << "the level that was won counts";
    EXPECT_EQ(Prefs::GetInt("PayForLevelBonus"), 0) << "one bonus level per video";
}

}
}
