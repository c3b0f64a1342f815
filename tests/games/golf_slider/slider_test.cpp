/*
 * Plays the rail slider scene and checks the rider, the scoring and the track built for each run.
 * A rider gathers points while sliding, jumps from rail to rail in marked zones, and banks the
 * points on landing or at the finish. The tests reach those moments by holding and releasing the
 * hand, or write the rider's public fields directly to set up a rare state. The level is stored
 * before each launch because it decides the theme, the titles and how hard the bends push.
 */
#include <cmath>

#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "games/golf_slider/slider/slider_rider.h"
#include "games/golf_slider/slider/slider_track.h"
#include "kit/palette.h"
#include "tests/support/play_test.h"

namespace recess::golf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The slider scene with its track built and the run started.
class RailSlider : public PlayTest {
protected:
    PlayerSliderBehavior& Start(int level = 1) {
        Store("LM_CurrentLevel", level);
        Launch("rail-slider");
        Press("play");
        // Gives the track and the run time to start before a test touches the rider.
        Play(0.3f);
        return Rider();
    }

    static PlayerSliderBehavior& Rider() { return *PlayerSliderBehavior::Instance; }
    static HudManager_Mopek& Hud() { return *HudManager_Mopek::Instance; }

    /// Presses and holds still, so that the rider slides without leaning.
    void Hold() {
        m_Hand.Down();
        Frames(1);
    }
};

TEST_F(RailSlider, ABalanceInsideTenScoresTwiceAsFastAndShowsTheDoubleCombo) {
    struct Case {
        float Balance;
        float PerSecond;
        const char* Combo;
    };
    // The bound is exclusive: 9.9 earns the double rate and 10 does not, alike on both sides.
    for (const Case& test :
         {Case{9.9f, 20, "x 2"}, Case{-9.9f, 20, "x 2"}, Case{10, 10, "x 1"}, Case{-10, 10, "x 1"}}) {
        auto& rider = Start();
        rider.actualCombo = 0;
        const float before = rider.actualScore;
        rider.balanceValue = test.Balance;
        Frames(1);
        // One frame is a sixtieth of a second, so the double rate adds 20 / 60 = 0.333 and the
        // single rate 0.167.
        EXPECT_NEAR(rider.actualScore - before, test.PerSecond / 60, 1e-4f) << test.Balance;
        EXPECT_EQ(rider.comboText->Text, test.Combo) << test.Balance;
    }
}

TEST_F(RailSlider, AReleaseInAJumpZoneMultipliesTheRailsPointsAndTheLandingBanksThem) {
    auto& rider = Start();
    Hold();
    ASSERT_TRUE(PlayUntil([&] { return rider.canJump; }, 10));
    rider.actualScore = 57.6f;
    rider.actualCombo = 2;
    // Read before the release, since the total may already hold points and only the landing's
    // share is checked.
    const double banked = Hud().finalScore;
    m_Hand.Up();
    Frames(1);
    EXPECT_TRUE(rider.inAir);
    EXPECT_EQ(rider.actualCombo, 3);
    // The release first raises the combo from 2 to 3 and then multiplies: 57.6 * 3 = 172.8. The
    // label cuts this to 172.
    EXPECT_NEAR(rider.actualScore, 172.8f, 1e-3f);
    EXPECT_THAT(VisibleTexts(), Contains("172"));
    EXPECT_THAT(VisibleTexts(), Contains("PERFECT !"));
    EXPECT_EQ(Time::Scale(), 0.7f);
    ASSERT_TRUE(PlayUntil([&] { return !rider.inAir; }, 3));
    EXPECT_EQ(Time::Scale(), 1);
    // The full 172.8 is banked, not the whole number shown. The rail's own score then starts again
    // from 0.
    EXPECT_NEAR(Hud().finalScore - banked, 172.8, 1e-3);
    EXPECT_EQ(rider.scoreText->Text, "0");
    EXPECT_EQ(rider.currentRail, 1);
}

TEST_F(RailSlider, RidingThroughAZoneJumpsLowWithTheSingleComboAndEndsTheSlide) {
    auto& rider = Start();
    Hold();
    ASSERT_TRUE(PlayUntil([&] { return rider.canJump; }, 10));
    // The hand stays down, so the jump comes from riding out of the zone and not from a release.
    ASSERT_TRUE(PlayUntil([&] { return rider.inAir; }, 3));
    EXPECT_EQ(rider.actualCombo, 1);
    EXPECT_FALSE(rider.isSliding);
    const float span = Distance(rider.startPosition, rider.endPosition);
    float peak = 0;
    while (rider.inAir) {
        const float share = rider.timeStamp / rider.timeToTravel;
        // The height is measured from the straight line between both ends, so a difference in
        // height between the two rails does not count as part of the arc.
        const Vector3 line = Lerp(rider.startPosition, rider.endPosition, Clamp01(share));
        peak = std::max(peak, rider.Owner().Position().y - line.y);
        Frames(1);
    }
    // The arc rises a tenth of its span: a jump of 20 units peaks at about 2.
    EXPECT_NEAR(peak, span * 0.1f, span * 0.01f);
}

