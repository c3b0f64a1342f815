#include <cmath>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "games/basketball/hoop_tower/menu_widgets.h"
#include "tests/support/engine_test.h"

namespace recess::hoop_tower {
namespace {

class HoopPlaceWithUI : public EngineTest {
protected:
    void SetUp() override {
        Start();
        NewObject("Camera").SetPosition({0, 1, -2}).Add<Camera>().FieldOfView = 60;
    }
    void TearDown() override {
        Screen::FitWindow(540, 960);
        EngineTest::TearDown();
    }

    PlaceWithUI& Placed(bool everyFrame) {
        auto& place = NewObject("Placed").Add<PlaceWithUI>();
        place.x = 200;
        place.onUpdate = everyFrame;
        place.RatioRot = {30, -30};
        place.RatioRotX = {-10, 10};
        place.minResolution = {9, 21};
        return place;
    }
    /// An angle in degrees, between -180 and 180.
    static float Signed(float degrees) { return std::remainder(degrees, 360.f); }
    /// Where the object stands on the screen: it should be at x, a third of the way up, z before the camera.
    static void ExpectAtAThirdUp(const PlaceWithUI& place) {
        const Vector3 onScreen = Camera::Main()->WorldToScreen(place.Owner().Position());
        EXPECT_THAT(onScreen, IsNear(Vector3(place.x, std::floor(Screen::Size().y / 3), place.z), 0.05f));
    }
};

TEST_F(HoopPlaceWithUI, StandsAThirdUpAndTurnsFromTheNarrowestShapeToTheWidest) {
    struct Case {
        int width, height;
        float yaw, pitch;
    };
    // Shapes beyond the two ends keep the end's angles, one between them turns in proportion; a window wider than
    // the widest shape shows the widest.
    for (const Case c : {Case{400, 1200, 30, -10}, Case{540, 1260, 30, -10}, Case{540, 1080, -2, -20.6667f},
                         Case{540, 960, -30, -30}, Case{900, 960, -30, -30}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::FitWindow(c.width, c.height);
        PlaceWithUI& place = Placed(false);
        Frames(1);
        const Vector3 euler = place.Owner().LocalEuler();
        EXPECT_NEAR(Signed(euler.x), c.pitch, 0.01f);
        EXPECT_NEAR(Signed(euler.y), c.yaw, 0.01f);
        EXPECT_NEAR(Signed(euler.z), 0, 0.01f);
        ExpectAtAThirdUp(place);
        Destroy(place.Owner());
    }
}

TEST_F(HoopPlaceWithUI, FollowsTheScreenOnlyWhenAskedTo) {
    Screen::FitWindow(540, 1260);
    PlaceWithUI& once = Placed(false);
    PlaceWithUI& always = Placed(true);
    Frames(1);
    const Vector3 first = once.Owner().Position();
    Screen::FitWindow(900, 960);
    Frames(1);
    EXPECT_THAT(once.Owner().Position(), IsNear(first));
    EXPECT_NEAR(Signed(once.Owner().LocalEuler().y), 30, 0.01f);
    EXPECT_NEAR(Signed(always.Owner().LocalEuler().y), -30, 0.01f);
    ExpectAtAThirdUp(always);
}

}
}
