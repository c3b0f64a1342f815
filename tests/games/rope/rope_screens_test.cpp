/*
 * Checks that the rope game's panels, buttons, boards and counters show what the managers and
 * prefs hold, and that what they pay is stored. The fixture turns ads off; a test that needs a
 * video configures it before Open, which stores level, coins and gift time, launches the scene and
 * sees to a wallet. PlayTo then takes a round to its result, where buttons are pressed and texts
 * compared with the score. A payout reloads the scene, so what is needed from the old one has to
 * be read before that.
 */
#include <fmt/format.h>

#include "engine/input/input_feed.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"
#include "games/rope/game_manager.h"
#include "games/rope/hud.h"
#include "games/rope/leaderboard.h"
#include "games/rope/player.h"
#include "games/rope/rewards/daily_reward.h"
#include "games/shared/diamond_counter.h"
#include "games/shared/diamond_wallet.h"
#include "kit/widgets/interface.h"
#include "tests/support/play_test.h"

namespace recess::rope {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr std::string_view kLevelKey = GameManager_Rinza::kLevelKey;
constexpr std::string_view kCoinsKey = Dalvo_CoinManager::kCoinsKey;

class RopeScreens : public PlayTest {
protected:
    RopeScreens() { Configure(R"({"ads": {"mode": "none"}})"); }

    /// Level 0, the tutorial, is the one before any level is stored.
    void Open(std::string_view scene, int level, int coins = 0) {
        // Level 0 leaves a stored level alone and does not clear it, so going back to the tutorial
        // takes a ForgetProgress first.
        if (level > 0) Store(kLevelKey, level);
        Store(kCoinsKey, coins);
        // Today's gift would stand before the play button.
        Store(Vaski_DailyRewardManager::LAST_TIME_REWARD_WAS_GIVEN, ToText(Calendar::Now()));
        Launch(scene);
        KeepAWallet();
    }
    /// The shop brings the wallet into the scene; without it, the test brings one.
    static void KeepAWallet() {
        // This has to be called again after a reload if the test goes on to read the counter;
        // where a wallet exists it adds nothing.
        if (!Dalvo_CoinManager::Instance) AddDiamondWallet(kit::SafeArea(*UIController::Instance));
    }
    void WithVideos(float seconds = 1) {
        Configure(fmt::format(R"({{"ads": {{"mode": "house", "clip_seconds": {}}}}})", seconds));
    }
    /// Plays from the title to the result panel.
    void PlayTo(Goal goal) { ASSERT_EQ(Autoplay(goal, 120), goal == Goal::Win ? Outcome::Won : Outcome::Lost); }

    static GameManager_Rinza& Manager() { return *GameManager_Rinza::Instance; }
    static UIHandler_Rinza& Hud() { return *UIHandler_Rinza::Instance; }
    static int Coins() { return Prefs::GetInt(kCoinsKey); }
    static bool Showing(std::string_view text) {
        const auto texts = VisibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static std::string Counter() { return Dalvo_CoinManager::Instance->coinNumberDisplayer->Text; }
    /// The names on the shown rows of a board, with a star on the player's.
    static std::vector<std::string> Ranking(const std::vector<Ref<LeaderboardElement>>& rows) {
        std::vector<std::string> names;
        for (const auto& row : rows) {
            // Hidden rows are skipped, so the result has as many names as the board shows. A
            // crossed-out row ends in a dash, after any star: "B-" for an opponent, "PLAYER*-" for
            // a fallen player.
            if (!row->Owner().IsActiveSelf()) continue;
            const bool crossed = row->crossLine->IsActiveSelf();
            names.push_back(row->username->Text + (row->playerOutline->IsEnabled() ? "*" : "") + (crossed ? "-" : ""));
        }
        return names;
    }
};

TEST_F(RopeScreens, CountsInAnArenaLevelAndShowsWhoIsLeft) {
    Open("rope", 3);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    EXPECT_THAT(ButtonNames(), Contains("play"));
    Press("play");
    EXPECT_TRUE(PlayUntil([] { return Showing("READY ?"); }, 15));
    EXPECT_TRUE(PlayUntil([] { return Showing("GO !"); }, 1));
    EXPECT_TRUE(PlayUntil([] { return !Showing("GO !"); }, 1));
    EXPECT_EQ(Hud()._playerLeftNumberText->Text, std::to_string(Manager().Opponents().size() + 1));
    EXPECT_EQ(Hud()._currentLevelTextGameplay->Text, "LEVEL 3");
}

/// Sells random unlocks at a price that the test sets, where the scene has no shop of its own.
struct PricedShop : Component, UnlockSeller {
    int Price = 150;

