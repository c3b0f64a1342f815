/*
 * Checks two things between the window and the game: turning finger events into touches on the
 * game's screen, and turning the time between pictures into a number of frames to play. The touch
 * test feeds SDL events by hand and reads the touches back after a frame; the pacer tests add up
 * ten simulated seconds for several display rates.
 */
#include "engine/platform/window_input.h"

#include <SDL2/SDL_events.h>

#include "engine/input/input.h"
#include "engine/platform/frame_pacer.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using WindowEvents = EngineTest;

TEST_F(WindowEvents, FingersAreFollowedApartAndThoseOnTheBarsAreIgnored) {
    Start();
    WindowInput input;
    // The screen fills the middle half of this window.
    const auto feed = [&](SDL_EventType type, SDL_FingerID finger, float x, float y) {
        input.Feed({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}}, {1080, 960});
    };
    // The two differ only above the lowest 32 bits, so keeping an id in a 32-bit number would make
    // them one finger.
    constexpr SDL_FingerID kLeftHand = 7, kRightHand = kLeftHand + (SDL_FingerID{1} << 32);
    // The screen covers x from 0.25 to 0.75, so 0.375 is a quarter of the way across: 270 of 1080.
    // The window counts y from the top and the game from the bottom, so 0.25 becomes 0.75 of 1920,
    // or 1440.
    feed(SDL_FINGERDOWN, kLeftHand, 0.375f, 0.25f);
    feed(SDL_FINGERDOWN, kRightHand, 0.625f, 0.5f);
    feed(SDL_FINGERDOWN, 9, 0.1f, 0.5f);
    Frames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::PointerPosition(), Vector2(270, 1440));

    feed(SDL_FINGERUP, kLeftHand, 0.375f, 0.25f);
    feed(SDL_FINGERMOTION, kRightHand, 0.625f, 0.75f);
    // This finger went down on a bar, so it stays ignored even when it slides onto the screen.
    feed(SDL_FINGERMOTION, 9, 0.5f, 0.5f);
    Frames(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].Position, Vector2(810, 480));
}

TEST(FramePacer, PlaysSixtyFramesASecondOnAnyDisplayAndSlowsDownOnlyWhenFarBehind) {
    // One picture plays at most 4 frames, so 10 pictures a second give 40 frames and the game
    // slows down. At 144 some pictures play none.
    for (auto [pictures, frames] : {std::pair{30, 60}, {50, 60}, {60, 60}, {144, 60}, {10, 40}, {1, 4}}) {
        FramePacer pacer;
        EXPECT_EQ(pacer.FramesDue(0), 1);
        int played = 0;
        for (int i = 0; i < 10 * pictures; ++i) played += pacer.FramesDue(1.0 / pictures);
        EXPECT_NEAR(played, 10 * frames, 1) << pictures << " pictures a second";
    }
}

TEST(FramePacer, CanDrawEveryOtherFrameWithoutSlowingTheGame) {
    for (auto [pictures, shown, frames] : {std::tuple{60, 30, 60}, {144, 30, 60}, {20, 20, 60}, {10, 10, 40}}) {
        FramePacer pacer;
        pacer.SetLeastFramesPerPicture(2);
        int played = 0, drawn = 0;
        for (int i = 0; i < 10 * pictures; ++i) {
            const int due = pacer.FramesDue(1.0 / pictures);
            // Frames are saved up until two are due: at 60 pictures a second they come as 0, 2, 0,
            // 2, and 30 are drawn.
            EXPECT_TRUE(due == 0 || due >= 2) << pictures << " pictures a second";
            played += due;
            drawn += due > 0;
        }
        EXPECT_NEAR(played, 10 * frames, 2) << pictures << " pictures a second";
        EXPECT_NEAR(drawn, 10 * shown, 2) << pictures << " pictures a second";
    }
}

}
}
