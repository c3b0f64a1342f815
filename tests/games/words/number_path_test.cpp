/*
 * Plays the number path game by finger strokes and checks the board after each one. Levels are
 * written as text, put in place of the game's own before the scene is built, and read back through
 * the cells of the running game manager. A stroke presses one cell and drags over others; the
 * start cell it leaves from then holds the path as a list, without itself. Strokes in one test
 * build on each other, as unfinished paths stay on the board after the finger lifts.
 */
#include "games/words/number_path/number_path.h"
#include "engine/render/camera.h"
#include "engine/resources/int_grid.h"
#include "engine/resources/text_resources.h"
#include "framework/flow/level_manager.h"
#include "games/words/number_path/number_path_panels.h"
#include "games/words/number_path/path_solver.h"
#include "games/words/number_path/scene/number_path_scene.h"
#include "tests/support/play_test.h"

namespace recess::words {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A grid from its columns as they show on screen, top to bottom: `Grid({"3..", "..#"})` is two cells down.
IntGrid Grid(std::vector<std::string> across) {
    // The first index picks the string and the second the character in it. The second size comes
    // from the first string, so there must be one, and the others must be at least as long.
    IntGrid grid(static_cast<int>(across.size()), static_cast<int>(across.front().size()));
    for (int i = 0; i < grid.Length(0); ++i) {
        for (int j = 0; j < grid.Length(1); ++j) {
            const char c = across[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            // Walls become -1, free cells 0, and a digit its own value, so the digit 0 is a free
            // cell just as a dot is.
            grid(i, j) = c == '#' ? -1 : c == '.' ? 0 : c - '0';
        }
    }
    return grid;
}

class NumberPath : public PlayTest {
protected:
    /// The scene on levels of the test's own.
    void Open(std::vector<IntGrid> levels) {
        Launch([levels] {
            // The levels must be provided before the build, which sets the scene up from them.
            TextResources::Provide("number_path_levels", GridsText(levels));
            BuildNumberPath();
        });
        Frames(2);
    }

    static GameManager_Uvrel& Game() { return *GameManager_Uvrel::instance; }
    static CaseScript& At(int i, int j) { return *Game().GetScriptWithPos(Vector2(i, j)); }
    static Vector2 ScreenOf(int i, int j) {
        return Vector2(Camera::Main()->WorldToScreen(At(i, j).Owner().Position()));
    }
    /// Presses the first cell and moves the finger over the others, one cell every few frames.
    void Stroke(std::vector<glm::ivec2> cells, bool lift = true, int steps = 4) {
        m_Hand.Down(ScreenOf(cells.front().x, cells.front().y));
        Frames();
        for (std::size_t k = 1; k < cells.size(); ++k) {
            const Vector2 from = ScreenOf(cells[k - 1].x, cells[k - 1].y), to = ScreenOf(cells[k].x, cells[k].y);
            for (int step = 1; step <= steps; ++step) {
                // Ends exactly on the cell at the last step. With 4 steps the finger passes
                // through 1/4, 2/4 and 3/4 of the way; with 1 it jumps there without touching what
                // lies between.
                m_Hand.MoveTo(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
                Frames();
            }
        }
        // With `lift` false the finger stays down, so a test can look at the board in mid-stroke,
        // and has to lift it itself.
        if (lift) m_Hand.Up();
        Frames();
    }
    static Object& Tutorial() { return *FindInScene<Menu_Panel_Gavri>()->tutorial; }
    static std::vector<std::string> Haptics() { return EventNames("haptic"); }
};

TEST_F(NumberPath, ItsLevelsGrowAndEachCanBeSolved) {
    const auto levels = LoadGrids("number_path_levels");
    ASSERT_GE(levels.size(), 12u);
    ASSERT_LE(levels.size(), 15u);
    int cells = 0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const IntGrid& level = levels[k];
        // Two levels in a row may have the same size; they may not shrink.
        EXPECT_GE(level.Length(0) * level.Length(1), cells) << "levels grow";
        cells = level.Length(0) * level.Length(1);
        int starts = 0;
        for (int i = 0; i < level.Length(0); ++i) {
            for (int j = 0; j < level.Length(1); ++j) starts += level(i, j) > 0;
        }
        EXPECT_LE(starts, 10) << "one colour for each number";
        EXPECT_TRUE(SolvePaths(level));
    }
    EXPECT_EQ(levels.front(), Grid({"3", ".", ".", "."})) << "the first level is one swipe to the right";
    // The 2 needs two cells and the grid has one that is free.
    EXPECT_FALSE(SolvePaths(Grid({"2.", "##"}))) << "too few cells for the number";
    EXPECT_FALSE(SolvePaths(Grid({"1#", "#."}))) << "the empty cell is walled off";
}

TEST_F(NumberPath, TheAutomaticPlayerWinsFifteenLevelsInARow) {
    Launch("number-path");
    for (int level = 1; level <= 15; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Autoplay(Goal::Win, 60), Outcome::Won);
        EXPECT_THAT(VisibleTexts(), Contains(fmt::format("LEVEL {}", level)));
        // A tap right after the win is ignored, so the wait comes first.
        Play(1.6f);
        Tap();
        Play(0.5f);
    }
    // The stored number is that of the level to play next: 15 wins lead to 16.
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 16);
}