    // Takes the seller's place as soon as it is added, so the test can read the price right
    // afterwards.
    void OnCreated() override { UnlockSeller::Instance = this; }
    int CurrentUnlockPrice() const override { return Price; }
};

TEST_F(RopeScreens, TheTitlePointsAtTheShopAtLevelTwoAndEveryFifthLevelUntilTheShopHasBeenOpened) {
    const auto pointing = [] { return Hud()._fingerStartScreen->IsActive(); };
    // Level 2 and the multiples of 5 point, 7 does not. Once the shop-opened key is stored, even 2
    // and 10 stay without the finger. Each case forgets progress first, or that key would carry
    // over into the next.
    for (auto [level, wentToShop, points] : {std::tuple{0, false, false},
                                             {1, false, false},
                                             {2, false, true},
                                             {3, false, false},
                                             {5, false, true},
                                             {7, false, false},
                                             {10, false, true},
                                             {15, false, true},
                                             {2, true, false},
                                             {10, true, false}}) {
        ForgetProgress();
        if (wentToShop) Store(GameManager_Rinza::kWentToShopKey, 1);
        Open("rope", level);
        EXPECT_EQ(pointing(), points) << "level " << level << (wentToShop ? ", shop opened before" : "");
    }

    ForgetProgress();
    Open("rope", 5);
    Press("shop");
    EXPECT_FALSE(pointing());
    Relaunch();
    EXPECT_FALSE(pointing()) << "not again once the shop has been opened";
}

TEST_F(RopeScreens, TheTitleNamesOnlyTheLevelToPlayAsALevel) {
    // A first experience level, and the second level to play.
    Open("rope", 2);
    EXPECT_THAT(VisibleTexts(), Contains("XP LEVEL 1"));
    // MatchesRegex has to match a whole text, so "XP LEVEL 1" does not count as a level title
    // here.
    EXPECT_THAT(VisibleTexts(), Not(Contains(testing::MatchesRegex("LEVEL [0-9]+"))));
    Press("play");
    EXPECT_TRUE(PlayUntil([] { return Showing("LEVEL 2"); }, 2));
}

TEST_F(RopeScreens, BadgesTheShopWhileTheDiamondsPayForAnUnlock) {
    Open("rope", 2, 449);
    // Added only where the scene has no seller. The cases are built from whichever price holds: at
    // 150, a balance of 149 shows no badge, while 150 and 450 do.
    if (!UnlockSeller::Instance) NewObject("Shop").Add<PricedShop>();
    const int price = UnlockSeller::Instance->CurrentUnlockPrice();
    auto& wallet = *Dalvo_CoinManager::Instance;
    for (auto [balance, shown] : {std::pair{price - 1, false}, {price, true}, {0, false}, {3 * price, true}}) {
        // Set on the live wallet without a reload; one frame is enough for both badges to follow.
        wallet.actuelCoinNumber = balance;
        Frames(1);
        EXPECT_EQ(Hud()._shopNotifs->IsActiveSelf(), shown) << balance;
        EXPECT_EQ(Hud()._shopNotifsInShop->IsActiveSelf(), shown) << balance;
    }
}

TEST_F(RopeScreens, PaysAnArenaWinOnceWhicheverButtonIsPressed) {
    Open("rope", 2, 40);
    PlayTo(Goal::Win);
    EXPECT_THAT(ShownPanels(), Contains("LEVEL_SUCCESS"));
    EXPECT_EQ(Hud()._levelWonText->Text, "\n COMPLETE !");
    EXPECT_EQ(Hud()._diamondText->Text, "+" + std::to_string(Manager().CurrentScore()));
    EXPECT_EQ(Ranking(LeaderboardManager::Instance->successLeaderboardElements).front(), "PLAYER*");
    Play(0.3f);
    EXPECT_EQ(Hud()._playerLeftNumberText->Text, "1");
    EXPECT_EQ(Hud()._playerLeftText->Text, "PLAYER \n LEFT");

    const int score = Manager().CurrentScore();
    ASSERT_GT(score, 0);

    // The sum is stored at the press, while the counter waits for the flying diamonds, so leaving
    // in between loses nothing.
    Press("collect");
    EXPECT_EQ(Coins(), 40 + score) << "stored at once";
    EXPECT_EQ(Counter(), "40") << "the counter waits for the diamonds";
    // Two ways to be paid again are tried: a direct call, and a second press on a button made
    // pressable by hand. Both must leave the balance alone, so the lock cannot lie in the disabled
    // button only.
    Manager().TakeCashFlow(500);
    Hud().CollectButton()->Interactable = true;
    Press("collect");
    EXPECT_EQ(Coins(), 40 + score) << "one payout a scene";

    EXPECT_TRUE(PlayUntil([] { return IsPanelShown("TITLE_SCREEN"); }, 10)) << "the payout reloads the scene";
    KeepAWallet();
    EXPECT_EQ(Counter(), std::to_string(40 + score));
    EXPECT_EQ(Coins(), 40 + score);
}

TEST_F(RopeScreens, TriplesForAVideoAndCountsTheDiamondsDown) {
    WithVideos();
    Open("rope", 4);
    PlayTo(Goal::Win);
    Press("triple");
    EXPECT_TRUE(PlayUntil([] { return GameManager_Rinza::Instance->HasPaidOut(); }, 5));
    const int tripled = 3 * Manager().CurrentScore();
    EXPECT_EQ(Coins(), tripled);
    EXPECT_FALSE(Hud().CollectButton()->Interactable);
    // The offer runs down to +0 while the wallet's counter climbs to the full sum; the stored
    // coins had all of it from the start.
    EXPECT_TRUE(PlayUntil([] { return Hud()._diamondText->Text == "+0"; }, 10));
    EXPECT_TRUE(PlayUntil([=] { return Counter() == std::to_string(tripled); }, 5));
}

TEST_F(RopeScreens, APlainLevelCountsItsJumpsAndPaysThem) {
    WithVideos();
    Open("rope-levels", 7);
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 7"));
    PlayTo(Goal::Win);
    // Level 7 asks for 6 + 2 × 7 = 20 jumps, and each pays one diamond.
    EXPECT_EQ(Hud()._compteurText->Text, "20 / 20");
    EXPECT_EQ(Hud()._levelWonText->Text, "LEVEL 7\n COMPLETE !");
    EXPECT_EQ(Hud()._diamondText->Text, "+20");
    Press("collect");
    EXPECT_EQ(Coins(), 20);
    EXPECT_THAT(Logged(LogLevel::Error), Not(Contains(testing::HasSubstr("ledeaderboard"))))
        << "no ranking outside the arena";
    Play(1.5f);
    // At ten diamonds a second, twenty take two seconds, so 1.5 s after the press the counter is
    // under way but not done.
    const int shown = std::stoi(Counter());
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 20) << "a diamond every tenth of a second";
    EXPECT_TRUE(PlayUntil([] { return Counter() == "20"; }, 3));

