/*
 * Plays the chest game, in which a turning pointer must be tapped while it is over a zone of the
 * current chest's lock. StartRun stores the level, launches the scene and taps past the title; Hit
 * and OpenCurrentChest then open a chest without depending on timing, by placing the pointer
 * themselves. Tests follow what comes after: the move to the next island, the end of the run, the
 * panels and the stored level. The level shown to the player is one higher than the stored one, so
 * the expected texts are shifted.
 */
#include "engine/core/scene.h"
#include "games/slicing_timing/chest_lock/chest.h"
#include "games/slicing_timing/chest_lock/chest_game.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ChestLock : public PlayTest {
protected:
    GameManager_Lurvi& Game() { return *GameManager_Lurvi::Instance(); }
    LevelManager_Lurvi& Row() { return LevelManager_Lurvi::Row(); }

    /// From the title to the first chest, its pointer turning.
    void StartRun(int level = 1) {
        Store("LM_CurrentLevel", level);
        Launch("chest-lock");
        Play(1);
        Tap();
        Play(0.2f);
    }

    /// Taps at once with the pointer on the first zone that can be hit.
    void Hit() {
        BehaviourChest_Lurvi& chest = *Game().CurrentChest();
        for (const auto& zone : chest.CurrentLock()->listTapZone) {
            if (!zone->clickable) continue;
            // The chest is paused while the pointer is turned onto the zone and then resumed, and
            // the tap follows with no time in between, so the pointer cannot drift off before it
            // counts.
            chest.StartChest = false;
            chest.player->SetRotation(zone->Owner().Rotation());
            chest.StartChest = true;
            break;
        }
        Tap();
    }

    void OpenCurrentChest() {
        // One lock may need several hits and a chest may have more than one lock, so hits go on
        // until the chest reports that it is open; ten is the limit that keeps a stuck chest from
        // looping forever.
        for (int taps = 0; taps < 10 && !Game().CurrentChest()->Opened(); ++taps) {
            Hit();
            Play(0.2f);
        }
        ASSERT_TRUE(Game().CurrentChest()->Opened());
    }
};

TEST_F(ChestLock, WinsFiveLevelsInARowWithHumanTimingAndTheTitleFollows) {
    Launch("chest-lock");
    for (int level = 1; level <= 5; ++level) {
        ASSERT_EQ(Autoplay(Goal::Win, 120, 0.05f), Outcome::Won) << "level " << level;
        Play(0.5f);
        Press("next");
        Play(0.5f);
        // Winning level 1 stores 2, which the title shows as LEVEL 3.
        EXPECT_THAT(VisibleTexts(), Contains("LEVEL " + std::to_string(level + 2)));
    }
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), 6);
}

TEST_F(ChestLock, ThePointerSpeedRisesEveryTenLevelsUpToItsCap) {
    // The speed grows by 5 each time the shown level reaches a multiple of ten: stored 8 is shown
    // as 9 and keeps 150, stored 9 is shown as 10 and gives 155. At 299 the cap of 300 is reached.
    // The two integer limits check that adding one does not wrap round and that a negative level
    // does not slow the pointer below 150.
    for (const auto& [level, speed] : {std::pair{1, 150.f},
                                       {8, 150.f},
                                       {9, 155.f},
                                       {19, 160.f},
                                       {299, 300.f},
                                       {std::numeric_limits<int>::max(), 300.f},
                                       {std::numeric_limits<int>::min(), 150.f}}) {
        Store("LM_CurrentLevel", level);
        Launch("chest-lock");
        EXPECT_FLOAT_EQ(Game().CurrentRotationSpeed(), speed) << "level " << level;
    }
}