TEST_F(NumberPath, APathTakesExactlyItsNumberOfCells) {
    Open({Grid({"3...", "....", "#..."})});
    // Of the 3 * 4 = 12 cells, the start and the wall don't need painting.
    EXPECT_EQ(Game().casToPaint, 10);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    // Passes over four cells after the start, one more than the number allows, to show that the
    // fourth is refused.
    Stroke({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}});
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
    CaseScript& start = At(0, 0);
    EXPECT_TRUE(start.IsFull());
    EXPECT_EQ(start.listCase.size(), 3u);
    EXPECT_TRUE(At(2, 1).change);
    EXPECT_FALSE(At(2, 2).change) << "a complete path takes no more";
    EXPECT_EQ(At(2, 1).currentColor, start.currentColor);
    EXPECT_EQ(Game().casToPaint, 7);
    const auto haptics = Haptics();
    // The last three haptics belong to the three painted cells, and the one that completes the
    // path is the stronger.
    EXPECT_THAT(std::vector(haptics.end() - 3, haptics.end()), ElementsAre("light", "light", "medium"));

    // Pressing the start of a complete path clears it, and its number shows again.
    Stroke({{0, 0}});
    Play(0.3f);
    EXPECT_TRUE(start.IsEmpty());
    EXPECT_FALSE(At(1, 0).change);
    EXPECT_EQ(start.textCount->Text, "3");
    EXPECT_TRUE(start.textCount->Owner().IsActive());
    EXPECT_EQ(Game().casToPaint, 10);
}