    ForgetProgress();
    Open("rope-levels", 7);
    PlayTo(Goal::Win);
    Press("triple");
    EXPECT_TRUE(PlayUntil([] { return Manager().HasPaidOut(); }, 5));
    EXPECT_EQ(Hud()._diamondText->Text, "+60");
    EXPECT_EQ(Coins(), 60);
}

TEST_F(RopeScreens, TheTutorialPaysItsGiftAndOffersNoTripling) {
    WithVideos();
    Open("rope", 0, 5);
    PlayTo(Goal::Win);
    EXPECT_EQ(Hud()._levelWonText->Text, "TUTORIAL\n COMPLETE !");
    EXPECT_THAT(ButtonNames(), Not(Contains("triple")));
    EXPECT_FALSE(Hud()._rewardedButtonChestRoom->IsActive());
    // The gift of 100 is already in the offer, so collecting adds the shown amount once to the 5
    // diamonds held.
    EXPECT_EQ(Hud()._diamondText->Text, "+" + std::to_string(100 + Manager().CurrentScore())) << "the gift included";
    Press("collect");
    EXPECT_EQ(Coins(), 5 + 100 + Manager().CurrentScore());
}

TEST_F(RopeScreens, OffersARevivePointsAtTheRankAndLetsItRunOut) {
    WithVideos();
    Open("rope", 5);
    PlayTo(Goal::Lose);
    EXPECT_THAT(ShownPanels(), Contains("ASK_REVIVE"));
    EXPECT_THAT(ButtonNames(), Contains("revive"));
    // The limit of six seconds leaves one to spare. No button is pressed, so letting the offer run
    // out leads to the same panel as declining it.
    EXPECT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, 6)) << "the offer lasts five seconds";
    Play(0.5f);
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 5"));
    const auto ranking = Ranking(LeaderboardManager::Instance->gameOverLeaderboardElements);
    ASSERT_EQ(Count(ranking), Manager().CharacterCountAtStart());
    // PlayerRank() counts from 1 and the rows from 0. Star and dash together mark the player's own
    // row as fallen.
    EXPECT_EQ(ranking[Manager().PlayerRank() - 1], "PLAYER*-");
    Press("retry");
    Frames(2);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
}

