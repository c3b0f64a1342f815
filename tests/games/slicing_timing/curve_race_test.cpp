/*
 * Plays the marble race through simulated taps, holds and key presses, then reads the race
 * manager's fields, the shown panels and the stored level number. The fixture stores a level
 * before it launches, and StartRace taps past the title and waits until the race runs. Where
 * natural play would take long or depend on luck, a test writes positions, delays or progress
 * straight into the live objects and lets frames run, so that the game's own update reaches the
 * verdict. Traps are stopped before they are moved, or their tweens would carry them off again.
 */
#include "engine/core/scene.h"
#include "games/slicing_timing/curve_race/race.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

using testing::Contains;
using testing::ElementsAre;

class CurveRace : public PlayTest {
protected:
    // Looked up at each call because a reload makes a new manager, so a reference kept across one
    // would point at the old object.
    GameManager_Nurla& Race() { return *GameManager_Nurla::instance; }
    // Hands out the manager's own list, not a copy: erasing an entry here takes that rival out of
    // the race's hands.
    std::vector<Ref<OpponentBall>>& Rivals() { return Race()._opponentsBalls; }

    // The level has to be stored first, since the scene picks its level while it loads.
    void LaunchAt(int level) {
        Store("LM_CurrentLevel", level);
        Launch("curve-race");
    }

    /// Starts the race with a tap, and lets the marble come to rest again.
    void StartRace(int level = 1) {
        LaunchAt(level);
        Play(0.5f);
        Tap();
        Play(0.5f);
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Race().gameON);
    }

    /// The moving part of the first trap of its kind.
    static Object& TrapPart(std::string_view name) { return *FindByName(name); }
};

TEST_F(CurveRace, WinsFiveLevelsInARowWithHumanTimingAndLosesWhenAsked) {
    Launch("curve-race");
    // No level is stored beforehand, so the first win must leave 2, which shows that a run without
    // a stored level starts at 1. After the fifth win the stored number is 6.
    for (int level = 1; level <= 5; ++level) {
        ASSERT_EQ(Autoplay(Goal::Win, 60, 0.1f), Outcome::Won) << "level " << level;
        EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), level + 1);
        Play(0.6f);
        Press("next");
        Play(0.5f);
        EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    }
    // Here the number only counts the tries and labels a failure. The stored level stays at 6
    // through the three losses, which the check after the loop confirms.
    for (int level = 6; level <= 8; ++level) {
        EXPECT_EQ(Autoplay(Goal::Lose, 60, 0.1f), Outcome::Lost) << "level " << level;
        // GAME_OVER ignores a tap right after it appears, so the press has to wait.
        Play(0.6f);
        Press("retry");
        Play(0.5f);
    }
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), 6) << "a loss plays the same level again";
}

TEST_F(CurveRace, TheLevelIndexPicksTheLevelAndBothLabelsShowIt) {
    LaunchAt(1);
    EXPECT_EQ(Race().lvlManager->currentLevel->Name(), "Level1");
    EXPECT_EQ(Count(FindAllInScene<Level>()), 1) << "the others stay hidden";
    LaunchAt(3);
    EXPECT_EQ(Race().lvlManager->currentLevel->Name(), "Level3");
    Tap();
    const auto& gameplay = *FindInScene<PanelGamePlay_Nurla>();
    // Both labels are expected to read 3; showing 4 as the next level would fail here.
    EXPECT_EQ(gameplay.currentLevel->Text, "3");
    EXPECT_EQ(gameplay.nextLevel->Text, "3");

    std::set<std::string> picked;
    // The seed is set before each launch so that the draw can depend on it. The set keeps distinct
    // names only: if level 40 led to one fixed level, eight launches would leave a single entry.
    // Fixed seeds make the outcome repeatable.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        m_Options.Seed = seed;
        LaunchAt(40);
        picked.insert(Race().lvlManager->currentLevel->Name());
    }
    EXPECT_GT(picked.size(), 1u) << "a level beyond the list is drawn at each load";
}

