/*
 * Plays the taxi game through whole levels: lane switches, chains, fire, coins, crashes, the
 * cash-out and the stops between stretches. The fixture starts a level from wiped progress, clears
 * the road of cars and coins, and waits until the taxi accepts a switch, so that a test adds back
 * just the traffic it needs. Input is a held or tapped finger, and results are read from the
 * singletons of the player and the managers and from the store. Payment comes when a switch ends,
 * so tests wait for a switch to begin, then to finish, before they look at score or label.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/spline/spline.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/motion/follow_game_object.h"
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
        // The cars and coins of the launch are removed at once, so none can touch the taxi and
        // change the score of a test.
        for (const auto& car : FindAllInScene<Dalvo_Car>()) DestroyNow(car->Owner());
        for (const auto& coin : FindAllInScene<Dalvo_Coin>()) DestroyNow(coin->Owner());
        ASSERT_TRUE(PlayUntil([] { return Taxi().CanSwitch(); }));
    }
    static Dalvo_Player& Taxi() { return *Dalvo_Player::Instance; }
    // The id is used as an index, so it must be from 0 to the lane count less one.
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
        // This changes the whole lane, so other cars in it keep level with the taxi too, until the
        // speed of either changes.
        lane.laneSpeed = Taxi().currentSpeed;
        const Vector3 at{lane.Owner().Position().x, 0, Taxi().carObject->Position().z + ahead};
        return Copy(*Dalvo_LaneManager::Instance->cars.front(), at, kNoRotation, lane.Owner());
    }
};

TEST_F(TaxiLevel, AHeldChainPaysOneMoreEachSwitchAndAddsUpOnOneLabel) {
    StartOnAnEmptyRoad();
    EXPECT_EQ(LitStars(), 1) << "the intro review";
    m_Hand.Down();
    // The label holds the running sum while the pay per switch grows by one: 1, then 1 + 2 = 3,
    // then 3 + 3 = 6. Three switches are what the four lanes of level 1 allow.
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
    // Set low so the fire starts within the six switches that the seven lanes of level 4 allow:
    // four held ones here and one released.
    Taxi().comboToFire = 3;
    m_Hand.Down();
    for (const auto& [paid, fire] : {std::pair{1, false}, {2, false}, {3, true}, {4, true}}) {
        const int before = Score();
        ASSERT_TRUE(PlayUntil([] { return Taxi().IsSwitchingLane(); }, 1));
        FinishSwitch();
        EXPECT_EQ(Score() - before, paid);
        EXPECT_EQ(Taxi().onFire, fire) << "after paying " << paid;
        // The third pay lights the fire, but its label is still a plain one; FIRE! appears from
        // the next pay on, when the taxi was already burning.
        EXPECT_EQ(Label().find("FIRE!\n+$") != std::string::npos, paid == 4) << Label();
    }
    ASSERT_TRUE(PlayUntil([] { return Taxi().IsSwitchingLane(); }, 1));
    // Lifted after the switch began, so this switch ends without a hold and pays 1 instead of the
    // 5 the chain had reached.
    m_Hand.Up();
    const int before = Score();
    FinishSwitch();
    EXPECT_EQ(Score() - before, 1);
    EXPECT_THAT(Label(), testing::HasSubstr("FIRE!\n+$"));
    EXPECT_FALSE(Taxi().onFire);
}

TEST_F(TaxiLevel, AWonLevelStoresItsScoreAndPaysTheWalletOnceAtCashOut) {
    StartOnAnEmptyRoad();
    // StartAt() wipes the store, so the coins have to go in after it; the relaunch lets the game
    // begin with them.
    Store("Coins", 10);
    Relaunch();
    for (const auto& car : FindAllInScene<Dalvo_Car>()) DestroyNow(car->Owner());
    for (const auto& coin : FindAllInScene<Dalvo_Coin>()) DestroyNow(coin->Owner());
    ASSERT_TRUE(PlayUntil([] { return Taxi().CanSwitch(); }));
    // Two seconds of hold run through the three switches of the level, 1 + 2 + 3 = 6.
    Hold(Hand::ScreenCentre(), 2);
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("LEVEL_SUCCESS"); }, 10));
    EXPECT_EQ(Prefs::GetInt("Last Score"), 6);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 2);
    EXPECT_THAT(EventNames("analytics", "complete"), ElementsAre("Level_001")) << "the level that was played";

    Press("collect");
    // A second tap during the count must not pay again: 10 + 6 is 16, not 22.
    Tap(*FindButton("collect"));
    EXPECT_EQ(Dalvo_CoinManager::Instance->actuelCoinNumber, 16);
    EXPECT_THAT(VisibleTexts(), Contains("Earn $6")) << "the count is cut short";
    Play(2);
    EXPECT_EQ(Prefs::GetInt("Coins"), 16);
    EXPECT_THAT(EventNames("analytics", "start"), ElementsAre("Level_001", "Level_002"));
}

TEST_F(TaxiLevel, ACrashPaysNothingAndOffersARetry) {
    StartOnAnEmptyRoad();
    EXPECT_THAT(ButtonNames(), testing::IsEmpty()) << "a press anywhere on the title is the first hold";
    Store("Coins", 10);
    m_Hand.Down();
    // Stops between two switches with the finger still down. The next one leads into lane 2, where
    // the car is then placed level with the taxi's body.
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
    Press("settings");
    Play(0.5f);
    EXPECT_THAT(ButtonNames(), Contains("sound")) << "the settings wait here";
    Press("settings");
    Play(0.5f);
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
    // 5.5 ahead is near enough for a close call but clear of the taxi, whereas 0 makes it crash.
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
    // A copy made by hand is not in the manager's list; it is added so that its removal can be
    // checked.
    Dalvo_LaneManager::Instance->spawnedCoins.push_back(coin);
    coin->coinValue = 5;
    coin->MagnetizeTowardPlayer();
    Play(0.2f);
    coin->PickUp();
    coin->PickUp();
    Play(0.6f);
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(Label(), "<size=25.9>+$</size>5");
    // Collected but still in the scene: the coin outlives its pickup by half a second, and nothing
    // more may be paid in that time.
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
    // The table follows level + 3 lanes up to 8, theme index level % 3 and a female passenger on
    // odd levels. Level 40 shows the limit: 8 lanes, and 40 % 3 = 1.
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
        // Parts up to z = 0 have the right border sunk to -5, and the scenery on the right waits
        // until after z = 100; the left side is shown throughout.
        EXPECT_EQ(part->rightRoadBorder->Position().y, z <= 0 ? -5 : 0) << z;
        EXPECT_EQ(part->rightBackground->backgroundItems->IsActiveSelf(), z > 100) << z;
        EXPECT_TRUE(part->leftBackground->backgroundItems->IsActiveSelf()) << z;
    }
}

/// A level won into its exit lane, for the stop-on-the-way operations that a level of several stretches would use.
class TaxiStop : public TaxiLevel {
protected:
    void SetUp() override {
        StartOnAnEmptyRoad();
        // Let go during the switch into the last lane, while the finger is still read.
        m_Hand.Down();
        const int last = Count(Taxi().currentCheckpoint->spawnedLanes) - 1;
        ASSERT_TRUE(PlayUntil([last] { return Taxi().currentLane->laneId == last; }, 3));
        m_Hand.Up();
        ASSERT_TRUE(PlayUntil([] { return IsPanelShown("LEVEL_SUCCESS"); }, 10));
        e = Taxi().escapeLaneAnimationDuration;
    }
    // Length of the exit animation in seconds, read from the taxi. The tests wait in fractions of
    // it, so they keep step if it is changed.
    float e = 0;
};

TEST_F(TaxiStop, TheRiderGetsOutBesideTheCabAndTheNextOneWaitingIsTaken) {
    // Kept by reference, as dropping the rider puts the next one into currentPassenger.
    const Ref<Dalvo_Passenger> rider = Taxi().currentPassenger;
    ASSERT_EQ(rider->Owner().Parent(), Taxi().carObject);
    // Must be waiting before the drop, which looks for the next passenger at once.
    const Ref<Dalvo_Passenger> next = Dalvo_LaneManager::Instance->SpawnPassenger(Vector3(0, 0, 900));
    Taxi().DropCurrentPassenger();
    EXPECT_EQ(Label(), "<size=12.6>RIDE\nCOMPLETE!</size>0") << "a label of its own, at the base size";
    EXPECT_EQ(Taxi().currentPassenger, next);
    Play(0.2f * e);
    EXPECT_FALSE(rider->Owner().Parent());
    EXPECT_NEAR(rider->Owner().Position().x, Taxi().carObject->Position().x - 7, 1e-3f);
    EXPECT_THAT(rider->Owner().LocalScale(), IsNear(Vector3(1)));
    EXPECT_NEAR(rider->Owner().Euler().y, 0, 1e-3f);
}

TEST_F(TaxiStop, AfterTheLastStretchTheCabDrivesOutOfTheExitLaneAndWins) {
    const auto& line = *Dalvo_LaneManager::Instance->lastSpawnedEscapeLane->escapeLaneExitLine;
    // This flag decides what GoToNextPickUpPoint() does: set, the cab leaves and wins; cleared, as
    // in the next test, it picks up another rider.
    ASSERT_TRUE(Taxi().gameSuccess);
    Taxi().GoToNextPickUpPoint();
    const auto& game = *Dalvo_GameManager::Instance;
    EXPECT_EQ(game.UiCheckpoints.front()->Tint, game.checkpointReachedColor);
    Play(0.25f * e);
    EXPECT_THAT(Taxi().carObject->Position(), IsNear(line.PositionAt(line.Length()), 0.05f));
    ASSERT_TRUE(PlayUntil([] { return Taxi().CanSwitch(); }, 0.1f));
    EXPECT_EQ(Taxi().currentSpeed, 80);
    EXPECT_FALSE(Taxi().checkpointSuccess);
    EXPECT_FALSE(Taxi().cameraFollow->Follow);
    // Level 1 was won in SetUp(), which stored 2; this second win stores 3.
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 3) << "the win is counted again";
}

TEST_F(TaxiStop, BeforeALaterStretchTheCabPicksUpTheNextRiderAndResumesInLaneZero) {
    // Makes the won level look like one with a stretch still to come.
    Taxi().gameSuccess = false;
    ASSERT_TRUE(Taxi().checkpointSuccess);
    const Ref<Dalvo_Passenger> next = Dalvo_LaneManager::Instance->SpawnPassenger(Vector3(0, 0, 900));
    Taxi().DropCurrentPassenger();
    Taxi().GoToNextPickUpPoint();
    Play(0.25f * e + 0.02f);
    EXPECT_EQ(next->Owner().Parent(), Taxi().carObject) << "on board";
    Play(0.2f * e);
    EXPECT_THAT(next->Owner().LocalScale(), IsNear(Vector3(0)));
    EXPECT_EQ(Taxi().currentLane, Ref<Dalvo_Lane>(Lane(0)));
    EXPECT_TRUE(Taxi().CanSwitch());
    EXPECT_FALSE(Taxi().checkpointSuccess);
    EXPECT_LT(Taxi().currentSpeed, Lane(0).laneSpeed) << "the speed comes back from nothing";
    ASSERT_TRUE(PlayUntil([] { return Taxi().currentSpeed == Lane(0).laneSpeed; }, 1));
    const auto& game = *Dalvo_GameManager::Instance;
    EXPECT_THAT(game.introTexts, Contains(game.reviewText->Text));
    EXPECT_TRUE(PlayUntil([] { return LitStars() == 1; }, 1)) << "lane 0 of 4 asks for one star";

    m_Hand.Down();
    ASSERT_TRUE(PlayUntil([] { return Taxi().CurrentCombo() == 1; }, 2));
    // Without this the combo of 1 would make the next held switch pay 2.
    Taxi().ResetCombo();
    EXPECT_EQ(Taxi().CurrentCombo(), 0);
    const int before = Score();
    ASSERT_TRUE(PlayUntil([] { return Taxi().IsSwitchingLane(); }, 1));
    FinishSwitch();
    EXPECT_EQ(Score() - before, 1) << "a cleared combo pays from one again";
    m_Hand.Up();
}

TEST_F(TaxiLevel, LanesRecycleTheirPatternsRoundTheTaxiAndTheRoadGoesOnAhead) {
    StartOnAnEmptyRoad(5);
    const float taxiSpeed = Taxi().currentSpeed;
    // Three cases at once: lane 1 stands and falls behind, lane 2 keeps pace, and the higher lanes
    // pull ahead of a taxi that stays in lane 0.
    Lane(1).laneSpeed = 0;
    Lane(2).laneSpeed = taxiSpeed;
    std::vector<float> level(Count(Lane(2).spawnedPatterns));
    for (int i = 0; i < Count(level); ++i) level[i] = Lane(2).spawnedPatterns[i]->Owner().LocalPosition().z;
    Play(30);
    ASSERT_TRUE(Taxi().CanSwitch() && !Taxi().IsSwitchingLane()) << "the taxi drove on in lane 0";
    const float z = Taxi().carObject->Position().z;
    for (const auto& lane : Taxi().currentCheckpoint->spawnedLanes) {
        const auto& patterns = lane->spawnedPatterns;
        ASSERT_EQ(Count(patterns), 7) << "lane " << lane->laneId;
        if (lane->laneId == 2) {
            for (int i = 0; i < Count(level); ++i) {
                EXPECT_EQ(patterns[i]->Owner().LocalPosition().z, level[i]) << "a lane at the taxi's speed stays";
            }
            continue;
        }
        for (int i = 1; i < Count(patterns); ++i) {
            // Recycling must keep the list in order, since the lane goes by its first and last
            // entries to choose what to move.
            EXPECT_LT(patterns[i]->Owner().Position().z, patterns[i - 1]->Owner().Position().z)
                << "lane " << lane->laneId << ": the first is the furthest ahead";
        }
        // Slower lanes send their last pattern ahead, faster ones their first behind, so each lane keeps its
        // traffic round the taxi however far it has driven.
        EXPECT_LT(patterns.front()->Owner().Position().z, z + 400) << "lane " << lane->laneId;
        EXPECT_GT(patterns.back()->Owner().Position().z, z - 400) << "lane " << lane->laneId;
    }
    const auto& parts = Taxi().currentCheckpoint->spawnedRoadParts;
    ASSERT_EQ(Count(parts), 8);
    // The first part is the rearmost. It may lie 200 behind the taxi, with 1 to spare, before it
    // has to move ahead.
    EXPECT_GE(parts.front()->Owner().Position().z, z - 200 - 1);
    for (int i = 1; i < Count(parts); ++i) {
        // A part moved ahead must land 100 beyond the last, or the road would show a gap or an
        // overlap.
        EXPECT_FLOAT_EQ(parts[i]->Owner().Position().z - parts[i - 1]->Owner().Position().z, 100);
    }
}

TEST_F(TaxiLevel, ACoinRowAndTheRockingOfPatternsAndCars) {
    StartOnAnEmptyRoad();
    Dalvo_Lane& lane = Lane(1);
    const int before = Count(lane.Coins());
    const int managed = Count(Dalvo_LaneManager::Instance->spawnedCoins);
    lane.SpawnOnlyCoins();
    ASSERT_EQ(Count(lane.Coins()), before + 5);
    EXPECT_EQ(Count(Dalvo_LaneManager::Instance->spawnedCoins), managed) << "the lane's list only";
    const Dalvo_Pattern& last = *lane.spawnedPatterns.back();
    for (int i = 1; i <= 5; ++i) {
        const Object& coin = lane.Coins()[before + i - 1]->Owner();
        EXPECT_EQ(coin.Parent(), Ref<Object>(last.Owner()));
        // The coins spread evenly back from the pattern's origin: with a length of 50 they would
        // lie at -10, -20, -30, -40 and -50.
        EXPECT_FLOAT_EQ(coin.LocalPosition().z, -last.patternLength / 5 * static_cast<float>(i));
    }

    Dalvo_Pattern& pattern = *lane.spawnedPatterns.front();
    const float from = pattern.Owner().LocalPosition().z;
    pattern.BeginMovementEffect();
    float farthest = 0, back = 1e9f;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Frames();
        const float moved = pattern.Owner().LocalPosition().z - from;
        farthest = std::max(farthest, moved);
        // The pattern starts at offset 0, so the first second is left out; otherwise the start
        // itself would pass for the way back.
        if (frame > 60) back = std::min(back, moved);
    }
    EXPECT_GE(farthest, 5 - 0.01f);
    EXPECT_LE(farthest, 8 + 0.01f);
    EXPECT_LT(back, 0.5f) << "and back, again and again";

    int wandering = 0;
    constexpr int kCars = 60;
    for (int i = 0; i < kCars; ++i) {
        auto& car = Copy(*Dalvo_LaneManager::Instance->cars.front(), Vector3(0, 0, 2000), kNoRotation);
        car.BeginMovementEffect();
        wandering += HasTweens(car.Owner()) ? 1 : 0;
    }
    // With 60 cars, 20 are expected; the bounds of 10 and 30 leave room for chance.
    EXPECT_GT(wandering, kCars / 6) << "about one car in three";
    EXPECT_LT(wandering, kCars / 2);
}

TEST_F(TaxiLevel, AHitCarShoutsSymbolAfterSymbolUnlessItHadCrashedAlready) {
    StartOnAnEmptyRoad();
    Dalvo_Car& car = CarBeside(1, 60);
    Dalvo_Car& crashed = CarBeside(1, -60);
    // Has to come after both cars are placed, as CarBeside() sets the lane's speed to the taxi's.
    Lane(1).laneSpeed = 0;
    Frames();
    car.HitByPlayer();
    // Read once at the hit and then every 0.2 s, seven times in all; with six symbols the seventh
    // is the first again.
    std::vector<std::string> shouts{car.bubbleSpeechText->Text};
    for (int i = 0; i < 6; ++i) {
        Play(0.2f);
        shouts.push_back(car.bubbleSpeechText->Text);
        if (i == 0) {
            EXPECT_THAT(car.bubbleSpeechObject->LocalScale(), IsNear(Vector3(1)));
        }
    }
    EXPECT_THAT(shouts, ElementsAre("#", "%", "!", ">:(", "&", "@", "#"));

    // The box tagged Car starts 3 above this car and its Body brings it down, which crashes the
    // car before the taxi's hit is reported.
    Object& wreck = NewObject("Wreck").SetTag("Car").SetPosition(crashed.Owner().Position() + Vector3(0, 3, 0));
    wreck.Add<Body>();
    wreck.Add<BoxCollider>(Vector3(2));
    ASSERT_TRUE(PlayUntil([&crashed] { return crashed.IsCrashed(); }, 2));
    const std::string said = crashed.bubbleSpeechText->Text;
    crashed.HitByPlayer();
    Play(0.5f);
    EXPECT_THAT(crashed.bubbleSpeechObject->LocalScale(), IsNear(Vector3(0)));
    EXPECT_EQ(crashed.bubbleSpeechText->Text, said);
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
    // 6 is what the three switches of level 1 pay on a full chain, so ten levels must bring more
    // than 60.
    EXPECT_GT(Prefs::GetInt("Coins"), 10 * 6);
}

}
}