TEST_F(RailSlider, WithoutARailAfterTheLastOneNoJumpStarts) {
    auto& rider = Start();
    Hold();
    ASSERT_TRUE(PlayUntil([&] { return rider.canJump; }, 10));
    // Only the rail being ridden remains, so there is nothing to land on. The release must then
    // change neither the rail nor the state of the game.
    rider.allRails.resize(1);
    m_Hand.Up();
    Play(0.5f);
    EXPECT_FALSE(rider.inAir);
    EXPECT_EQ(rider.currentRail, 0);
    EXPECT_EQ(GameManager_Mopek::Instance->CurrentGameState, IOGameState::IN_GAME);
}

TEST_F(RailSlider, ABalanceAtTheLimitHoldsAndOneBeyondItFallsAndLosesTheRun) {
    auto& rider = Start();
    rider.startSlideSpeed = 0;
    rider.balanceValue = rider.balancingDirection = 0;
    rider.isSliding = true;
    const float limit = rider.balanceSlider->Max();
    // The target is exactly the slider's maximum, which the balance may reach without falling.
    rider.balancingDirection = limit;
    rider.rotationSpeed = 60;
    Frames(2);
    EXPECT_LE(rider.balanceValue, limit);
    // Beyond the limit by 9, so that the balance passes it within the few frames that follow.
    rider.balancingDirection = limit + 9;
    Frames(3);
    EXPECT_TRUE(rider.isDead);
    Play(2);
    EXPECT_THAT(ShownPanels(), ElementsAre("IO_DEAD"));
    EXPECT_EQ(GameManager_Mopek::Instance->CurrentGameState, IOGameState::HUMAN_DEAD);
    // A lost run keeps the stored level.
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 1);
}

TEST_F(RailSlider, AFinishWhileTheBalanceIsFallingWinsOnceAndStaysWon) {
    auto& rider = Start(3);
    rider.actualScore = 30;
    rider.actualCombo = 2;
    // Marks a fall in progress, which must not turn the win into a loss.
    rider.isFalling = true;
    rider.Victory();
    // The second call must change nothing: the bank stays at 30 * 2 = 60 and the level rises from
    // 3 to 4 only once.
    rider.Victory();
    Play(3);
    EXPECT_THAT(ShownPanels(), ElementsAre("IO_SESSION_END"));
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 3\nCOMPLETE !"));
    EXPECT_EQ(Hud().finalScore, 60);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 4);
    EXPECT_EQ(GameManager_Mopek::Instance->CurrentGameState, IOGameState::TIME_UP);
}

TEST_F(RailSlider, TheTrackUsesEachMiddlePieceOnceAndRefusesALevelLongerThanItsPieces) {
    Start();
    auto& track = *CurveManager_Mopek::Instance;
    // A copy, because the sort below would otherwise reorder the track's own record. The sort is
    // needed since unique compares only neighbours.
    auto used = track.curvesAlreadySpawn;
    ASSERT_EQ(used.size(), 6u);
    std::ranges::sort(used);
    EXPECT_EQ(std::ranges::unique(used).begin(), used.end());
    EXPECT_EQ(Rider().allRails.size(), 8u) << "one rail more than the seven jump zones";

    // One unused middle piece is left at this point, so the first call succeeds and the next has
    // to refuse and log an error.
    EXPECT_TRUE(track.AddMiddleCurveToGenerated());
    EXPECT_FALSE(track.AddMiddleCurveToGenerated());
    EXPECT_THAT(Logged(LogLevel::Error), Not(testing::IsEmpty()));
}

TEST_F(RailSlider, FencesRunToFiveShortOfTheEndAndThePieceTheirLookupsAddedIsHidden) {
    Start();
    auto& track = *CurveManager_Mopek::Instance;
    // Start, six middles, the end and the one the last fences' lookups appended past it.
    ASSERT_EQ(track.GeneratedCurves.size(), 9u);
    for (std::size_t piece = 0; piece < 8; ++piece) EXPECT_TRUE(track.GeneratedCurves[piece]->Owner().IsActive());
    EXPECT_FALSE(track.GeneratedCurves.back()->Owner().IsActive());
    // Index 7 is the end piece, so this is the length of the visible track without the hidden
    // piece after it.
    const float built = track.GeneratedCurveDistances[7];
    const auto& fences = track.fencesParent->Children();
    // Fences stand every 0.5 from the start. A track of 100 gets 95 / 0.5 = 190 of them, and one
    // of 100.2 gets 191, as the part step is rounded up.
    EXPECT_EQ(Count(fences), static_cast<int>(std::ceil((built - 5) / 0.5f)));
    // Half a unit plus half the fence's height scale, so its middle hangs below the rail's line.
    const float drop = 0.5f + track.fence->LocalScale().y * 0.5f;
    EXPECT_THAT(fences.front()->Position(), IsNear(track.CalcPositionByDistance(0) - Vector3(0, drop, 0), 1e-3f));
}

