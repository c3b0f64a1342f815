/*
 * Plays the basketball scenes through their title, game-over, wheel and gift-box screens and
 * checks what these offer, credit and store. The tests share a fixture that stores the level
 * before it launches, so that the scene loads at that level. Stars are the cash kept under
 * Key_CurrentCash, and payouts are read from that number, as a difference where cash may already
 * be there. Steps within a test build on each other: the second half of a test plays on in the
 * scene the first half left.
 */
#include <algorithm>

#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "services/cash/money_manager.h"
#include "services/cash/upgrade_manager.h"
#include "services/challenges/challenge_manager.h"
#include "services/challenges/daily_challenge.h"
#include "services/promotion/capture_mode.h"
#include "services/rewards/lottery_manager.h"
#include "services/shop/customization_manager.h"
#include "tests/support/play_test.h"

namespace recess::hoop_tower {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class HoopMenu : public PlayTest {
protected:
    // Some loads put an announcement over the title, as the shop's does at level 2, and its close
    // button has to go before the title's own buttons can be pressed. A load without one has no
    // such button, hence the check.
    void Open(int level, std::string_view scene = "hoop-tower") {
        Store("LM_CurrentLevel", level);
        Launch(scene);
        if (FindButton("close")) Press("close");
        // Long enough for a video to be ready and for the buttons that offer one to notice.
        Play(1);
    }
    static int Cash() { return Prefs::GetInt("Key_CurrentCash"); }
    // Holds only when the panel is shown alone; a second panel beside it keeps the wait going
    // until the seconds run out.
    [[nodiscard]] bool Shows(std::string panel, float seconds = 3) {
        return PlayUntil([panel] { return ShownPanels() == std::vector<std::string>{panel}; }, seconds);
    }
};

TEST_F(HoopMenu, EveryCourseHoldsTheServicesOfTheTowerAndNoChallengeCountsTwice) {
    for (const std::string_view scene : {"hoop-tower", "hoop-tower-endless", "hoop-target"}) {
        Open(3, scene);
        EXPECT_TRUE(ChallengeManager::Instance) << scene;
        EXPECT_TRUE(DailyChallengeManager::Instance) << scene;
        EXPECT_TRUE(CustomizationManager::Instance) << scene;
        EXPECT_TRUE(UpgradeManager::Instance) << scene;
        EXPECT_TRUE(LotteryManager::Instance) << scene;
        EXPECT_GE(UIController::Instance->GetPanelIndex(UIPanelName::LOOT_BOX), 0) << scene;
        EXPECT_TRUE(FindInScene<UAManager>()) << scene;
        // The money wallet would empty the cash that the stars are.
        EXPECT_FALSE(MoneyManager::Instance) << scene;

        const auto& listed = ChallengeManager::Instance->AvailableChallenges;
        const auto& daily = DailyChallengeManager::Instance->AvailableChallenges;
        // With either list empty the loop below would pass without having compared anything.
        EXPECT_FALSE(listed.empty() || daily.empty()) << scene;
        for (const auto& challenge : daily) {
            EXPECT_EQ(std::ranges::count(listed, challenge), 0) << scene << ": " << challenge->Name();
        }
    }
}

TEST_F(HoopMenu, TheTitlesBonusLevelIsLockedUntilBonusLevelsBeginAndThenPaysForTheNextLoad) {
    struct Case {
        int Level;
        bool Open;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{4, true}}) {
        // Open overwrites the level alone, so whatever the case before left in the store has to be
        // dropped here.
        ForgetProgress();
        Open(c.Level);
        Play(0.5f);
        EXPECT_EQ(FindButton("bonus-start").has_value(), c.Open) << "level " << c.Level;
        EXPECT_EQ(std::ranges::count(VisibleTexts(), "BONUS AT LEVEL 2"), c.Open ? 0 : 1) << "level " << c.Level;
    }

    // Relies on the loop ending with level 4 loaded and its bonus button open. The panel comes
    // with a new load of the scene, hence ten seconds in place of the usual three.
    Press("bonus-start");
    ASSERT_TRUE(Shows("BONUS_LEVEL", 10));
    EXPECT_TRUE(LevelManagerCylindre_Brenx::Current().isBonusLevel);
}