TEST_F(CurveRace, ARivalSeeingATrapOnTheTitleScreenWaitsForTheRace) {
    LaunchAt(1);
    // A trap stands right in front of them.
    Object& spikes = TrapPart("SpikedBall");
    // Without this the trap's own swing would move it away from the spot chosen for it.
    CancelTweens(spikes);
    const OpponentBall& first = *Rivals()[0];
    // Half a unit less than the ray's length puts the trap within reach of the rival's look ahead.
    // The check on _targetPos below proves that it was seen, without which the rest would test
    // nothing.
    spikes.SetPosition(first.Owner().Position() + first.Owner().Forward() * (first.rayDist - 0.5f));
    Play(1);
    ASSERT_EQ(first._targetPos.Get(), &spikes);
    spikes.SetPosition(spikes.Position() + kUp * 50.f);
    // With the trap lifted 50 units the way is clear again. Four seconds is longer than a rival
    // needs to set off once a race runs, so a delay wrongly begun on the title screen would show
    // as movement.
    Play(4);
    for (const auto& rival : Rivals()) {
        EXPECT_EQ(rival->_currentRatioTravel, 0);
        EXPECT_FALSE(rival->Released());
    }
    Tap();
    Play(2.5f);
    for (const auto& rival : Rivals()) EXPECT_TRUE(rival->Released()) << "each set off after its own delay";
}

TEST_F(CurveRace, EachRivalSetsOffOnItsOwnDelayAndRollsOnPastAPausedOne) {
    StartRace();
    // Zero stands for "not yet set off", so each time is written once, in the first frame that
    // shows progress.
    std::vector<float> setOff(Rivals().size(), 0);
    // The clock starts about half a second after the tap, because StartRace has already played
    // that long. The bounds of 0.9 and 2.1 below count from here, not from the tap.
    const float started = Time::SinceLoad();
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (std::size_t i = 0; i < Rivals().size(); ++i) {
                if (setOff[i] == 0 && Rivals()[i]->_currentRatioTravel > 0) setOff[i] = Time::SinceLoad() - started;
            }
            return std::ranges::none_of(setOff, [](float at) { return at == 0; });
        },
        3));
    for (const float at : setOff) {
        EXPECT_GE(at, 0.9f);
        EXPECT_LE(at, 2.1f);
    }
    EXPECT_NE(setOff[0], setOff[1]);

    // One held in front of a trap holds up nobody behind it in the list.
    Rivals()[0]->_shouldStop = true;
    // With both ends of the range at 100, no shorter wait can be drawn, and the hold outlasts the
    // 0.3 seconds played below.
    Rivals()[0]->_minDelayAfterStop = Rivals()[0]->_maxDelayAftersTOP = 100;
    const float first = Rivals()[0]->_currentRatioTravel, second = Rivals()[1]->_currentRatioTravel;
    Play(0.3f);
    EXPECT_EQ(Rivals()[0]->_currentRatioTravel, first);
    EXPECT_GT(Rivals()[1]->_currentRatioTravel, second);
}

TEST_F(CurveRace, ARivalThatMeetsATrapLeavesTheRaceEvenBeforeItsFirstRoll) {
    StartRace();
    // A trap knocks one out before its first-roll delay has run, while that delay still waits on the race manager.
    const Ref<OpponentBall> gone = Rivals()[0];
    // Four units aside, the trap meets this rival and not its neighbours, two of which must still
    // be racing at the end.
    gone->Owner().SetPosition(gone->Owner().Position() + kRight * 4.f);
    Object& spikes = TrapPart("SpikedBall");
    CancelTweens(spikes);
    spikes.SetPosition(gone->Owner().Position());
    // Three seconds is longer than the first-roll delays, so the removed rival's pending delay
    // also comes due and must do no harm to the others.
    Play(3);
    // A Ref tests false once its object is destroyed, so this asks for removal, not mere hiding.
    EXPECT_FALSE(gone);
    EXPECT_EQ(Rivals().size(), 2u);
    for (const auto& rival : Rivals()) EXPECT_GT(rival->_currentRatioTravel, 0) << "the others race on";
}

