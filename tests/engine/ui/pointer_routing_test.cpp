/*
 * Checks which element receives which pointer events, and in what order. A recorder on a box in
 * the middle of the screen writes each event it gets into a log, while the tests feed presses,
 * moves and releases through the fixture's helpers and then empty the log to compare it. Tests of
 * hit order skip the events and ask the hit test for the name under a point. The box reaches 100
 * pixels from the middle, which decides whether a release lands on it.
 */
#include "engine/ui/hit_test.h"
#include "tests/engine/ui/ui_test.h"

namespace recess {
namespace {

class Recorder : public Component, public PointerHandler {
public:
    Vector2 LastDrag{0}, DragEnd{0};

    /// The events since the last call.
    std::string Take() { return std::exchange(m_Log, {}); }

private:
    void OnPress(const PointerEvent&) override { m_Log += "press "; }
    void OnDragStart(const PointerEvent&) override { m_Log += "start "; }
    void OnRelease(const PointerEvent&) override { m_Log += "release "; }
    void OnTap(const PointerEvent&) override { m_Log += "tap "; }
    void OnDrop(const PointerEvent& event) override { m_Log += "drop:" + event.Dragged->Name() + " "; }
    void OnDrag(const PointerEvent& event) override {
        m_Log += "drag ";
        LastDrag = event.Position;
    }
    void OnDragEnd(const PointerEvent& event) override {
        m_Log += "end ";
        DragEnd = event.Position;
    }

    std::string m_Log;
};

class PointerRouting : public UITest {
protected:
    void SetUp() override {
        // The base has to run first, since it creates the canvas that the zone is added to.
        UITest::SetUp();
        m_Zone = AddBox(m_Canvas, "zone").Add<Recorder>();
    }

    static Vector2 Above(float pixels) { return kMiddle + Vector2(0, pixels); }
    static std::string NameAt(Vector2 point) { return HitTest(point) ? HitTest(point)->Name() : ""; }

