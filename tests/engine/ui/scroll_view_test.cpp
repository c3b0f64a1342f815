#include "engine/ui/scroll_view.h"

#include "engine/ui/hit_test.h"
#include "engine/ui/layout.h"
#include "tests/engine/ui/ui_test.h"

namespace recess {
namespace {

using Log = std::shared_ptr<std::string>;

/// A tile that follows the finger, its face ignoring touches meanwhile so that a drop reaches what lies under it.
class Piece : public Component, public PointerHandler {
public:
    Log Events;
    Ref<Image> Face;
    Ref<Object> DragLayer;
    bool FaceLetGo = true;

private:
    void OnDragStart(const PointerEvent&) override {
        *Events += Owner().Name() + " start ";
        Owner().SetParent(DragLayer);
        if (FaceLetGo) Face->TakesTouches = false;
    }
    void OnDrag(const PointerEvent& event) override { Owner().SetPosition({event.Position, 0}); }
    void OnDrop(const PointerEvent& event) override {
        *Events += Owner().Name() + " drop:" + event.Dragged->Name() + " ";
    }
    void OnDragEnd(const PointerEvent&) override {
        *Events += Owner().Name() + " end ";
        Face->TakesTouches = true;
    }
};

/// A cell of a table: it takes drops and leaves drags to what holds it.
class Cell : public Component, public PointerHandler {
public:
    Log Events;

private:
    void OnDrop(const PointerEvent& event) override {
        if (event.Dragged->Find<Piece>()) *Events += Owner().Name() + " drop:" + event.Dragged->Name() + " ";
    }
    bool TakesDrags() const override { return false; }
};

/// A 600 by 400 view in the middle of the screen over a content of 5 by 5 cells of 200, its top left corner on the
/// view's, with a tile in the first cell.
class Scrolling : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Object& holder = AddRect(m_Canvas, "holder", {800, 800}).Owner();
        holder.Add<TouchArea>();
        m_Holder = holder.Add<Cell>();
        m_Holder->Events = m_Events;
        m_View = AddScrollView(m_Holder, "view", {600, 400}, {1000, 1000});
        auto& grid = m_View->Content->Owner().Add<Layout>();
        grid.Columns = 5;
        grid.CellSize = Vector2(200);
        grid.Alignment = Anchor::kTopLeft;
        for (int i = 0; i < 25; ++i) {
            Object& cell = AddRect(m_View->Content, "cell" + std::to_string(i), {10, 10}).Owner();
            cell.Add<Cell>().Events = m_Events;
            RectOf(AddImage(cell, "ground", Vector2(180))).Stretch({10, 10});
        }
        Object& tile = AddBox(Content().Child(0), "tile");
        auto& piece = tile.Add<Piece>();
        piece.Events = m_Events;
        piece.Face = tile.Get<Image>();
        piece.DragLayer = m_Canvas->Owner();
        m_Tile = piece;
        Frames();
    }

    Object& Content() { return m_View->Content->Owner(); }
    /// The screen point of a cell's centre.
    Vector2 CellAt(int index) { return LocalToScreen(Content().Child(index)); }
    void Drag(Vector2 from, Vector2 to) {
        Down(from);
        Move(from + Unit(to - from) * 20.f);
        Move(to);
        Up(to);
    }
    /// Letting go adds a pixel along the last step, as a real flick would.
    static void ExpectAt(Vector2 actual, Vector2 expected) {
        EXPECT_LE(Distance(actual, expected), 1.5f)
            << testing::PrintToString(actual) << " for " << testing::PrintToString(expected);
    }

    static constexpr Vector2 kViewTopLeft{240, 1160};
    Log m_Events = std::make_shared<std::string>();
    Ref<Cell> m_Holder;
    Ref<ScrollView> m_View;
    Ref<Piece> m_Tile;
};

TEST_F(Scrolling, AGridGivesEachCellItsSizeFromTheViewsCorner) {
    EXPECT_EQ(RectOf(Content().Child(7)).Size(), Vector2(200));
    EXPECT_EQ(CellAt(0), kViewTopLeft + Vector2(100, -100));
    EXPECT_EQ(CellAt(7), kViewTopLeft + Vector2(500, -300));
    EXPECT_EQ(HitTest(CellAt(7))->Name(), "ground");
    EXPECT_EQ(HitTest(CellAt(3))->Name(), "holder");
}

TEST_F(Scrolling, ADragOnACellMovesTheContentAsFarAsItsEdges) {
    m_View->Inertia = false;
    const Vector2 start = CellAt(7);
    Drag(start, start + Vector2(-110, 60));
    ExpectAt(CellAt(7), start + Vector2(-110, 60));
    EXPECT_EQ(*m_Events, "");

    // The content's right and bottom edges stop at the view's, then its top left corner.
    Drag(kMiddle, kMiddle + Vector2(-2000, 2000));
    EXPECT_EQ(CellAt(24), kViewTopLeft + Vector2(500, -300));
    Drag(kMiddle, kMiddle + Vector2(3000, -3000));
    EXPECT_EQ(CellAt(0), kViewTopLeft + Vector2(100, -100));

    m_View->Vertical = false;
    Drag(kMiddle, kMiddle + Vector2(-210, 210));
    ExpectAt(CellAt(0), kViewTopLeft + Vector2(-110, -100));
}