TEST_F(CurveRace, ATrapStopsThePlayersMarbleAndOnlyATrap) {
    StartRace();
    // Another marble's touch is noted and nothing more.
    Rivals()[0]->Owner().SetPosition(Race()._playerBall->Position());
    Play(0.2f);
    EXPECT_THAT(Logged(), Contains("TRIGGERED"));
    EXPECT_TRUE(Race().gameON);

    Object& spikes = TrapPart("SpikedBall");
    CancelTweens(spikes);
    spikes.SetPosition(Race()._playerBall->Position());
    Play(0.2f);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER"));
    EXPECT_FALSE(Race().gameON);
    const Vector3 stopped = Race()._playerBall->Position();
    // Holding is what drives the marble in a running race, so a hold is the press most likely to
    // move it here.
    Hold(Hand::ScreenCentre(), 0.5f);
    EXPECT_EQ(Race()._playerBall->Position(), stopped) << "a press after the end rolls nothing";
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), 1);
}

TEST_F(CurveRace, PressingAgainRestartsTheSpeedUpFromNothing) {
    StartRace();
    m_Hand.Down();
    // By now the speed-up has run its course, and the progress sits at its ceiling, progression.
    Play(0.6f);
    EXPECT_FLOAT_EQ(Race()._currentPlayerProgress, Race().progression);
    m_Hand.Up();
    // The released hand needs a frame of its own, or the game would see one unbroken press.
    Frames(1);
    m_Hand.Down();
    Frames(2);
    // Two frames into the new press the value must be below half the ceiling. Speed kept from the
    // first press would still stand at the full value.
    EXPECT_LT(Race()._currentPlayerProgress, Race().progression / 2);
    EXPECT_LT(Race().progression, Race().intervalSpawn) << "at most a paint mark a frame";
}

TEST_F(CurveRace, ATieGoesToTheRivalAndAWinFillsTheBar) {
    for (const bool tie : {true, false}) {
        StartRace();
        GameManager_Nurla& race = Race();
        // The player is 0.05 short of the end and moves 0.1 a frame, so the single frame below
        // carries it across. In the tie the rival has the same gap and speed and crosses in that
        // frame too; otherwise it is 1 short and gets only to 0.9.
        race._playerCurrentRatioTravel = race.totalLength - 0.05f;
        race._currentPlayerProgress = 0.1f;
        OpponentBall& rival = *Rivals()[0];
        rival._currentRatioTravel = rival.totalLength - (tie ? 0.05f : 1);
        rival._shouldStop = false;
        rival.ballSpeed = 0.1f;
        // Fetched before the deciding frame, because the result panel then replaces this one and a
        // scene search passes over hidden objects.
        const Ref<PanelGamePlay_Nurla> gameplay = FindInScene<PanelGamePlay_Nurla>();
        Frames(1);
        if (tie) {
            EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER"));
            // StartRace stores level 1 again in both rounds, so a loss leaves 1 and a win leaves
            // 2, whatever the round before did.
            EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), 1);
            continue;
        }
        EXPECT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS"));
        EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), 2);
        EXPECT_GE(gameplay->fieldImage->FillAmount, 1);
        EXPECT_EQ(gameplay->ImageNextLevel->Tint, gameplay->colorToSet);
        EXPECT_FALSE(race.lvlManager->currentLevel->Owner().IsActive()) << "the level is cleared away";
        const float stopped = rival._currentRatioTravel;
        Frames(2);
        EXPECT_EQ(rival._currentRatioTravel, stopped) << "the rivals stop at a win";
    }
}