TEST_F(HoopMenu, FreeStarsOnTheTitleAndTheGameOverScreenPayWhatTheySay) {
    Configure(R"({"ads": {"mode": "house", "clip_seconds": 0.5}})");
    Open(3);
    ASSERT_THAT(VisibleTexts(), Contains("+20 STARS"));
    Press("free-stars");
    // Waits for any gain at all, so that a wrong amount fails below with its number instead of
    // timing out here.
    ASSERT_TRUE(PlayUntil([] { return Cash() > 0; }, 10));
    EXPECT_EQ(Cash(), 20);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));

    Press("play");
    ASSERT_EQ(Autoplay(Goal::Lose, 60), Outcome::Lost);
    Press("decline");
    ASSERT_TRUE(Shows("GAME_OVER"));
    // Read again after the round, so that stars gained while playing stay out of the difference.
    const int before = Cash();
    Press("free-stars");
    ASSERT_TRUE(PlayUntil([before] { return Cash() > before; }, 10));
    EXPECT_EQ(Cash() - before, 20);
}

TEST_F(HoopMenu, HomeLeavesForTheTitleFromPlayAndFromTheGameOverScreen) {
    // Without videos there is no revive to decline: the loss further down leads straight to
    // GAME_OVER.
    Configure(R"({"ads": {"mode": "none"}})");
    // Stands for points carried over from earlier levels. Leaving by home must keep the 7, while
    // the loss later on must clear it.
    Store("Score", 7);
    Open(4);
    Press("play");
    Play(1);
    Press("home");
    Play(1);
    EXPECT_THAT(ShownPanels(), Contains("TITLE_SCREEN"));
    EXPECT_FALSE(GameManager_Brenx::Instance->gameOn);
    EXPECT_EQ(Prefs::GetInt("Score"), 7) << "leaving a level keeps what the levels before it carried";

    // No press on play is needed, since Autoplay starts from the title by itself.
    ASSERT_EQ(Autoplay(Goal::Lose, 60), Outcome::Lost);
    ASSERT_TRUE(Shows("GAME_OVER"));
    EXPECT_THAT(ButtonNames(), Not(Contains("free-stars"))) << "no video is ready";
    Press("home");
    Play(1);
    EXPECT_THAT(ShownPanels(), Contains("TITLE_SCREEN"));
    EXPECT_FALSE(GameManager_Brenx::Instance->gameOn);
    EXPECT_EQ(Prefs::GetInt("Score"), 0) << "a lost game still ends the run";
    // One loss in all, so going home in the middle of the level was not counted as another.
    EXPECT_EQ(Prefs::GetInt("LooseCount"), 1);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 4);
}

TEST_F(HoopMenu, TheWheelAndTheGiftBoxSayWhatTheyCreditAndTheSpentFreeSpinShowsTheVideo) {
    Open(5);
    Press("wheel");
    Play(0.5f);
    LotteryManager& wheel = *LotteryManager::Instance;
    for (const auto& sector : wheel.currentLotteryRewards) {
        if (sector->rewardValue > 0) {
            // Stars are credited twice, and the label has to show the doubled amount: a sector
            // worth 10 reads "+20".
            EXPECT_EQ(sector->rewardText->Text, "+" + std::to_string(2 * sector->rewardValue));
        }
    }
    // Pictures are told apart by their texture corner. The last comparison of this group makes
    // sure the two sprites differ there, for otherwise both checks would hold for one and the same
    // picture.
    EXPECT_EQ(wheel.buttonInfo->Picture.UvMin, wheel.freeSpinSprite.UvMin);
    Press("spin");
    Play(6);
    ASSERT_TRUE(wheel.wonReward);
    // Nothing was credited before the spin, so the whole total is the prize.
    EXPECT_EQ("+" + std::to_string(Cash()), wheel.wonReward->rewardText->Text);
    EXPECT_EQ(wheel.buttonInfo->Picture.UvMin, wheel.rewardSpinSprite.UvMin);
    EXPECT_NE(wheel.rewardSpinSprite.UvMin, wheel.freeSpinSprite.UvMin);

    const int before = Cash();
    UIController::Instance->ShowPanel(UIPanelName::LOOT_BOX);
    Play(0.5f);
    // The number of taps the box needs is left open, up to six. Stopping at the first change of
    // the total leaves the gift as the only difference.
    for (int tap = 0; tap < 6 && Cash() == before; ++tap) {
        Press("open-box");
        Play(0.2f);
    }
    ASSERT_GT(Cash(), before);
    EXPECT_THAT(VisibleTexts(), Contains("+" + std::to_string(Cash() - before)));
}

}
}
