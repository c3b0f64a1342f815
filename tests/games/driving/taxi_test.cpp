#include "engine/physics/body.h"
#include "engine/text/text_3d.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/driving/taxi/game_manager.h"
#include "games/driving/taxi/lanes.h"
#include "games/driving/taxi/player.h"
#include "games/driving/taxi/themes.h"
#include "games/shared/diamond_wallet.h"
#include "tests/support/play_test.h"

namespace recess::driving {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class TaxiLevel : public PlayTest {
protected:
    void StartAt(int level) {
        ForgetProgress();
        Store("LM_CurrentLevel", level);
        Launch("taxi");
    }
    /// Starts a level on an empty highway, and waits until the passenger is on board.
    void StartOnAnEmptyRoad(int level = 1) {
        StartAt(level);
        for (const auto& car : FindAllInScene<Dalvo_Car>()) DestroyNow(car->Owner());
        for (const auto& coin : FindAllInScene<Dalvo_Coin>()) DestroyNow(coin->Owner());
        ASSERT_TRUE(PlayUntil([] { return Taxi().CanSwitch(); }));
    }
    static Dalvo_Player& Taxi() { return *Dalvo_Player::Instance; }
    static Dalvo_Lane& Lane(int id) { return *Taxi().currentCheckpoint->spawnedLanes[id]; }
    static int Score() { return Dalvo_GameManager::Instance->CurrentScore(); }
    static std::string Label() {
        const auto label = Dalvo_FeedbackManager::Instance->CurrentLabel();
        return label ? label->Text : "";
    }
    static int LitStars() {
        int lit = 0;
        for (const auto& star : Dalvo_GameManager::Instance->stars) {
            lit += star->Tint == Dalvo_GameManager::Instance->checkpointReachedColor ? 1 : 0;
        }
        return lit;
    }
    /// Plays until the switch under way has ended.
    void FinishSwitch() {
        ASSERT_TRUE(PlayUntil([] { return !Taxi().IsSwitchingLane(); }, 2));
    }
    /// Puts a copy of the first car template into a lane, `ahead` of the taxi's body, and makes the lane as fast as
    /// the taxi so that it stays there.
    static Dalvo_Car& CarBeside(int laneId, float ahead) {
        Dalvo_Lane& lane = Lane(laneId);
        lane.laneSpeed = Taxi().currentSpeed;
        const Vector3 at{lane.Owner().Position().x, 0, Taxi().carObject->Position().z + ahead};
        return Copy(*Dalvo_LaneManager::Instance->cars.front(), at, kNoRotation, lane.Owner());
    }
};

TEST_F(TaxiLevel, AHeldChainPaysOneMoreEachSwitchAndAddsUpOnOneLabel) {
    StartOnAnEmptyRoad();
    EXPECT_EQ(LitStars(), 1) << "the intro review";
    m_Hand.Down();
    const std::vector<std::pair<std::string, int>> expected{
        {"<size=25.9>+$</size>1", 2}, {"<size=25.9>+$</size>3", 3}, {"<size=30.8>+$</size>6", 5}};
    for (const auto& [label, stars] : expected) {
        ASSERT_TRUE(PlayUntil([] { return Taxi().IsSwitchingLane(); }, 1));
        FinishSwitch();
        EXPECT_EQ(Label(), label);
        // The stars light one after another.
        EXPECT_TRUE(PlayUntil([stars] { return LitStars() == stars; }, 1.2f)) << stars << " stars";
    }
    EXPECT_EQ(Score(), 6);
    EXPECT_TRUE(Taxi().checkpointSuccess);
    EXPECT_FLOAT_EQ(Taxi().currentSpeed, Lane(3).laneSpeed * 1.25f) << "the boost outlasts the speed change";
    m_Hand.Up();
}

TEST_F(TaxiLevel, AHeldChainCatchesFireAndALetGoPaysOneUnderFireAndPutsItOut) {
    StartOnAnEmptyRoad(4);
    Taxi().comboToFire = 3;
    m_Hand.Down();
    for (const auto& [paid, fire] : {std::pair{1, false}, {2, false}, {3, true}, {4, true}}) {
        const int before = Score();
        ASSERT_TRUE(PlayUntil([] { return Taxi().IsSwitchingLane(); }, 1));
        FinishSwitch();
        EXPECT_EQ(Score() - before, paid);
        EXPECT_EQ(Taxi().onFire, fire) << "after paying " << paid;
        EXPECT_EQ(Label().find("FIRE!\n+$") != std::string::npos, paid == 4) << Label();
    }
    ASSERT_TRUE(PlayUntil([] { return Taxi().IsSwitchingLane(); }, 1));
    m_Hand.Up();
    const int before = Score();
    FinishSwitch();
    EXPECT_EQ(Score() - before, 1);
    EXPECT_THAT(Label(), testing::HasSubstr("FIRE!\n+$"));
    EXPECT_FALSE(Taxi().onFire);
}

TEST_F(TaxiLevel, AWonLevelStoresItsScoreAndPaysTheWalletOnceAtCashOut) {
    StartOnAnEmptyRoad();
    Store("Coins", 10);
    Relaunch();
    for (const auto& car : FindAllInScene<Dalvo_Car>()) DestroyNow(car->Owner());
    for (const auto& coin : FindAllInScene<Dalvo_Coin>()) DestroyNow(coin->Owner());
    ASSERT_TRUE(PlayUntil([] { return Taxi().CanSwitch(); }));
    Hold(Hand::ScreenCentre(), 2);
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("LEVEL_SUCCESS"); }, 10));
    EXPECT_EQ(Prefs::GetInt("Last Score"), 6);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 2);
    EXPECT_THAT(EventNames("analytics", "complete"), ElementsAre("Level_001")) << "the level that was played";

    Press("collect");
    Tap(*FindButton("collect"));
    EXPECT_EQ(Dalvo_CoinManager::Instance->actuelCoinNumber, 16);
    EXPECT_THAT(VisibleTexts(), Contains("Earn $6")) << "the count is cut short";
    Play(2);
    EXPECT_EQ(Prefs::GetInt("Coins"), 16);
    EXPECT_THAT(EventNames("analytics", "start"), ElementsAre("Level_001", "Level_002"));
}