    Ref<Recorder> m_Zone;
};

TEST_F(PointerRouting, ADragStartsAtTenPixelsAndStepsOnlyOnMovement) {
    Down(kMiddle);
    Move(Above(9));
    Up(Above(9));
    // Nine pixels are still a tap; at ten the start and the first drag arrive together and no tap
    // follows.
    EXPECT_EQ(m_Zone->Take(), "press release tap ");

    Down(kMiddle);
    Move(Above(10));
    EXPECT_EQ(m_Zone->Take(), "press start drag ");
    Frames(3);
    Move(Above(10));
    EXPECT_EQ(m_Zone->Take(), "");
    Up(Above(60));
    // The release point is 60 above the middle and so still on the zone, which therefore receives
    // its own drop.
    EXPECT_EQ(m_Zone->Take(), "release drop:zone end ");
    EXPECT_EQ(m_Zone->DragEnd, Above(60));
}

TEST_F(PointerRouting, AMouseLetGoUnderWayFlicksAndOneAtRestDoesNot) {
    // Rest is counted in frames after the last move: up to 3 still throw, 12 do not.
    for (const auto& [framesAtRest, flicks] : {std::pair{0, true}, {3, true}, {12, false}}) {
        Down(kMiddle);
        Move(Above(300));
        Frames(framesAtRest);
        Up(Above(300));
        // A flick shows as an end point slightly beyond the last drag, by no more than a pixel.
        EXPECT_EQ(m_Zone->DragEnd.y > m_Zone->LastDrag.y, flicks) << framesAtRest;
        EXPECT_LE(Distance(m_Zone->DragEnd, Above(300)), 1);
    }
}

TEST_F(PointerRouting, AWholeFlickBetweenTwoFramesStillCounts) {
    // The feed is called directly because Down(), Move() and Up() would run frames in between.
    // Both moves then come out as a single drag, and nothing lies at the release point to take a
    // drop.
    InputFeed::PointerDown(kMiddle);
    InputFeed::PointerMove(Above(200));
    InputFeed::PointerMove(Above(400));
    InputFeed::PointerUp(Above(400));
    Frames(4);
    EXPECT_EQ(m_Zone->Take(), "press start drag release end ");
    EXPECT_GT(m_Zone->DragEnd.y, m_Zone->LastDrag.y);
}

TEST_F(PointerRouting, ThePressedElementKeepsThePointerAndTheDropGoesElsewhere) {
    auto& other = AddBox(m_Canvas, "other", {0, 400}).Add<Recorder>();
    Down(kMiddle);
    Move(Above(400));
    Up(Above(400));
    // The release goes to the element that was pressed, though the pointer is over the other box,
    // which covers 300 to 500 above the middle.
    EXPECT_EQ(m_Zone->Take(), "press start drag release end ");
    EXPECT_EQ(other.Take(), "drop:zone ");
}

TEST_F(PointerRouting, TheReleaseArrivesAfterHidingAndAfterLostFocus) {
    Down(kMiddle);
    m_Runtime->SetFocus(false);
    Frames();
    // Losing focus ends the press with a release but without a tap.
    EXPECT_EQ(m_Zone->Take(), "press release ");
    m_Runtime->SetFocus(true);

    Down(kMiddle);
    Move(Above(20));
    m_Zone->Owner().SetActive(false);
    Move(Above(40));
    Up(Above(40));
    // The hidden zone gets no drag for the move to 40, yet its release and end still come. It can
    // no longer be hit, so there is no drop.
    EXPECT_EQ(m_Zone->Take(), "press start drag release end ");
}

TEST_F(PointerRouting, AnElementMayVanishUnderTheFinger) {
    Down(kMiddle);
    Move(Above(20));
    DestroyNow(m_Zone->Owner());
    Move(Above(40));
    Up(Above(40));
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

TEST_F(PointerRouting, EachFingerHasItsOwnElement) {
    auto& other = AddBox(m_Canvas, "other", {0, 400}).Add<Recorder>();
    Down(kMiddle, 1);
    Down(Above(400), 2);
    Move(Above(30), 1);
    Up(Above(400), 2);
    // Finger 1 is still down here, so the zone has no release although finger 2 has finished its
    // tap.
    EXPECT_EQ(m_Zone->Take(), "press start drag ");
    EXPECT_EQ(other.Take(), "press release tap ");
}

TEST_F(PointerRouting, TheTopmostGraphicThatTakesTouchesGetsThem) {
    Object& cover = AddBox(m_Canvas, "cover");
    auto& group = cover.Add<CanvasGroup>();
    // Full transparency does not stop the cover from taking touches; only BlocksTouches lets them
    // through.
    group.Alpha = 0;
    EXPECT_EQ(NameAt(kMiddle), "cover");
    group.BlocksTouches = false;
    EXPECT_EQ(NameAt(kMiddle), "zone");

    AddBox(NewOverlayCanvas("behind", -1), "low");
    EXPECT_EQ(NameAt(kMiddle), "zone");
    auto& high = AddBox(NewOverlayCanvas("front", 1), "high").Get<Image>();
    EXPECT_EQ(NameAt(kMiddle), "high");
    high.TakesTouches = false;

    AddBox(m_Zone, "child", {0, 150});
    Tap(Above(200));
    // The child spans 50 to 250 above the middle and has no handler, so the press at 200 climbs to
    // the zone.
    EXPECT_EQ(m_Zone->Take(), "press release tap ");
    m_Zone->Owner().Add<Mask>();
    // The mask cuts touches at the zone's edge, 100 above the middle: 200 misses and 90 still
    // finds the child.
    EXPECT_EQ(NameAt(Above(200)), "");
    EXPECT_EQ(NameAt(Above(90)), "child");
}

TEST_F(PointerRouting, HitsFollowTurnAndScaleEvenWhenFlattened) {
    Object& zone = m_Zone->Owner();
    zone.SetLocalScale({2, 0.5f, 0}).SetLocalEuler({0, 0, 90});
    // Scaled to 400 by 100 and turned by 90 degrees, the box reaches 200 up but only 50 sideways.
    EXPECT_EQ(NameAt(Above(190)), "zone");
    EXPECT_EQ(NameAt(kMiddle + Vector2(60, 0)), "");
    zone.SetLocalScale(0);
    EXPECT_EQ(NameAt(kMiddle), "");
}

TEST_F(PointerRouting, CameraAndWorldCanvasesAreTouchedThroughTheCamera) {
    auto& camera = NewObject("camera").SetPosition({3, 4, -10}).SetEuler({20, 30, 0}).Add<Camera>();
    AddBox(NewCameraCanvas("near", camera), "corner", {-400, 800});
    // The box's left edge is 400 + 100 = 500 from the middle, so 495 hits and 505 misses.
    EXPECT_EQ(NameAt(kMiddle + Vector2(-495, 895)), "corner");
    EXPECT_EQ(NameAt(kMiddle + Vector2(-505, 895)), "");

    Object& post = NewObject("post").SetPosition(camera.ScreenToWorld({800, 300, 20}));
    AddBox(AddWorldCanvas(post, "sign", Vector2(200)), "board");
    EXPECT_EQ(NameAt({800, 300}), "board");
    // At depth -20 the sign is behind the camera, where it must not be hit through the same screen
    // point.
    post.SetPosition(camera.ScreenToWorld({800, 300, -20}));
    EXPECT_EQ(NameAt({800, 300}), "");
}

}
}
