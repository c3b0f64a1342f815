/*
 * Checks where an off-screen tracker puts its mark, in two ways. Running a frame places it at the
 * target's point on the screen; calling Track places it by the target's offset from the origin
 * object and decides whether the mark shows.
 */
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "games/arena/tanks/out_of_screen_tracker.h"
#include "kit/stage.h"
#include "kit/widgets/interface.h"
#include "tests/support/play_test.h"

namespace recess::tanks {
namespace {

/// A tracking area of 800 by 600 on a canvas laid out for half the screen's size, and one tracker.
class Trackers : public PlayTest {
protected:
    void SetUp() override {
        Launch([] {
            kit::Stage(kit::Mood::Day, {0, 10, -10}, {0, 0, 0});
            auto& ui = kit::Interface();
            ui.Owner().Get<Canvas>().ReferenceResolution = {540, 960};
            Object& area = kit::Group(kit::SafeArea(ui), "Area", kit::AtCenter(), {800, 600});
            area.Add<OutOfScreenTrackerManager>();
            Object& pin = kit::Group(area, "Pin", kit::AtBottomLeft(0, 0), Vector2(10));
            auto& tracker = pin.Add<OOS_Tracker>();
            tracker.TrackingOrigin = NewObject("Origin");
            tracker.TrackingTarget = NewObject("Target");
            tracker.AmplitudeWorld = {10, 10};
            tracker.TrackerGO = pin.AddChild("Mark");
        });
        Frames(2);
    }

    static OOS_Tracker& Tracker() { return *FindInScene<OOS_Tracker>(); }
    static Vector2 Placed() { return RectOf(Tracker()).AnchoredPosition(); }
};

TEST_F(Trackers, FollowTheTargetOnTheScreenInTheCanvassOwnPixels) {
    // The canvas has half the screen's resolution, so the screen point (1080, 960) must come out
    // as (540, 480).
    const Vector3 ahead = Camera::Main()->ScreenToWorld({1080, 960, 12});
    Tracker().TrackingTarget->SetPosition(ahead);
    Frames(1);
    EXPECT_NEAR(Placed().x, 540, 0.5f);
    EXPECT_NEAR(Placed().y, 480, 0.5f);
}

TEST_F(Trackers, PlacedByOffsetTheyShowOnlyBeyondBothEdges) {
    // The area spans twice the amplitude of 10, so x = 5 gives 5 / 20 * 800 = 200 and x = 15 gives
    // 600. In both cases z = 20 gives 600. The mark shows only in the second, where x and z both
    // exceed 10.
    for (const auto& [offset, placed, shown] :
         {std::tuple{Vector3(5, 0, 20), Vector2(200, 600), false}, {Vector3(15, 0, 20), Vector2(600, 600), true}}) {
        Tracker().TrackingTarget->SetPosition(offset);
        Tracker().Track();
        EXPECT_EQ(Placed(), placed) << ToText(offset);
        EXPECT_EQ(Tracker().TrackerGO->IsActiveSelf(), shown) << ToText(offset);
    }
    // The angle is in degrees. The cosine of 90 degrees in floats is not quite 0, so the expected
    // value is computed the same way.
    EXPECT_EQ(OOS_Tracker::RotatePointAroundY({1, 0}, 90), Vector2(std::cos(0.017453292f * 90), 1));
}

}
}