TEST_F(Scrolling, AContentPutOutsideIsOnlyKeptFromGoingFurther) {
    m_View->Inertia = false;
    Content().SetPosition(Content().Position() + Vector3(100, 0, 0));
    const Vector2 ground = CellAt(7);
    Drag(ground, ground + Vector2(60, 0));
    EXPECT_EQ(CellAt(0), kViewTopLeft + Vector2(200, -100));
    Drag(ground, ground + Vector2(-60, 0));
    ExpectAt(CellAt(0), kViewTopLeft + Vector2(140, -100));
}

TEST_F(Scrolling, AFlickGlidesAndSlowsDownAndAHeldFingerDoesNot) {
    Down(kMiddle);
    for (int step = 1; step <= 6; ++step) Move(kMiddle + Vector2(-20.f * static_cast<float>(step), 0));
    Up(kMiddle + Vector2(-120, 0));
    EXPECT_LT(m_View->Velocity().x, -500);
    const float released = CellAt(0).x;
    Frames(10);
    const float afterTen = CellAt(0).x;
    Frames(10);
    EXPECT_LT(afterTen, released - 50);
    EXPECT_LT(CellAt(0).x, afterTen);
    EXPECT_LT(afterTen - CellAt(0).x, released - afterTen);
    Play(3);
    EXPECT_EQ(m_View->Velocity(), Vector2(0));
    EXPECT_GE(CellAt(4).x, kViewTopLeft.x + 500);

    // A press stops a glide, and a finger held still before letting go throws nothing.
    Down(kMiddle);
    const Vector2 pressed = CellAt(0);
    for (int step = 1; step <= 6; ++step) Move(kMiddle + Vector2(20.f * static_cast<float>(step), 0));
    Frames(30);
    Up(kMiddle + Vector2(120, 0));
    Frames(10);
    ExpectAt(CellAt(0), pressed + Vector2(120, 0));
}

TEST_F(Scrolling, ATileTakesItsOwnDragAndTheViewStaysPut) {
    const Vector2 start = CellAt(0);
    Down(start);
    Move(start + Vector2(0, -50));
    Move(CellAt(6));
    EXPECT_EQ(m_Tile->Owner().Position(), Vector3(CellAt(6), 0));
    Up(CellAt(6));
    EXPECT_EQ(CellAt(0), start);
    EXPECT_EQ(m_View->Velocity(), Vector2(0));
    EXPECT_EQ(*m_Events, "tile start cell6 drop:tile tile end ");
}

TEST_F(Scrolling, ADropGoesToTheNearestTakerAboveWhatIsHitBeforeTheDragEnds) {
    const auto dropAt = [&](Vector2 point) {
        m_Tile->Owner().SetParent(Content().Child(0)).SetLocalPosition(Vector3(0));
        m_Events->clear();
        Drag(CellAt(0), point);
        return *m_Events;
    };
    // The ground has no handler, so its cell takes the drop; between cells, the view passes it on to the holder.
    EXPECT_EQ(dropAt(CellAt(7)), "tile start cell7 drop:tile tile end ");
    EXPECT_EQ(dropAt(kViewTopLeft + Vector2(200, -100)), "tile start holder drop:tile tile end ");
    Content().Child(7).Get<Cell>().SetEnabled(false);
    EXPECT_EQ(dropAt(CellAt(7)), "tile start holder drop:tile tile end ");

    // A face that still took touches would catch its own drop.
    m_Tile->FaceLetGo = false;
    EXPECT_EQ(dropAt(CellAt(6)), "tile start tile drop:tile tile end ");
}

TEST_F(Scrolling, TheContentStaysUnderTheFingerOnATurnedCameraCanvas) {
    m_Holder->Owner().SetActive(false);
    auto& camera = NewObject("camera").SetPosition({3, 4, -10}).SetEuler({20, 30, 10}).Add<Camera>();
    auto& view = AddScrollView(NewCameraCanvas("near", camera), "view", {800, 800}, {2000, 2000});
    view.Inertia = false;
    Object& spot = AddImage(view.Content, "spot", Vector2(100)).Owner();
    RectOf(spot).Place(Anchor::kTopLeft, {500, -500});
    Frames();

    const Vector2 from = LocalToScreen(spot);
    const Vector2 to = from + Vector2(-150, 120);
    Drag(from, to);
    ExpectAt(LocalToScreen(spot), to);
}

}
}
