/*
 * Checks where rectangles and layouts end up, in canvas units with the origin at the bottom left
 * of the screen. A test builds a small tree under the fixture's canvas, runs frames so that
 * anchors and layouts settle, and compares positions and sizes worked out by hand. Local positions
 * count from the parent's pivot, anchored ones from the anchor point, and several tests set one
 * and read the other.
 */
#include "engine/ui/layout.h"

#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_test.h"

namespace recess {
namespace {

using Rectangles = UITest;

TEST_F(Rectangles, LocalAndAnchoredPositionAreOneThing) {
    UIRect& rect = AddRect(m_Canvas, "badge").Place(Anchor::kTopLeft, {100, -50});
    // The canvas's top left corner is (0, 1920), which the offset takes to (100, 1870).
    EXPECT_THAT(rect.Owner().Position(), IsNear({100, 1870, 0}));

    TweenLocalPosition(rect, Axis::X, 0, 0.1f);
    Play(0.2f);
    // Local x = 0 is the canvas's middle, 540 from the left anchor; y keeps its -50.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(540, -50));

    TweenAnchoredPosition(rect, {20, -20}, 0.1f);
    Play(0.2f);
    // Anchored (20, -20) is (20, 1900) on the screen, and less the middle (540, 960) that leaves
    // (-520, 940).
    EXPECT_THAT(rect.Owner().LocalPosition(), IsNear({-520, 940, 0}));
}

TEST_F(Rectangles, FollowTheirAnchorsWhenTheScreenGrowsEvenWhileHidden) {
    UIRect& panel = AddRect(m_Canvas, "panel").Stretch({40, 60});
    UIRect& top = AddRect(panel, "top", {200, 100}).SetPivot(Anchor::kTop).Place(Anchor::kTop, {0, -10});
    UIRect& bottom = AddRect(panel, "bottom").Place(Anchor::kBottomLeft, {5, 5});
    panel.Owner().SetActive(false);
    Screen::FitWindow(540, 1200);
    Frames();

    // The canvas stays 1080 wide and grows to 2400 high, as the window is 540 by 1200. The margins
    // come off both sides: 1080 - 80 and 2400 - 120.
    EXPECT_EQ(panel.Size(), Vector2(1000, 2280));
    EXPECT_THAT(bottom.Owner().Position(), IsNear({45, 65, 0}));
    // The panel's top edge is at 60 + 2280 = 2340, and the pivot hangs 10 below it. Corners run
    // from the bottom left by way of the top left.
    EXPECT_THAT(top.WorldCorners(), testing::ElementsAre(IsNear({440, 2230, 0}), IsNear({440, 2330, 0}),
                                                         IsNear({640, 2330, 0}), IsNear({640, 2230, 0})));
}

TEST_F(Rectangles, StayWhereTheyAreUnderANewParent) {
    UIRect& cell = AddRect(m_Canvas, "cell", {300, 300}).Place(Anchor::kBottomLeft, {200, 200});
    UIRect& tile = AddRect(cell, "tile").Place(Anchor::kTop);
    tile.Owner().SetParent(m_Canvas->Owner());
    Frames();
    EXPECT_THAT(tile.Owner().Position(), IsNear({200, 350, 0}));
    // The position (200, 350) is kept and the offset is worked out anew from the canvas's top
    // anchor (540, 1920).
    EXPECT_EQ(tile.AnchoredPosition(), Vector2(-340, -1570));
}

TEST_F(Rectangles, AColumnClosesUpOverInactiveRowsAndLeavesTweensAlone) {
    Layout& column = AddColumn(m_Canvas, "rows", 20);
    Object &a = AddBox(column, "a"), &b = AddBox(column, "b"), &c = AddBox(column, "c");
    Frames();
    // Three rows of 200 with two gaps of 20 make 640, so the first centre is 320 - 100 = 220 above
    // the middle.
    EXPECT_THAT(a.LocalPosition(), IsNear({0, 220, 0}));
    EXPECT_THAT(c.LocalPosition(), IsNear({0, -220, 0}));

    b.SetActive(false);
    Frames();
    EXPECT_EQ(RectOf(column).Size(), Vector2(200, 420));
    EXPECT_THAT(c.LocalPosition(), IsNear({0, -110, 0}));

    TweenLocalPosition(c, Axis::X, 50, 0.1f);
    Play(0.2f);
    EXPECT_THAT(c.LocalPosition(), IsNear({50, -110, 0}));
}

TEST_F(Rectangles, AGridFillsRowByRowFromItsAlignedCorner) {
    Layout& grid = AddGrid(m_Canvas, "grid", 2, {10, 30});
    // Fitting is turned off so that the grid keeps the canvas's size from Stretch() and its corner
    // is the screen's.
    grid.FitsContent = false;
    grid.Alignment = Anchor::kTopLeft;
    grid.Padding = {5, 5};
    RectOf(grid).Stretch();
    Object& first = AddBox(grid, "cell");
    Object &second = Copy(first, grid.Owner()), &third = Copy(first, grid.Owner());
    Frames();
    EXPECT_THAT(first.Position(), IsNear({105, 1815, 0}));
    EXPECT_THAT(second.Position(), IsNear({315, 1815, 0}));
    // The third cell starts a new row: 1815 less a height of 200 and a gap of 30.
    EXPECT_THAT(third.Position(), IsNear({105, 1585, 0}));
}

TEST_F(Rectangles, ARowMadeAtRunTimeArrangesAtOnceAndAPivotOnItsFirstCellCarriesItThere) {
    UIRect& set = AddRect(m_Canvas, "set", {100, 160}).SetAnchoredPosition({-200, 300});
    set.SetSize({5 * 160, 160});
    auto& row = set.Owner().Add<Layout>();
    row.Spacing = {5, 0};
    std::vector<Ref<Object>> cells;
    for (int i = 0; i < 5; ++i) cells.emplace_back(AddRect(set, "cell", {155, 155}).Owner());
    // No frame has run yet, so the cells are only in place because of this call.
    row.Arrange();
    EXPECT_THAT(cells[0]->LocalPosition(), IsNear({-320, 0, 0}));
    EXPECT_THAT(cells[4]->LocalPosition(), IsNear({320, 0, 0}));

    // The pivot keeps its place, and the row moves so that its first cell comes onto it.
    const Vector3 pivot = set.Owner().Position();
    // A tenth of the width of 800 is 80, and the first cell's centre at -320 is also 80 from the
    // left edge at -400.
    set.SetPivot({0.5f / 5, 0.5f});
    Frames();
    EXPECT_THAT(set.Owner().Position(), IsNear(pivot));
    EXPECT_THAT(cells[0]->Position(), IsNear(pivot));

    set.Owner().SetPosition({700, 200, 0});
    Frames();
    EXPECT_THAT(cells[0]->Position(), IsNear({700, 200, 0}));
    EXPECT_THAT(cells[1]->Position(), IsNear({860, 200, 0}));
}

TEST_F(Rectangles, AGridWithACellSizeResizesItsCellsWhenTheSizeChanges) {
    Layout& grid = AddGrid(m_Canvas, "grid", 3, {10, 10});
    grid.CellSize = Vector2(50);
    for (int i = 0; i < 7; ++i) AddRect(grid, "cell");
    Frames();
    EXPECT_EQ(RectOf(grid).Size(), Vector2(170, 170));
    grid.CellSize = Vector2(80, 40);
    Frames();
    EXPECT_EQ(RectOf(grid).Size(), Vector2(260, 140));
    EXPECT_EQ(RectOf(grid.Owner().Child(6)).Size(), Vector2(80, 40));
    // Cell 6 opens the third row: x = -130 + 40, y = 70 - 20 - 2 * (40 + 10).
    EXPECT_THAT(grid.Owner().Child(6).LocalPosition(), IsNear({-90, -50, 0}));
}

}
}
