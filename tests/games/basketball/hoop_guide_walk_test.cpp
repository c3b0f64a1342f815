/*
 * Plays through the hoop tower's screens by pressing the buttons a player would, and checks which
 * panels, popups and buttons show after each step. The helpers carry a run from one level start to
 * the next: an offer over the start is closed, the level is lost or won, and a bonus level that
 * comes in between is left. Progress is forgotten first, then settings and the stored level are
 * written, and only then is the scene launched. Offers vary from start to start, so tests search
 * for them within a bounded number of starts.
 */
#include <set>

#include "engine/storage/prefs.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "games/basketball/hoop_tower/popups/popup_manager.h"
#include "services/shop/custom_item.h"
#include "tests/support/play_test.h"

namespace recess::hoop_tower {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Level starts enough for every offer to come up.
constexpr int kMostStarts = 40;

/// Walks the tower's screens as a player does: every one that play reaches must also let the player out.
class HoopGuideWalk : public PlayTest {
protected:
    /// A returning player, past every announcement and the request for a rating.
    void OpenAt(int level, std::string_view scene = "hoop-tower") {
        Store("LM_CurrentLevel", level);
        // Without this mark, level 7 opens on RATE_PANEL instead of the title.
        Store("RateDone", 1);
        Launch(scene);
    }

    /// The level is lost, the revive turned down, and the same level played again at once.
    void LoseAndRetry() {
        // A bonus level is not lost and retried, so it takes its own way out. A failed ASSERT in a
        // helper returns only from the helper, and the test that called it goes on.
        if (Levels().isBonusLevel) return LeaveBonusLevel();
        ASSERT_EQ(Autoplay(Goal::Lose, 120), Outcome::Lost);
        Press("decline");
        ASSERT_THAT(ShownPanels(), Contains("GAME_OVER"));
        Press("retry");
        Play(1);
    }

    /// A bonus level may come in place of the next attempt: its offer is turned down, or, paid for, it is played.
    void LeaveBonusLevel() {
        // The decline button may take up to 3 s to appear. If it has not come by then, the bonus
        // level counts as paid for and is won instead.
        if (FindButton("decline") || PlayUntil([] { return FindButton("decline").has_value(); }, 3)) {
            Press("decline");
        } else {
            ASSERT_EQ(Autoplay(Goal::Win, 120), Outcome::Won);
            Press("next");
        }
        Play(1);
    }

    /// Turns down whatever offer lies over the start of the level.
    void CloseAnyOffer() {
        Play(1);
        if (!ShownPopups().empty()) Press("close");
    }

    /// Plays level starts, each lost and tried again, until that offer comes up.
    [[nodiscard]] bool StartUntilOffered(const std::string& offer) {
        for (int start = 0; start < kMostStarts; ++start) {
            Play(1);
            // The offer has to be the only one showing, and it is left open for the caller to act
            // on. Any other is closed and the level lost to reach the next start; after 40 starts
            // the search gives up.
            if (ShownPopups() == std::vector{offer}) return true;
            CloseAnyOffer();
            LoseAndRetry();
        }
        return false;
    }

    /// Wins levels until the next one is a bonus level.
    [[nodiscard]] bool WinUntilBonus() {
        // If the level is already a bonus level, nothing is played and the result is true;
        // otherwise the loop stops on the bonus level without playing it.
        for (int level = 0; level < kMostStarts && !Levels().isBonusLevel; ++level) {
            CloseAnyOffer();
            if (Autoplay(Goal::Win, 120) != Outcome::Won) return false;
            // A win may unlock a ball, and its panel, with the equip button, comes before the one
            // with next.
            if (FindButton("equip")) Press("equip");
            Press("next");
            Play(1);
        }
        return Levels().isBonusLevel;
    }

