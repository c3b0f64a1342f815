/*
 * Moves a simulated finger over touch zones and checks what reaches the listeners, the player, the
 * joystick, a physics body, a swipe cutter and scene objects. Pull presses 20 pixels below the
 * centre of the screen, starts the drag at the centre and moves on by an offset, and LetGo ends
 * it. Some results are measured from the press and others from the start of the drag, so these 20
 * pixels matter to several expected values.
 */
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "framework/input/control_zone.h"
#include "framework/input/core_control.h"
#include "framework/input/finger_tracker.h"
#include "framework/input/roles.h"
#include "framework/input/scene_clicks.h"
#include "tests/framework/framework_test.h"

namespace recess {
namespace {

class TouchZones : public FrameworkTest {
protected:
    /// Its camera shows 100 pixels to the unit, with the origin in the middle of the screen.
    template <class Zone = ControlZone>
    Zone& Begin() {
        LaunchEmpty();
        auto& camera = Make<Camera>();
        camera.Orthographic = true;
        camera.OrthographicSize = 9.6f;
        Zone& zone = AddZone<Zone>();
        // The length of this amplitude is 200 pixels, so a drag of 100 counts as half.
        zone.MaxPixelAmplitude = {120, 160};
        return zone;
    }

    /// Keeps the direction as x and y, and the ratio as z.
    void Listen(Event<Vector2, float>& event, Component& owner) {
        event.Add(owner, [this](Vector2 direction, float ratio) { m_Heard = {direction, ratio}; });
    }