TEST_F(RailSlider, TheStoredLevelPicksTheThemeAndTitles) {
    Start(7);
    EXPECT_EQ(Camera::Main()->BackgroundColor, kit::kMint.Lighter(0.2f));
    EXPECT_THAT(VisibleTexts(), Contains("7"));
    // The title shows the level being played and the one after it.
    EXPECT_THAT(VisibleTexts(), Contains("8"));
}

TEST_F(RailSlider, ADragLeansByItsLengthInDragUnitsAndIgnoresLessThanOne) {
    // With 50 pixels to a unit, 150 gives 3, 40 gives 0.8 and is ignored, and 2000 gives 40 but is
    // held at 30.
    for (const auto& [pixels, lean] : {std::pair{150.f, 3.f}, std::pair{40.f, 0.f}, std::pair{2000.f, 30.f}}) {
        auto& rider = Start();
        FindInScene<ControlManager_Mopek>()->MaxPixelAmplitude = {50, 50};
        const Vector2 from = Hand::ScreenCentre() + Vector2(500, 0);
        m_Hand.Down(from);
        Frames(1);
        // A first move of 20 pixels gets the drag going. The lean is expected from the pixels
        // after it alone.
        m_Hand.MoveTo(from - Vector2(20, 0));
        Frames(1);
        m_Hand.MoveTo(from - Vector2(20 + pixels, 0));
        Frames(1);
        EXPECT_NEAR(rider.balancingDirection, lean, 1e-3f) << pixels;
        m_Hand.Up();
    }
}

TEST_F(RailSlider, LeaningForLongKeepsTheRiderStandingOnItsBoard) {
    auto& rider = Start();
    const Vector2 from = Hand::ScreenCentre();
    m_Hand.Down(from);
    Frames(1);
    m_Hand.MoveTo(from + Vector2(20, 0));
    Frames(1);
    // A lean that changes every frame, while the crouch of the carve plays.
    for (int frame = 0; frame < 90 && !rider.inAir && !rider.isDead; ++frame) {
        // The offset past the first 20 pixels climbs from 0 to 58 and then drops back, so the lean
        // keeps changing while the rider carves.
        m_Hand.MoveTo(from + Vector2(20 + 2.f * static_cast<float>(frame % 30), 0));
        Frames(1);
    }
    const Object& board = *rider.playerModel;
    const Object& body = *board.FindChild("Rider");
    // The body may dip a little below the board's origin, but must not sink through it as the lean
    // goes on.
    EXPECT_GT(body.Position().y - board.Position().y, -0.3f);
}

TEST_F(RailSlider, FromTheSecondLevelOnTheBendsThrowARiderWhoDoesNotLeanIntoThem) {
    struct Case {
        int Level;
        bool Hold;
        const char* Panel;
    };
    // Only level 1 can be finished without leaning. Holding still does not help on later levels.
    for (const Case& test : {Case{1, false, "IO_SESSION_END"}, Case{2, false, "IO_DEAD"}, Case{2, true, "IO_DEAD"},
                             Case{4, false, "IO_DEAD"}, Case{6, true, "IO_DEAD"}, Case{11, false, "IO_DEAD"}}) {
        for (const std::uint64_t seed : {1u, 7u}) {
            // Set before Start, since the launch is what uses the seed to build the run.
            m_Options.Seed = seed;
            Start(test.Level);
            if (test.Hold) Hold();
            ASSERT_TRUE(
                PlayUntil([] { return GameManager_Mopek::Instance->CurrentGameState != IOGameState::IN_GAME; }, 60));
            Play(3);
            EXPECT_THAT(ShownPanels(), ElementsAre(test.Panel))
                << "level " << test.Level << (test.Hold ? ", held still" : ", untouched") << ", seed " << seed;
            // Lifts the finger of a held run, so that the next case starts untouched.
            m_Hand.Up();
        }
    }
}

TEST_F(RailSlider, TheAutomaticPlayerWinsFiveLevelsInARow) {
    Launch("rail-slider");
    for (int level = 1; level <= 5; ++level) {
        ASSERT_EQ(Autoplay(Goal::Win, 90), Outcome::Won) << "level " << level;
        Press("next");
    }
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 6);
}

}
}