    static std::vector<std::string> ShownPopups() {
        std::vector<std::string> shown;
        for (const auto& popup : UIPopupManager::Instance->AvailablePopups) {
            if (popup->Owner().IsActive()) shown.push_back(PopupNameText(popup->PopupName));
        }
        return shown;
    }
    static bool BackdropIsUp() { return UIPopupManager::Instance->FullScreenBackgroundGO->IsActive(); }
    static LevelManagerCylindre_Brenx& Levels() { return LevelManagerCylindre_Brenx::Current(); }
};

TEST_F(HoopGuideWalk, EachOfferOfALevelStartComesUpInPlayAndClosesAgain) {
    const std::set<std::string> offers{"POPUP_UNLOCK_BALL", "POPUP_BONUS_LEVEL", "FULLSCREEN_UNLOCK_BALL",
                                       "FULLSCREEN_BONUS_LEVEL"};
    std::set<std::string> seen;
    // Level starts come one after another, each lost and tried again, until every offer has been seen.
    for (const char* scene : {"hoop-tower", "hoop-tower-endless"}) {
        ForgetProgress();
        OpenAt(7, scene);
        Press("play");
        // The second scene adds to what the first has shown, and no more starts are played once
        // all four offers have been seen.
        for (int start = 0; start < kMostStarts && seen != offers; ++start) {
            SCOPED_TRACE(fmt::format("{}, start {}", scene, start));
            Play(1);
            const std::vector<std::string> shown = ShownPopups();
            ASSERT_LE(shown.size(), 1u);
            if (!shown.empty()) {
                const bool fullScreen = shown.front().starts_with("FULLSCREEN");
                EXPECT_EQ(BackdropIsUp(), fullScreen);
                EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY")) << "an offer lies over play, not in place of it";
                seen.insert(shown.front());
                Press("close");
                Play(1);
                EXPECT_THAT(ShownPopups(), IsEmpty());
                EXPECT_FALSE(BackdropIsUp());
                EXPECT_FALSE(FindButton("close"));
            }
            LoseAndRetry();
        }
    }
    EXPECT_EQ(seen, offers);
}

TEST_F(HoopGuideWalk, NoOfferBeforeTheThirdLevelNorWithoutAVideo) {
    OpenAt(2);
    // Level 2 opens with the ball shop announcement, which keeps play away until it is closed.
    Press("close");
    Press("play");
    Play(1);
    EXPECT_THAT(ShownPopups(), IsEmpty());

    ForgetProgress();
    // Level 7 is high enough for offers, as other tests here show, so it is the lack of a video
    // that keeps them away.
    Configure(R"({"ads": {"mode": "none"}})");
    OpenAt(7);
    Press("play");
    Play(1);
    EXPECT_THAT(ShownPopups(), IsEmpty());
}

TEST_F(HoopGuideWalk, TheVideoOfAnOfferPaysWhatItOffers) {
    Configure(R"({"ads": {"clip_seconds": 1}})");
    // The endless tower draws its floors afresh at each attempt, and so its offers too.
    OpenAt(7, "hoop-tower-endless");
    Press("play");
    ASSERT_TRUE(StartUntilOffered("POPUP_UNLOCK_BALL"));
    // This relies on the new-ball popup being first in AvailablePopups. The item is kept by itself
    // because the popup has closed by the time ownership is checked.
    const auto offered = UIPopupManager::Instance->AvailablePopups.front().As<UIPopUPNewSkin>()->item;
    ASSERT_TRUE(offered);
    ASSERT_FALSE(offered->Owned());
    Press("new-ball");
    ASSERT_TRUE(PlayUntil([] { return ShownPopups().empty(); }, 5));
    EXPECT_TRUE(offered->Owned());

    LoseAndRetry();
    ASSERT_TRUE(StartUntilOffered("POPUP_BONUS_LEVEL"));
    Press("play-bonus");
    ASSERT_TRUE(PlayUntil([] { return Levels().isBonusLevel; }, 5)) << "the video turns the level into a bonus level";
    EXPECT_THAT(ShownPanels(), ElementsAre("BONUS_LEVEL"));
    EXPECT_FALSE(FindButton("play-bonus")) << "it has been paid for already";
    EXPECT_EQ(Autoplay(Goal::Win, 120), Outcome::Won);
    Press("next");
    Play(1);
    EXPECT_FALSE(Levels().isBonusLevel);
}

TEST_F(HoopGuideWalk, EachTutorialAndAnnouncementOfTheTitleIsDismissedOnceForGood) {
    struct Case {
        int Level;
        const char* Panel;
        const char* Heading;
        // Null where closing the announcement brings no button to check.
        const char* Opens;
    };
    for (const Case& c :
         {Case{1, "TITLE_SCREEN", "HOW TO PLAY", nullptr}, Case{2, "TUTO_UNLOCKED_SHOP", "BALL SHOP", "shop"},
          Case{3, "TUTO_UNLOCKED_LOTTERY", "LUCKY WHEEL", "wheel"},
          Case{4, "TUTO_UNLOCKED_CHALLENGES", "DAILY CHALLENGE", "daily"}, Case{5, "POPUP", "BONUS LEVELS", nullptr}}) {
        SCOPED_TRACE(c.Heading);
        ForgetProgress();
        Store("LM_CurrentLevel", c.Level);
        Launch("hoop-tower");
        EXPECT_THAT(ShownPanels(), Contains(c.Panel));
        EXPECT_THAT(VisibleTexts(), Contains(c.Heading));
        EXPECT_FALSE(FindButton("play")) << "the title waits for the player to read";
        Press("close");
        EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
        if (c.Opens) {
            EXPECT_TRUE(FindButton(c.Opens));
        }
        // Progress is kept across Relaunch, so this proves that the dismissal was stored and not
        // just remembered by the scene.
        Relaunch();
        EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
        EXPECT_TRUE(FindButton("play")) << "nothing lies over the title any more";
    }
}

TEST_F(HoopGuideWalk, TheChallengeTutorialStartsAFreshDailyChallenge) {
    Store("LM_CurrentLevel", 4);
    Store("DC_CurrentChallengeIndex", 0);
    // Stored as 24 and read back as 0 after the launch, because the tutorial at level 4 resets it.
    // The gift test stores the same value but opens at level 7, where it has to survive.
    Store("Key_Daily_Dunk_progress_", 24.f);
    Launch("hoop-tower");
    EXPECT_EQ(Prefs::GetFloat("Key_Daily_Dunk_progress_"), 0) << "the challenge it presents begins from nothing";
}

TEST_F(HoopGuideWalk, EveryScreenOfTheTitleOpensAndClosesBackToIt) {
    OpenAt(7);
    for (const auto& [button, panel] : {std::pair{"shop", "SHOP"}, {"wheel", "LOTTERY"}}) {
        SCOPED_TRACE(panel);
        Press(button);
        EXPECT_THAT(ShownPanels(), ElementsAre(panel));
        Press("close");
        EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    }
    // OpenAt is not used here, because it marks the rating as done and RATE_PANEL would not come.
    ForgetProgress();
    Store("LM_CurrentLevel", 7);
    Launch("hoop-tower");
    ASSERT_THAT(ShownPanels(), ElementsAre("RATE_PANEL"));
    Press("later");
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
}

TEST_F(HoopGuideWalk, TheGiftOfADailyChallengeOpensAndLeadsBackToTheTitle) {
    Store("DC_CurrentChallengeIndex", 0);
    Store("Key_Daily_Dunk_progress_", 24.f);
    OpenAt(7);
    Press("play");
    // Progress starts at 24, so a short spell of play is enough to finish the challenge; the gift
    // is then claimed after a relaunch.
    Autoplay(Goal::Play, 15);
    Relaunch();
    Press("claim");
    ASSERT_TRUE(PlayUntil([] { return ShownPanels() == std::vector<std::string>{"LOOT_BOX"}; }, 2));
    const auto opened = [] { return std::ranges::count(VisibleTexts(), "Tap to carry on") > 0; };
    // The loop stops as soon as the closing text shows, with ten taps as its limit. The same
    // button then leads back to the title, so a tap too many would leave the panel before the
    // check.
    for (int tap = 0; tap < 10 && !opened(); ++tap) {
        Press("open-box");
        Play(0.3f);
    }
    ASSERT_TRUE(PlayUntil(opened, 2));
    Press("open-box");
    ASSERT_TRUE(PlayUntil([] { return ShownPanels() == std::vector<std::string>{"TITLE_SCREEN"}; }, 2));
    EXPECT_TRUE(FindButton("play"));
}

TEST_F(HoopGuideWalk, EveryScreenOfALevelLeadsOnToTheNext) {
    OpenAt(6);
    Press("play");
    CloseAnyOffer();
    LoseAndRetry();
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
    // An offer may lie over either start, so each is cleared before the level is played on.
    CloseAnyOffer();
    ASSERT_EQ(Autoplay(Goal::Win, 120), Outcome::Won);
    ASSERT_THAT(ShownPanels(), ElementsAre("POPUP_UNLOCK")) << "level 6 wins a ball";
    Press("equip");
    EXPECT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS"));
    Press("next");
    Play(1);
    EXPECT_EQ(Levels().CurrentLevelIndex, 7);
}

TEST_F(HoopGuideWalk, AnOfferedBonusLevelIsPlayedOrTurnedDown) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "played" : "turned down");
        ForgetProgress();
        Configure(R"({"ads": {"clip_seconds": 1}})");
        OpenAt(2);
        Press("close");
        Press("play");
        ASSERT_TRUE(WinUntilBonus());
        ASSERT_THAT(ShownPanels(), ElementsAre("BONUS_LEVEL"));
        if (accept) {
            // The player takes the offer itself.
            EXPECT_EQ(Autoplay(Goal::Win, 120), Outcome::Won);
            Press("next");
        } else {
            Press("decline");
        }
        Play(1);
        EXPECT_FALSE(Levels().isBonusLevel);
        EXPECT_THAT(ShownPanels(), Not(Contains("BONUS_LEVEL")));
    }
}

}
}