TEST_F(ChestLock, AZoneJudgesByItsTolerances) {
    StartRun();
    BehaviourEnemy_Lurvi& lock = *Game().CurrentChest()->CurrentLock();
    // Both are switched off so that a hit changes neither the zone nor the direction between one
    // angle and the next.
    lock.hideOnTap = lock.switchRotationPlayer = false;
    Behaviour_TapZoneEnemy_Lurvi& zone = *lock.listTapZone.front();
    zone.perfectTolerance = 10;
    zone.normalTolerence = 25;
    for (const auto& other : lock.listTapZone) other->clickable = other.Get() == &zone;
    const Vector3 forward = zone.Owner().Forward();
    // Within 10 degrees a tap removes 2, within 25 it removes 1, and beyond that nothing; the
    // negative angle shows that both sides count alike.
    for (const auto& [angle, removed] : {std::pair{9.9f, 2}, {10.1f, 1}, {24.9f, 1}, {25.1f, 0}, {-24.9f, 1}}) {
        EXPECT_EQ(lock.CheckTap(FromEuler({0, angle, 0}) * forward), removed) << angle;
    }
}

TEST_F(ChestLock, AnOpenChestTakesNoTapsAndMovesPlayOnOnce) {
    StartRun();
    OpenCurrentChest();
    // Kept because CurrentChest moves on to another chest while the opened one must still be
    // checked.
    const Ref<BehaviourChest_Lurvi> opened = Game().CurrentChest();
    for (int tap = 0; tap < 4; ++tap) {
        Tap();
        Play(0.2f);
    }
    EXPECT_FALSE(opened->StartChest);
    Play(2);
    // Exactly 1, although four more taps came after the opening: each chest moves play on a single
    // time.
    EXPECT_EQ(Row().CurrentIsland(), 1);
    Play(1.2f);
    const Ref<BehaviourChest_Lurvi> next = Game().CurrentChest();
    ASSERT_TRUE(next);
    EXPECT_NE(next, opened);
    EXPECT_NEAR(next->Owner().Position().y, Row().Islands()[1]->Position().y + 0.35f, 0.1f) << "it lands on its island";
    const Vector3 view = Row().Islands()[1]->Position() + Row().posCamToChestIngameOffset;
    EXPECT_LT(Length(Row().mainCamera->Position() - view), 0.01f) << "the camera looks at the island now played";
    const Slider& slider = *FindInScene<UI_GamePlay>()->sliderProgress;
    // The slider starts afresh for each chest, with its maximum taken from the new chest's own
    // count.
    EXPECT_FLOAT_EQ(slider.Max(), static_cast<float>(next->StartingCount()));
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

TEST_F(ChestLock, ALossDuringTheOpeningPauseIsNotUndoneByIt) {
    StartRun();
    // With one island in the row, the chest about to open is also the last, so its opening would
    // lead to a win if the loss did not come first.
    Row().currentNbIsland = 1;
    OpenCurrentChest();
    Game().EndGame(false);
    // Long enough to outlast the opening pause, so a win still waiting in it would have shown
    // itself.
    Play(3);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER"));
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), 1);
}

TEST_F(ChestLock, AMissEndsTheRunAndTheResultPanelWaitsForItsText) {
    StartRun(4);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"5", "6"}));
    BehaviourChest_Lurvi& chest = *Game().CurrentChest();
    // With no zone left to hit, the tap misses wherever the pointer happens to be.
    for (const auto& zone : chest.CurrentLock()->listTapZone) zone->clickable = false;
    Tap();
    Frames(2);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER"));
    // This tap and the press after it come before the panel is ready and must do nothing; the same
    // press works 0.3 seconds later.
    Tap();
    Press("retry", 0.05f);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER")) << "too early";
    Play(0.3f);
    Press("retry");
    Play(0.5f);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    // A loss keeps the stored 4, so the title shows 5 again.
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 5"));
}

TEST_F(ChestLock, TheSuccessPanelNamesTheLevelShown) {
    StartRun(4);
    Row().currentNbIsland = 1;
    OpenCurrentChest();
    Play(2.5f);
    // The panel names the level just played, stored as 4 and shown as 5, even though the win moves
    // the stored level on.
    EXPECT_THAT(VisibleTexts(), Contains("Level 5\nCompleted"));
}

}
}