TEST_F(TaxiLevel, ACrashPaysNothingAndOffersARetry) {
    StartOnAnEmptyRoad();
    Store("Coins", 10);
    m_Hand.Down();
    ASSERT_TRUE(PlayUntil([] { return Taxi().currentLane->laneId == 1 && !Taxi().IsSwitchingLane(); }, 2));
    CarBeside(2, 0);
    ASSERT_TRUE(PlayUntil([] { return Taxi().IsCrashed(); }, 2));
    m_Hand.Up();
    const int paid = Score();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Prefs::GetInt("Last Score"), 0);
    EXPECT_THAT(EventNames("analytics", "fail"), ElementsAre("Level_001"));
    EXPECT_THAT(ShownPanels(), Not(Contains("GAME_OVER")));
    Play(2.1f);
    EXPECT_THAT(ShownPanels(), Contains("GAME_OVER"));
    EXPECT_EQ(Score(), paid) << "the switch under way never completes";
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Collision with Taxi"));
    Press("retry");
    Frames(2);
    EXPECT_EQ(Prefs::GetInt("Coins"), 10);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 1);
}

TEST_F(TaxiLevel, ACarBesideTheBodyAtTheEndOfASwitchDoublesItsPay) {
    StartOnAnEmptyRoad();
    Tap();
    FinishSwitch();
    ASSERT_EQ(Score(), 1);
    CarBeside(2, 5.5f);
    Tap();
    FinishSwitch();
    EXPECT_EQ(Score(), 3) << "a released switch with combo 0 pays 2 for a close call";
    EXPECT_THAT(Label(), testing::HasSubstr("CLOSE!\n$"));
    EXPECT_FALSE(Taxi().IsCrashed());
}