    // Starts at 9, which no expected report contains, so a missing event fails the comparison.
    Vector3 m_Heard{9};
};

TEST_F(TouchZones, ReportTheWayBackToTheStartAndTheShareOfAFullDrag) {
    struct Case {
        Vector2 Pulled;
        float Angle;
        Vector2 Amplitude;
        Vector3 Heard;
    };
    // The direction points from the finger back to the start, so a pull to the right reports {-1,
    // 0}, and an offset of 90 degrees turns that to {0, -1}. The ratio stops at 1 for 500 pixels.
    // With an amplitude of zero it must be 0 and not the result of a division by zero.
    for (const Case& c : {Case{{100, 0}, 0, {120, 160}, {-1, 0, 0.5f}},
                          {{100, 0}, 90, {120, 160}, {0, -1, 0.5f}},
                          {{0, -500}, 0, {120, 160}, {0, 1, 1}},
                          {{0, 0}, 0, {120, 160}, {0, 0, 0}},
                          {{0, 0}, 0, {0, 0}, {0, 0, 0}},
                          {{100, 0}, 0, {0, 0}, {-1, 0, 0}}}) {
        ControlZone& zone = Begin();
        zone.AngleOffset = c.Angle;
        zone.MaxPixelAmplitude = c.Amplitude;
        Listen(ControlZone::OnEndDragEvent, zone);
        Pull(c.Pulled);
        LetGo();
        EXPECT_THAT(m_Heard, IsNear(c.Heard));
    }
}

TEST_F(TouchZones, ADragStartsWithTheValuesOfThePreviousOne) {
    Listen(ControlZone::OnBeginDragEvent, Begin());
    Pull({100, 0});
    EXPECT_THAT(m_Heard, IsNear({0, 0, 0}));
    LetGo();
    Pull({0, 30});
    // The begin event goes out before the new drag is measured. The second pull goes upwards, yet
    // its begin event still reports the first pull of 100 pixels to the right.
    EXPECT_THAT(m_Heard, IsNear({-1, 0, 0.5f}));
}

TEST_F(TouchZones, MoveThePlayerFromThePressOrOnlyBeyondTheSecondStep) {
    struct Tank : Component, SteeredPlayer {
        bool Moving = false;
        void SetMovement(bool state) override { Moving = state; }
        void SetDirection(Vector2) override { ADD_FAILURE() << "this zone never steers"; }
    };
    // With two steps, 100 pixels are not enough and 101 are. Without them the press alone starts
    // the movement.
    for (const auto& [twoStep, pixels, moving] : {std::tuple{false, 0, true}, {true, 100, false}, {true, 101, true}}) {
        Begin().TWO_STEP_JOYSTICK = twoStep;
        auto& tank = Make<Tank>();
        SteeredPlayer::Instance = tank;
        Pull(Vector2(pixels, 0));
        EXPECT_EQ(tank.Moving, moving) << pixels;
        LetGo();
        EXPECT_FALSE(tank.Moving);
    }
}

TEST_F(TouchZones, ShowTheJoystickAndTheTrailUnderTheFingerUntilItLifts) {
    ControlZone& zone = Begin();
    zone.UI_Joystick = AddRect(zone, "Base").Place(Anchor::kBottomLeft);
    zone.UI_JoystickHead = AddRect(zone.UI_Joystick, "Head");
    zone.DEBUG_DragValue = AddLabel(zone, "Debug", {400, 100}, "");
    zone.FingerTrackerZDistance = 5;
    Object& trail = Make<FingerTracker>().Owner();
    EXPECT_FALSE(trail.IsActive());

    Pull({300, -20});
    // The base sits at the press, {540, 940}, and the finger ends level with it, so the head moves
    // 75 pixels straight to the right.
    EXPECT_THAT(zone.UI_JoystickHead->Owner().Position(), IsNear({540 + 75, 940, 0}));
    // The finger is 300 pixels right of the centre and 20 below it, which makes 3 and -0.2 units,
    // at the depth set on the zone.
    EXPECT_THAT(trail.Position(), IsNear({3, -0.2f, 5}));
    EXPECT_TRUE(trail.IsActive());
    // The debug label counts from the start of the drag instead of the press, and shows the way
    // back.
    EXPECT_THAT(VisibleTexts(), ElementsAre("-300.00 20.00"));
    LetGo();
    EXPECT_FALSE(trail.IsActive() || zone.UI_Joystick->Owner().IsActive());
}

TEST_F(TouchZones, DriveABodyInEachMode) {
    using enum CoreControl::MovementMode;
    // The finger goes up 20 pixels and down 50.
    for (const auto& [mode, moved, speed] :
         {std::tuple{TRANSLATE, true, 0}, {FORCE, false, -30}, {HYBRID, true, -50}}) {
        Begin();
        auto& body = Make<Body>([](Body& made) { made.UseGravity = false; });
        auto& control = body.Owner().Add<CoreControl>();
        control.Movement = mode;
        // Ignores the mass, so pixels can be compared with speed directly.
        control.MoveForceMode = ForceMode::VelocityChange;
        Pull({0, -50});
        EXPECT_EQ(body.Owner().Position().z == -30, moved);
        LetGo();
        Frames(2);
        EXPECT_THAT(body.Velocity(), IsNear(Vector3(0, 0, speed)));
    }
}

TEST_F(TouchZones, ASwipeCutsBackToAPointThatTrailsByTwoUnits) {
    struct Cutter : Component, SwipeCutter {
        std::vector<float> Lengths;
        // Rounded to one decimal, so that the lengths can be compared exactly.
        void TryCutAll(Vector3 a, Vector3 b) override { Lengths.push_back(std::round(10 * Distance(a, b)) / 10); }
    };
    Begin<SwipeZone>();
    Make<FingerTracker>();
    auto& cutter = Make<Cutter>();
    SwipeCutter::Instance = cutter;
    Pull({150, 0});
    for (int step = 0; step < 2; ++step) {
        m_Hand.MoveTo(m_Hand.Position() + Vector2(100, 0));
        Frames();
    }
    // The finger reaches 0, 1.5, 2.5 and 3.5 units. The point stays at 0 until the finger is more
    // than two units away, then catches up at 2.5, so the last cut is 1 long.
    EXPECT_THAT(cutter.Lengths, ElementsAre(0, 1.5f, 2.5f, 1));
}

TEST_F(TouchZones, APressClicksOnlyTheFirstThingOnItsRayOnce) {
    Begin();
    Make<RayCastClicker>();
    Object& toy = Make<ClickableGameObject>().Owner().SetName("Toy").SetPosition({0, 0, 10});
    // The collider belongs to a child, so a hit on it has to lead to the clickable parent. It
    // reaches 2 units to each side, which puts its right part behind the wall.
    toy.AddChild("Part").Add<BoxCollider>(Vector3(4, 1, 1));
    NewObject("Wall").SetPosition({1.5f, 0, 5}).Add<BoxCollider>();

    // Held over several frames, but logged as one click.
    Hold(Hand::ScreenCentre(), 0.2f);
    // The wall is nearer here and takes the click, although the toy lies behind it on the same
    // ray.
    Tap(Hand::ScreenCentre() + Vector2(150, 0));
    Tap({10, 10});
    EXPECT_THAT(Logged(), ElementsAre("Clicked", "This is a Player", "H Clicked : Toy", "Clicked",
                                      "Hit but no clickable result", "Clicked", "No result"));
}

}
}