TEST_F(RopeScreens, ARevivedPlayerGoesOnAndNoThanksEndsTheLevel) {
    WithVideos();
    Open("rope", 5);
    PlayTo(Goal::Lose);
    Press("revive");
    EXPECT_TRUE(PlayUntil([] { return IsPanelShown("GAMEPLAY"); }, 5));
    EXPECT_EQ(Manager().CurrentGameState, GameState::IN_GAME_REVIVED);

    // The first revive is spent, so this fall skips the offer. The Relaunch further down gives the
    // level a new one to decline.
    PlayTo(Goal::Lose);
    EXPECT_THAT(ShownPanels(), Contains("GAME_OVER")) << "one revive a level";
    Play(0.5f);
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 5")) << "the second fall names the level too";

    Relaunch();
    PlayTo(Goal::Lose);
    Press("decline");
    Frames(2);
    EXPECT_THAT(ShownPanels(), Contains("GAME_OVER"));
    EXPECT_THAT(EventNames("analytics", "fail"), testing::IsEmpty()) << "declining sends no fail";
}

TEST_F(RopeScreens, TheTutorialOffersEachReviveWithItsButtonAndCountdown) {
    WithVideos();
    Open("rope", 0);
    // Unlike an arena level, the tutorial offers a revive at each fall; the three rounds show that
    // the button and the countdown come back every time.
    for (const int fall : {1, 2, 3}) {
        SCOPED_TRACE(fall);
        PlayTo(Goal::Lose);
        ASSERT_THAT(ButtonNames(), Contains("revive"));
        Play(1.2f);
        EXPECT_TRUE(Showing("4")) << "the countdown runs";
        Press("revive");
        ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAMEPLAY"); }, 5));
    }
}

TEST_F(RopeScreens, NoVideoLeavesTheRevivesOrTheTriplingStuckInAnyAdMode) {
    for (const std::string_view mode : {"house", "close-early", "fail-display", "fail-load"}) {
        SCOPED_TRACE(mode);
        Configure(fmt::format(R"({{"ads": {{"mode": "{}", "clip_seconds": 1}}}})", mode));
        ForgetProgress();
        Open("rope", 5);
        PlayTo(Goal::Lose);
        // The button may be missing in a mode with no video to show, so it is pressed only if it
        // is there. Either way the round must go on or be over within 8 s.
        if (FindButton("revive")) Press("revive");
        EXPECT_TRUE(PlayUntil([] { return IsPanelShown("GAMEPLAY") || IsPanelShown("GAME_OVER"); }, 8));
        EXPECT_FALSE(IsPanelShown("ASK_REVIVE"));
        if (IsPanelShown("GAME_OVER")) {
            EXPECT_THAT(VisibleTexts(), Contains("LEVEL 5"));
        }

        ForgetProgress();
        Open("rope", 5);
        PlayTo(Goal::Win);
        if (FindButton("triple")) Press("triple");
        Play(3);
        // Collect is pressed only where the video has not paid. A video that fails or is closed
        // early costs the player the tripling but not the score, so only "house" gives three times
        // as much.
        if (!Manager().HasPaidOut()) Press("collect");
        const int score = Manager().CurrentScore();
        EXPECT_EQ(Coins(), mode == "house" ? 3 * score : score);
        EXPECT_TRUE(PlayUntil([] { return IsPanelShown("TITLE_SCREEN"); }, 10));
    }
}