TEST_F(TaxiLevel, ACoinPaysOnceHoweverOftenItIsTouched) {
    StartOnAnEmptyRoad();
    const Ref<Dalvo_Coin> coin =
        Copy(*Dalvo_LaneManager::Instance->coinModele, Taxi().carObject->Position() + Vector3(0, 0, 30), kNoRotation);
    Dalvo_LaneManager::Instance->spawnedCoins.push_back(coin);
    coin->coinValue = 5;
    coin->MagnetizeTowardPlayer();
    Play(0.2f);
    coin->PickUp();
    coin->PickUp();
    Play(0.6f);
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(Label(), "<size=25.9>+$</size>5");
    ASSERT_TRUE(coin);
    EXPECT_THAT(Dalvo_LaneManager::Instance->spawnedCoins, Not(Contains(coin))) << "it leaves the list at once";
    Play(0.6f);
    EXPECT_EQ(Score(), 5);
    EXPECT_FALSE(coin) << "gone half a second after it was collected";
}

TEST_F(TaxiLevel, LevelsSetTheLanesTheThemeAndThePassenger) {
    struct Case {
        int Level;
        int Lanes;
        int Theme;
        bool Female;
    };
    for (const Case& c : {Case{1, 4, 1, true}, Case{2, 5, 2, false}, Case{3, 6, 0, true}, Case{4, 7, 1, false},
                          Case{5, 8, 2, true}, Case{40, 8, 1, false}}) {
        StartAt(c.Level);
        const auto& lanes = Taxi().currentCheckpoint->spawnedLanes;
        ASSERT_EQ(Count(lanes), c.Lanes) << "level " << c.Level;
        EXPECT_EQ(lanes.front()->laneSpeed, Dalvo_LaneManager::Instance->startingLaneSpeed);
        for (int id = 1; id < c.Lanes; ++id) {
            EXPECT_THAT(lanes[id]->laneSpeed - lanes[id - 1]->laneSpeed, testing::AnyOf(4, 6, 8));
        }
        EXPECT_TRUE(lanes.front()->Cars().empty() && lanes.back()->Cars().empty()) << "the first and last are empty";
        const auto& levels = *Dalvo_LevelManager::Instance;
        EXPECT_EQ(levels.CurrentMirsoTheme, levels.AvailableMirsoThemes[c.Theme]) << "level " << c.Level;
        const auto& game = *Dalvo_GameManager::Instance;
        const auto& names = c.Female ? game.femaleUsernames : game.maleUsernames;
        EXPECT_EQ(game.usernameText->Text, names[c.Level % Count(names)]) << "level " << c.Level;
    }
}

TEST_F(TaxiLevel, TheRoadNearTheStartIsClosedOnTheRight) {
    StartAt(1);
    for (const auto& part : Taxi().currentCheckpoint->spawnedRoadParts) {
        const float z = part->Owner().Position().z;
        EXPECT_EQ(part->rightRoadBorder->Position().y, z <= 0 ? -5 : 0) << z;
        EXPECT_EQ(part->rightBackground->backgroundItems->IsActiveSelf(), z > 100) << z;
        EXPECT_TRUE(part->leftBackground->backgroundItems->IsActiveSelf()) << z;
    }
}

TEST_F(TaxiLevel, PlaysTenLevelsInARowWithHumanTiming) {
    ForgetProgress();
    Launch("taxi");
    for (int level = 1; level <= 10; ++level) {
        ASSERT_EQ(Autoplay(Goal::Win, 90, 0.3f), Outcome::Won) << "level " << level;
        Press("collect");
        Play(2);
    }
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 11);
    EXPECT_GT(Prefs::GetInt("Coins"), 10 * 6);
}

}
}