TEST_F(NumberPath, BackingUpCutsThePathAndAnIllegalStepClearsIt) {
    Open({Grid({"4...", "....", "#..."})});
    CaseScript& start = At(0, 0);
    // Back from the third cell over the second onto the first leaves one.
    Stroke({{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 1}, {1, 0}});
    EXPECT_EQ(start.listCase.size(), 1u);
    // Counts the cells still to paint: 4 - 1 = 3.
    EXPECT_EQ(start.currentAmount, 3);
    EXPECT_FALSE(At(1, 2).change);
    // Back onto the start cell leaves none, and the stroke goes on from there.
    Stroke({{0, 0}, {1, 0}, {0, 0}, {0, 1}});
    ASSERT_EQ(start.listCase.size(), 1u);
    EXPECT_EQ(start.listCase.front().Get(), &At(0, 1));
    // Pressing an unfinished start keeps its cells and goes on from the start.
    Stroke({{0, 0}, {1, 0}});
    // The list now holds (0, 1) and then (1, 0). These two touch at a corner only, yet the step is
    // legal because it is judged from the start cell that was pressed.
    EXPECT_EQ(start.listCase.size(), 2u);
    EXPECT_EQ(start.listCase.back().Get(), &At(1, 0));

    // A jump two cells away, or a diagonal step, clears the whole path.
    Stroke({{0, 0}, {2, 1}}, true, 1);
    EXPECT_TRUE(start.IsEmpty());
    Stroke({{0, 0}, {1, 0}});
    Stroke({{0, 0}, {1, 0}, {2, 1}}, true, 1);
    EXPECT_TRUE(start.IsEmpty());
    EXPECT_EQ(Game().casToPaint, 10);
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(NumberPath, ALandingGlintsAndAClearingPuffsInThePathsColour) {
    Open({Grid({"3...", "....", "#..."})});
    CaseScript& start = At(0, 0);
    Stroke({{0, 0}, {1, 0}});
    // Time for the cube to finish its roll; the glint belongs to the landing, not to the touch.
    Play(0.3f);
    CaseScript& landed = At(1, 0);
    EXPECT_TRUE(landed.touchFloorEffect->IsAlive());
    EXPECT_EQ(landed.touchFloorEffect->StartColor, start.currentColor);
    EXPECT_FALSE(landed.exploseEffect->IsAlive());

    // Cleared, the cell puffs in the colour it had.
    Stroke({{1, 0}});
    EXPECT_TRUE(landed.exploseEffect->IsAlive());
    EXPECT_EQ(landed.exploseEffect->StartColor, start.currentColor);

    // A cube cleared while it rolls is snapped back and never lands.
    Play(1);
    // One step per cell brings the finger back to the start within a few frames, while the cube is
    // still rolling.
    Stroke({{0, 0}, {0, 1}, {0, 0}}, true, 1);
    CaseScript& rolled = At(0, 1);
    EXPECT_FALSE(rolled.change);
    EXPECT_TRUE(rolled.exploseEffect->IsAlive());
    Play(0.5f);
    EXPECT_FALSE(rolled.touchFloorEffect->IsAlive());
    EXPECT_FALSE(rolled.splash->IsActive());
    EXPECT_EQ(rolled.parentCube->LocalPosition(), Vector3(0));
}

TEST_F(NumberPath, PathsKeepOutOfEachOtherAndAPressOnOneClearsIt) {
    Open({Grid({"2..", "...", "..2"})});
    CaseScript& first = At(0, 0);
    CaseScript& second = At(2, 2);
    Stroke({{2, 2}, {2, 1}, {1, 1}});
    ASSERT_TRUE(second.IsFull());
    // Over the other path nothing changes.
    Stroke({{0, 0}, {1, 0}, {1, 1}}, false);
    EXPECT_EQ(first.listCase.size(), 1u);
    EXPECT_EQ(At(1, 1).parentCase.Get(), &second);
    m_Hand.Up();
    Frames();
    Stroke({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_TRUE(first.IsFull());
    // A press on a painted cell clears its path.
    Stroke({{2, 1}});
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_FALSE(At(1, 1).change);
}

TEST_F(NumberPath, ASolvedLevelWaitsForATapAndThenBuildsTheNext) {
    Open({Grid({"2", ".", "."}), Grid({"1", "."})});
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 1"));
    Stroke({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_FALSE(ControllerManager_Uvrel::instance->canPlay);
    EXPECT_THAT(Haptics(), Contains("heavy"));
    Play(1);
    EXPECT_THAT(ShownPanels(), Contains("LEVEL_SUCCESS"));
    // About one unit of time after the win this tap is still refused; the one after a further 1.5
    // is taken.
    Tap();
    Play(0.2f);
    EXPECT_THAT(ShownPanels(), Contains("LEVEL_SUCCESS")) << "too early to go on";
    Play(1.5f);
    Tap();
    Play(0.5f);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 2);
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 2"));
    // The second grid has two strings where the first had three, so this shows that the new board
    // was really built.
    EXPECT_EQ(Game().ligne, 2);
    EXPECT_FALSE(Tutorial().IsActiveSelf()) << "the hand shows on the first level only";
    TapKey(Key::Escape);
    Play(0.5f);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 2);
}

TEST_F(NumberPath, LevelsPastTheListAreTurnedOrMirrored) {
    // The digit 0 is free, so the lone 2 in a corner is the mark to follow. Each of the four forms
    // takes it to a different corner, which is enough to tell them apart.
    const IntGrid level = Grid({"20", "..", ".."});
    Open({level});
    EXPECT_TRUE(Tutorial().IsActiveSelf());
    const auto twoAt = [](const IntGrid& grid) {
        for (int i = 0; i < grid.Length(0); ++i) {
            for (int j = 0; j < grid.Length(1); ++j) {
                if (grid(i, j) == 2) return glm::ivec2(i, j);
            }
        }
        // Matches none of the expected cells, so a lost number fails the comparison.
        return glm::ivec2(-1);
    };
    using Form = GameManager_Uvrel::sens;
    EXPECT_EQ(twoAt(Game().RotationMap(0, Form::Normal)), glm::ivec2(0, 0));
    EXPECT_EQ(twoAt(Game().RotationMap(0, Form::Rotation)), glm::ivec2(2, 1));
    EXPECT_EQ(twoAt(Game().RotationMap(0, Form::Symetrie)), glm::ivec2(2, 0));
    EXPECT_EQ(twoAt(Game().RotationMap(0, Form::SymetrieRotation)), glm::ivec2(0, 1));
}

TEST_F(NumberPath, MoreNumbersThanColoursStopTheBuild) {
    // Six starts in each of two strings make 12, above the ten colours that the levels are held
    // to.
    Open({Grid({"1.1.1.1.1.1.", "1.1.1.1.1.1."})});
    EXPECT_THAT(Logged(LogLevel::Error), Contains("BUUUG :: pas assez de couleur pour tous les nombres"));
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(NumberPath, TheGridCheckLogsTheFirstLevelsSizeColumnsAndCells) {
    Launch([] { NewObject("Check").Add<GameManager_Gavri>().caseList = {{Grid({"1.", "..", "#."})}, {Grid({"1"})}}; });
    Frames(2);
    // The size is 3 * 2 = 6 and the column count is the second length. The cell lines run through
    // the first length fastest, and the second grid adds no line.
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("6", "Colonne :: 2", "0/0", "0/1", "0/2", "1/0", "1/1", "1/2"));
}

}
}