TEST_F(CurveRace, AResultPanelTakesATapOnlyAfterItsDelayAndTheBackButtonAlwaysReloads) {
    StartRace();
    // Ends the race directly, so the panel's delay can be timed from a known frame.
    Race().LooseGame();
    Frames(1);
    Tap();
    Frames(2);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER")) << "too early";
    Play(1);
    Tap();
    Frames(2);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));

    // The first round presses Escape on the title screen, the second in a race begun by the tap.
    for (const bool racing : {false, true}) {
        if (racing) Tap();
        // Kept for comparing addresses only; after the reload it must not be dereferenced.
        const GameManager_Nurla* before = &Race();
        TapKey(Key::Escape);
        Frames(1);
        EXPECT_NE(&Race(), before);
        EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    }
}

TEST_F(CurveRace, ARouterMadeSecondTakesAwayTheFirstInsteadOfTakingItsPlace) {
    LaunchAt(1);
    const Ref<HUDManager_Nurla> first = HUDManager_Nurla::Instance;
    NewObject("AnotherRouter").Add<HUDManager_Nurla>();
    // The frame gives the removal time to happen before the Refs are tested.
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(HUDManager_Nurla::Instance) << "nor does the new one take its place";
}

TEST_F(CurveRace, ATurnstileTurnsAtItsRateAndKnocksOutWhatItSweeps) {
    StartRace(2);

    Tourniquet& turnstile = *FindInScene<Tourniquet>();
    const Vector3 forward = turnstile.Owner().Forward();
    Play(0.5f);
    // Half a second covers half the rate: at 90 degrees a second, 45, give or take one. A signed
    // angle reaches 180 at most, so the check holds only for rates below 360.
    EXPECT_NEAR(SignedAngle(forward, turnstile.Owner().Forward(), kUp), turnstile._rotationSpeed / 2, 1);

    // A marble that the race no longer moves stands beside the hub, a quarter turn behind the boom.
    const Ref<OpponentBall> swept = Rivals()[0];
    // This drops the rival from the manager's list alone. The marble stays in the scene, where the
    // boom can still hit it.
    Rivals().erase(Rivals().begin());
    swept->Owner().SetPosition(turnstile.Owner().Position() - turnstile.Owner().Forward() * 2.f +
                               kUp * swept->Owner().Position().y);
    // The time limit is one full turn, 4 seconds at 90 degrees a second, so the boom passes the
    // marble wherever it started.
    EXPECT_TRUE(PlayUntil([&] { return !swept; }, 360 / turnstile._rotationSpeed));
}

TEST_F(CurveRace, TheFlatLookShowsItsTrailsOnlyOnceTheBallStandsAtItsStart) {
    LaunchAt(1);
    Object& object = NewObject("FlatBall");
    // The object stays inactive while its fields are filled in, because the script chooses its
    // look and switches its trails off when it wakes, and by then mode3D, the models and the
    // trails must be set.
    object.SetActive(false);
    auto& ball = object.Add<PlayerScript_Nurla>();
    ball.mode3D = false;
    const Ref<TrailRenderer> trail = object.AddChild("Trail").Add<TrailRenderer>();
    ball.trails = {trail};
    ball.model2D = object.AddChild("Flat");
    ball.model3D = object.AddChild("Round");
    ball.particle = NewTemplate("Dab");
    object.SetActive(true);
    EXPECT_FALSE(trail->IsEnabled());
    EXPECT_TRUE(ball.model2D->IsActive());

    ball.ReadyToStart();
    EXPECT_TRUE(trail->IsEnabled());
    ball.SpawnPaint({1, 2, 3}, kForward);
    const Ref<Object> dab = FindByName("Dab");
    ASSERT_TRUE(dab);
    EXPECT_EQ(dab->Position(), Vector3(1, 2, 3));
    ball.EndDestroy();
    EXPECT_FALSE(ball.model2D->IsActive());
}

}
}
