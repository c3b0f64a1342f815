/*
 * Takes the daily challenge through its whole round: one is started, completed by a level win,
 * claimed into the loot box, and replaced after a three-hour wait. The fixture builds the managers
 * and the card in one launch. The tests then win levels, claim and move the calendar, and read the
 * outcome from the manager, the panels and the visible texts. Where a test needs stored values, it
 * writes them before `Open`, so that the launch meets them.
 */
#include "services/challenges/daily_challenge.h"
#include "framework/flow/level_manager.h"
#include "kit/widgets/widgets.h"
#include "services/challenges/challenge_manager.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* kIndexKey = "DC_CurrentChallengeIndex";

/// A daily card over two challenges of one level each, in a scene with a loot box panel to claim into.
class DailyChallenge : public PlayTest {
protected:
    void Open() {
        Launch([] {
            NewObject("Levels").Add<LevelManager>();
            NewObject("Challenges").Add<ChallengeManager>();
            UIController& ui = kit::Interface();
            kit::Panel(ui, UIPanelName::GAMEPLAY, true);
            kit::Panel(ui, UIPanelName::LOOT_BOX);

            Object& root = NewObject("Daily");
            auto& daily = root.Add<DailyChallengeManager>();
            for (const char* name : {"WinOne", "WinAnother"}) {
                auto& challenge = root.AddChild(name).Add<Challenge_CompleteXLevels>();
                // With a target of one, a single `LevelUp` completes whichever of the two
                // challenges is current.
                challenge.Target = 1;
                daily.AvailableChallenges.emplace_back(challenge);
            }

            Object& screen = kit::SafeArea(ui);
            auto& card = screen.Add<DailyChallengeDisplayer>();
            card.ChallengeDescription = kit::Text(screen, "");
            card.IN_PROGRESS_GO = kit::Text(screen, "in progress").Owner();
            card.COMPLETED_GO = kit::Text(screen, "claim").Owner();
            card.CLAIMED_GO = kit::Text(screen, "wait").Owner();
            card.TimeUntilNextChallengeDisplayer = kit::Text(card.CLAIMED_GO, "");
            card.ClosedPosition = NewObject("Closed");
            card.OpenPosition = NewObject("Open");
        });
        Play(0.3f);
    }

    static DailyChallengeManager& Daily() { return *DailyChallengeManager::Instance; }
    static void WinALevel() { LevelManager::Instance->LevelUp(); }
    static void Claim() { DailyChallengeDisplayer::Instance->TryClaimGift(); }
    void Wait(TimeSpan span) {
        // The jump is relative, so waits add up: one hour and then two reach the three hours that
        // follow a claim.
        Calendar::Set(Calendar::Now() + span);
        // Two refreshes: the first starts a challenge that is due, the second shows it.
        Play(0.6f);
    }
};

TEST_F(DailyChallenge, IsClaimedOnlyOnceCompleteAndComesBackAfterTheWait) {
    Open();
    ASSERT_TRUE(Daily().CurrentChallenge);
    EXPECT_TRUE(Prefs::Has(kIndexKey));
    EXPECT_EQ(Daily().CurrentChallenge->CurrentProgress(), 0);
    EXPECT_THAT(VisibleTexts(), Contains("in progress"));

    // Refused while in progress: no gift opens.
    Claim();
    Play(0.3f);
    EXPECT_THAT(ShownPanels(), Not(Contains("LOOT_BOX")));

    WinALevel();
    Play(0.3f);
    EXPECT_THAT(VisibleTexts(), Contains("claim"));
    Claim();
    Play(0.3f);
    EXPECT_THAT(ShownPanels(), Contains("LOOT_BOX"));
    EXPECT_FALSE(Prefs::Has(kIndexKey));
    EXPECT_EQ(Daily().CurrentChallenge->CurrentStatus, ChallengeState::CLAIMED);
    // The wait is three hours and a moment of it has passed, so a reading from 02:59:50 to
    // 02:59:59 matches.
    EXPECT_THAT(VisibleTexts(), Contains(testing::StartsWith("02:59:5")));

    // A second claim of the same challenge gives nothing more.
    Claim();
    EXPECT_EQ(Daily().CurrentChallenge->CurrentStatus, ChallengeState::CLAIMED);

    Wait(TimeSpan::FromHours(1));
    // Two of the three hours are still to go. The relaunch shows that the wait outlives the
    // running manager.
    Relaunch();
    Play(0.3f);
    EXPECT_FALSE(Daily().CurrentChallenge);
    EXPECT_THAT(VisibleTexts(), Contains("wait"));

    Wait(TimeSpan::FromHours(2));
    ASSERT_TRUE(Daily().CurrentChallenge);
    EXPECT_EQ(Daily().CurrentChallenge->CurrentStatus, ChallengeState::IN_PROGRESS);
    EXPECT_THAT(VisibleTexts(), Contains("in progress"));
    EXPECT_TRUE(Prefs::Has(kIndexKey));
}

TEST_F(DailyChallenge, AStoredPlaceOutsideTheListStartsAFreshOne) {
    // The list has two entries, so 2 is the first place past its end, -1 lies before it and 1 <<
    // 30 is far beyond.
    for (const int index : {2, -1, 1 << 30}) {
        // Clears what the previous index left stored, so that each one meets a first launch.
        ForgetProgress();
        Store(kIndexKey, index);
        Open();
        ASSERT_TRUE(Daily().CurrentChallenge) << index;
        const int stored = Prefs::GetInt(kIndexKey);
        EXPECT_TRUE(stored == 0 || stored == 1) << index;
        EXPECT_EQ(Daily().CurrentChallenge, Daily().AvailableChallenges[static_cast<std::size_t>(stored)]);
    }
}

TEST_F(DailyChallenge, AnUnreadableNextTimeStartsAFreshOne) {
    // Text that is no time must not leave the player without a challenge.
    Store("DC_NextChallengeTime", "soon");
    Open();
    EXPECT_TRUE(Daily().CurrentChallenge);
}

}
}
