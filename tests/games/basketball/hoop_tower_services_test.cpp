/*
 * Works the tower's shop, daily challenge, unlock announcements, prize wheel and rating prompt
 * through their buttons, and checks the panels, stored values and events that follow. The tests
 * prepare the store first and launch afterwards, because the load decides which panel greets the
 * player. Stars are the cash under Key_CurrentCash: the shop compares prices with that total
 * without lowering it, and gains are doubled on their way in, so credited prizes must be even.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/skins/ball_look.h"
#include "services/challenges/daily_challenge.h"
#include "tests/support/play_test.h"

namespace recess::hoop_tower {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

class HoopTowerServices : public PlayTest {
protected:
    void Open(int level = 1) {
        Store("LM_CurrentLevel", level);
        Launch("hoop-tower");
        if (FindButton("close")) Press("close");
    }
    static int Cash() { return Prefs::GetInt("Key_CurrentCash"); }
};

TEST_F(HoopTowerServices, StarsBuyBallsInTheShopAndTheHeldBallWearsThem) {
    // Enough for Cherry and short of the 60 that Ocean asks, so one total shows both a purchase
    // and a refusal.
    Store("Key_CurrentCash", 40);
    Open(2);
    Press("shop");
    Press("Cherry");
    EXPECT_EQ(Prefs::GetInt("HT_StarBalls_Cherry"), 1);
    EXPECT_EQ(Cash(), 40) << "stars are a threshold and are never spent";
    Press("Ocean");
    EXPECT_EQ(Prefs::GetInt("HT_StarBalls_Ocean"), 0) << "60 stars are not there yet";
    Press("close");
    const auto& ball = GameManager_Brenx::Instance->GetBall()->Get<BehaviourBall_Brenx>();
    EXPECT_EQ(ball.m_MeshRenderer->SharedMaterial(), VelkorCustomization::Instance->BallMaterial);
    // Sharing the material alone would also hold for a ball whose look never changed, so the tint
    // must have moved off this value too.
    EXPECT_NE(VelkorCustomization::Instance->BallMaterial->Tint, Color::Hex(0xFF8A2B));
}

TEST_F(HoopTowerServices, DunksAndStarsCountTowardsTheDailyChallengeWhoseGiftPaysDoubleStars) {
    Store("DC_CurrentChallengeIndex", 0);
    // A head start, so that the dunks of fifteen seconds of play are enough to complete the
    // challenge.
    Store("Key_Daily_Dunk_progress_", 24.f);
    Open(5);
    ASSERT_EQ(DailyChallengeManager::Instance->CurrentChallenge->Name(), "Daily_Dunk");
    Press("play");
    Autoplay(Goal::Play, 15);
    EXPECT_EQ(DailyChallengeManager::Instance->CurrentChallenge->CurrentStatus, ChallengeState::COMPLETED);

    // The gift is claimed after a fresh load, so the completed state has to survive in the store.
    // Reading the cash only now keeps stars won while playing out of the gift.
    Relaunch();
    const int before = Cash();
    Press("claim");
    ASSERT_TRUE(PlayUntil([] { return ShownPanels() == std::vector<std::string>{"LOOT_BOX"}; }, 2));
    for (int tap = 0; tap < 6; ++tap) {
        Press("open-box");
        Play(0.2f);
    }
    const int gift = Cash() - before;
    EXPECT_GT(gift, 0);
    EXPECT_EQ(gift % 2, 0) << "the gift is stars, and every star gained counts twice";
    EXPECT_EQ(DailyChallengeManager::Instance->CurrentChallenge->CurrentStatus, ChallengeState::CLAIMED)
        << "the next comes later";
}

TEST_F(HoopTowerServices, EachLevelPresentsWhatItUnlocksOnceAndAPlayerPastItIsNotTold) {
    Store("LM_CurrentLevel", 2);
    // Launched directly, because Open would close the very panel this test looks for.
    Launch("hoop-tower");
    EXPECT_THAT(ShownPanels(), UnorderedElementsAre("TITLE_SCREEN", "TUTO_UNLOCKED_SHOP"));
    EXPECT_THAT(VisibleTexts(), Contains("BALL SHOP"));
    EXPECT_FALSE(FindButton("play")) << "the tutorial lies over the title";
    Press("close");
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    EXPECT_TRUE(FindButton("shop"));
    EXPECT_FALSE(FindButton("wheel")) << "the wheel comes at level 3";
    // Same level and same store as before: the announcement stays away only if having shown it was
    // recorded.
    Relaunch();
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));

    // With nothing recorded any more, a start at level 5 could present the shop and the wheel as
    // well; only the newest unlock may appear.
    ForgetProgress();
    Store("LM_CurrentLevel", 5);
    Launch("hoop-tower");
    EXPECT_THAT(ShownPanels(), ElementsAre("POPUP")) << "bonus levels are announced, and nothing earlier";
    EXPECT_THAT(VisibleTexts(), Contains("BONUS LEVELS"));
    Press("close");
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    for (const char* button : {"shop", "wheel", "daily"}) EXPECT_TRUE(FindButton(button)) << button;
}

TEST_F(HoopTowerServices, TheFirstSpinOfTheWheelIsFreeAndPaysItsPrizeTwice) {
    Open(5);
    Press("wheel");
    Press("spin");
    Play(8);
    // The store held no cash, so the total is the prize alone; a prize of 5 would arrive as 10.
    EXPECT_GT(Cash(), 0);
    EXPECT_EQ(Cash() % 2, 0);
    EXPECT_EQ(Prefs::GetInt("ALreadyPlayLottery"), 1);
    Press("close");
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
}

TEST_F(HoopTowerServices, RatingGoesBackToTheTitleAndOnlyAHighOneOpensTheStore) {
    Configure(R"({"links": {"rating": "https://example.org/rate"}})");
    // Three and four stars lie on either side of the limit for opening the store. The case without
    // a link runs first, so no link event of the other case can be in its log.
    for (const auto& [star, opens] : {std::pair{"star-3", false}, {"star-4", true}}) {
        SCOPED_TRACE(star);
        // Drops the RateDone of the case before, which would otherwise keep the prompt from coming
        // back.
        ForgetProgress();
        Store("LM_CurrentLevel", 8);
        Launch("hoop-tower");
        ASSERT_THAT(ShownPanels(), ElementsAre("RATE_PANEL"));
        Press(star);
        EXPECT_EQ(Prefs::GetInt("RateDone"), 1);
        EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN")) << "the player is never left without a screen";
        if (opens) {
            EXPECT_THAT(EventNames("link"), ElementsAre("https://example.org/rate"));
        } else {
            EXPECT_THAT(Events("link"), IsEmpty());
        }
    }
}

}
}
