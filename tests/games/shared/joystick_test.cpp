/*
 * Plays two small scenes with a simulated finger to pin down how a joystick zone turns a drag into
 * calls on the player. Each scene holds a camera, a recording player and a touch zone. The finger
 * moves, frames run, and the test then reads the last state and drag that reached the player.
 */
#include "games/shared/joystick.h"

#include "engine/render/camera.h"
#include "framework/input/roles.h"
#include "kit/widgets/interface.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

// Puts itself in the SteeredPlayer instance, the one link here between the zone and the player,
// and keeps just the latest state and drag.
struct Steered : Component, SteeredPlayer {
    bool Moving = false;
    Vector2 Drag{0};

    void OnCreated() override { Instance = this; }
    void SetMovement(bool state) override { Moving = state; }
    void SetDirection(Vector2 drag) override { Drag = drag; }
};

using Joystick = PlayTest;

TEST_F(Joystick, AppearsUnderTheFingerAndSteersThePlayerByTheTurnedDrag) {
    Launch([] {
        NewObject("Camera").Add<Camera>();
        NewObject("Player").Add<Steered>();
        auto& zone = kit::TouchSurface(kit::Interface()).Add<JoystickController>();
        // The finger goes 200 pixels to the right; turned by 90 degrees, that drag must reach the
        // player as straight down.
        zone.AngleOffset = 90;
        AddFloatingJoystick(zone);
    });
    const auto player = FindInScene<Steered>();
    const auto zone = FindInScene<JoystickController>();
    EXPECT_FALSE(FindByName("Joystick"));

    m_Hand.Down({300, 500});
    Perform(m_Hand.Slide({500, 500}, 10 * Time::kFrame));
    Frames(2);
    EXPECT_TRUE(player->Moving);
    EXPECT_THAT(Vector3(Unit(player->Drag), 0), IsNear(kDown));
    EXPECT_THAT(FindByName("Joystick")->Position(), IsNear({300, 500, 0}));
    // The finger is 200 pixels from the press, but the head stops 75 pixels from the base: 300 +
    // 75 = 375.
    EXPECT_THAT(zone->UI_JoystickHead->Owner().Position(), IsNear({375, 500, 0}));

    m_Hand.Up();
    Frames(2);
    EXPECT_FALSE(player->Moving);
    EXPECT_FALSE(FindByName("Joystick"));
}

TEST_F(Joystick, InTwoStepsMovesOnlyWhileTheDragIsLongerThanItsRatio) {
    Launch([] {
        NewObject("Camera").Add<Camera>();
        NewObject("Player").Add<Steered>();
        auto& zone = kit::TouchSurface(kit::Interface()).Add<JoystickController>();
        zone.TWO_STEP_JOYSTICK = true;
        zone.MaxPixelAmplitude = {200, 200};
    });
    const auto player = FindInScene<Steered>();
    m_Hand.Down({300, 500});
    Frames(2);
    EXPECT_FALSE(player->Moving);
    // Half of a full drag is about 141 pixels.
    for (const auto& [x, moving] : {std::pair{400.f, false}, {500.f, true}, {420.f, false}}) {
        // The drag counts from the press at x 300, not from the last slide: 100 stands still, 200
        // moves, and coming back to 120 stops again.
        Perform(m_Hand.Slide({x, 500}, 5 * Time::kFrame));
        EXPECT_EQ(player->Moving, moving) << x;
    }
    m_Hand.Up();
    Frames(2);
    EXPECT_FALSE(player->Moving);
}

}
}