TEST_F(RopeScreens, RanksTheLosingBoardAroundThePlayer) {
    Open("rope", 1);
    auto& board = *LeaderboardManager::Instance;
    // Four names make five places with the player. The others keep their order around the player's
    // place, and every row below the top one is crossed out: at place 3, A stays plain while B,
    // the player, C and D are crossed. After a win the player takes the top row.
    board.currentUsernames = {"A", "B", "C", "D"};
    struct Case {
        int Place;
        std::vector<std::string> Rows;
    };
    for (const auto& [place, rows] :
         {Case{3, {"A", "B-", "PLAYER*-", "C-", "D-"}}, Case{2, {"A", "PLAYER*-", "B-", "C-", "D-"}},
          Case{5, {"A", "B-", "C-", "D-", "PLAYER*-"}}}) {
        board.InitializeGameOverLeaderboard(5, place);
        EXPECT_EQ(Ranking(board.gameOverLeaderboardElements), rows) << place;
    }
    board.InitializeSuccessLeaderboard(5);
    EXPECT_EQ(Ranking(board.successLeaderboardElements), (std::vector<std::string>{"PLAYER*", "A-", "B-", "C-", "D-"}));
}

TEST_F(RopeScreens, NamesEveryOpponentDifferentlyAndKeepsThePlayersName) {
    Open("rope", 6);
    auto names = LeaderboardManager::Instance->currentUsernames;
    EXPECT_EQ(Count(names), Count(Manager().Opponents()));
    // std::unique only drops equal neighbours, so the names are sorted first; if it returns the
    // end, there were no duplicates. Sorting a copy leaves the board's own order unchanged.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());

    Tap(Vector2(FindByName("player-name")->Position()));
    InputFeed::Type("Zed");
    // A tap elsewhere takes the focus from the field, which is what stores the name.
    Tap({540, 900});
    EXPECT_EQ(Prefs::GetText(kPlayerNameKey), "Zed") << "stored as soon as the field lets go";
    Relaunch();
    EXPECT_EQ(LeaderboardManager::Instance->playerUsername, "Zed");
    EXPECT_THAT(VisibleTexts(), Contains("Zed"));
}

TEST_F(RopeScreens, TheEndlessModeShowsItsBestAndNoTutorial) {
    Store(GameManager_Rinza::kBestScoreKey, 12);
    Launch("rope-endless");
    Play(3);
    EXPECT_THAT(VisibleTexts(), Contains("12"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("TUTORIAL")));
    EXPECT_THAT(VisibleTexts(), Not(Contains("READY ?")));
}

TEST_F(RopeScreens, PromotesTheOtherGamesThatHaveAPage) {
    Open("rope", 4);
    EXPECT_THAT(ButtonNames(), Not(Contains("cross-promo")));
    EXPECT_THAT(ButtonNames(), Contains("settings"));

    // Without a page for any other game there is no button; once one page is configured, a
    // relaunch brings it.
    Configure(R"({"links": {"games": {"hoop-tower": "https://example.org/hoop"}}})");
    Relaunch();
    Press("cross-promo");
    EXPECT_THAT(EventNames("link"), ElementsAre("https://example.org/hoop"));
}

TEST_F(RopeScreens, AsksForConsentOnceAndSchedulesTheReminders) {
    Configure(R"({"ads": {"mode": "none", "consent_applies": true}})");
    Open("rope", 1);
    Play(1);
    Press("consent-accept");
    EXPECT_FALSE(EventNames("notification").empty());
    Relaunch();
    Play(1);
    // The answer is kept over the relaunch: the question is not asked again, and the play button
    // can be reached.
    EXPECT_THAT(ButtonNames(), Not(Contains("consent-accept")));
    EXPECT_THAT(ButtonNames(), Contains("play"));
}

}
}
