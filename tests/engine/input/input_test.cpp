/*
 * Feeds raw key, pointer and focus events through InputFeed and checks what the polled Input
 * reports afterwards. Key and pointer events wait until a frame runs, so a test feeds them first
 * and then calls a Trace helper, which plays frames and writes one letter for each. Comparing the
 * whole string catches a press that is lost, doubled or merged with its release. Two tests at the
 * end need no running game: they cover key names and the mapping from window to game coordinates.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class PolledInput : public EngineTest {
protected:
    void SetUp() override { Start(); }

    /// One letter a frame: pressed (and held), held, released or idle.
    template <class Pressed, class Held, class Released>
    std::string Trace(int frames, Pressed pressed, Held held, Released released) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            Frames();
            // Checked apart from the letter, because the line below would hide a release behind a
            // hold.
            EXPECT_FALSE(held() && released());
            // A press that is not also held gets no P, so the trace fails to match.
            trace += pressed() && held() ? 'P' : held() ? 'H' : released() ? 'R' : '.';
        }
        return trace;
    }
    std::string TracePointer(int frames) {
        return Trace(frames, Input::PointerPressed, Input::PointerHeld, Input::PointerReleased);
    }
    std::string TraceKey(Key key, int frames) {
        return Trace(
            frames, [=] { return Input::KeyPressed(key); }, [=] { return Input::KeyHeld(key); },
            [=] { return Input::KeyReleased(key); });
    }
    std::string TraceButton(std::string_view name, int frames) {
        return Trace(
            frames, [=] { return Input::ButtonPressed(name); }, [=] { return Input::ButtonHeld(name); },
            [=] { return Input::ButtonReleased(name); });
    }
};

/// Counts what its physics steps see of "Jump".
struct StepCounter : Component {
    int Steps = 0, Presses = 0, Releases = 0, HeldSteps = 0;
    bool HeldWhenPressed = true;

    void OnPhysicsStep() override {
        ++Steps;
        const bool pressed = Input::ButtonPressed("Jump");
        Presses += pressed;
        Releases += Input::ButtonReleased("Jump");
        HeldSteps += Input::ButtonHeld("Jump");
        // Compares button and key on the very step of the press; a single mismatch leaves the flag
        // false for good.
        if (pressed) HeldWhenPressed &= Input::ButtonHeld("Jump") && Input::KeyPressed(Key::Space);
    }
};

TEST_F(PolledInput, PressesShorterThanAFrameAreNotLost) {
    // Two full clicks arrive before any frame. Their four changes are handed out one a frame, in
    // order.
    for (int i = 0; i < 2; ++i) {
        InputFeed::PointerDown({10, 10});
        InputFeed::PointerUp({10, 10});
    }
    EXPECT_EQ(TracePointer(5), "PRPR.");

    InputFeed::KeyDown(Key::Space);
    InputFeed::KeyUp(Key::Space);
    EXPECT_EQ(TraceKey(Key::Space, 3), "PR.");
}

TEST_F(PolledInput, ARepeatingKeyIsPressedOnce) {
    InputFeed::KeyDown(Key::Left);
    EXPECT_EQ(TraceKey(Key::Left, 2), "PH");
    // A second down without an up between them, as a key that repeats while held sends.
    InputFeed::KeyDown(Key::Left);
    EXPECT_EQ(TraceKey(Key::Left, 2), "HH");
}

TEST_F(PolledInput, ThePointerIsTheFirstFingerOnly) {
    InputFeed::PointerMove({5, 6});
    Frames();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 6));

    InputFeed::PointerDown({100, 100}, 7);
    Frames();
    InputFeed::PointerDown({900, 900}, 3);
    InputFeed::PointerMove({110, 100}, 7);
    InputFeed::PointerMove({130, 100}, 7);
    EXPECT_EQ(TracePointer(1), "H");
    ASSERT_EQ(Input::TouchCount(), 2);
    // Both moves fall into one frame and add up: from 100 by way of 110 to 130 makes 30.
    EXPECT_EQ(Input::Touches()[0].Delta, Vector2(30, 0));
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), Vector2(130, 100));

    InputFeed::PointerUp({130, 100}, 7);
    // The second finger is still down and counts as a touch, but it does not take over as the
    // pointer.
    EXPECT_EQ(TracePointer(2), "R.");
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(PolledInput, LosingFocusLetsGoOfEverything) {
    InputFeed::KeyDown(Key::Up);
    Frames();
    InputFeed::PointerDown({10, 10});
    // No frame has seen the pointer go down yet. The press still gets its own frame before the
    // loss of focus releases it.
    m_Runtime->SetFocus(false);
    EXPECT_EQ(TracePointer(3), "PR.");
    EXPECT_FALSE(Input::KeyHeld(Key::Up));
}

TEST_F(PolledInput, NamedButtonsFollowAnyOfTheirKeysAndOnScreenHolds) {
    InputFeed::KeyDown(Key::Space);
    EXPECT_EQ(TraceButton("Jump", 2), "PH");
    InputFeed::KeyUp(Key::Space);
    EXPECT_EQ(TraceButton("Jump", 2), "R.");

    // Two keys, or a key and a finger, held over each other make one press.
    InputFeed::KeyDown(Key::LeftControl);
    EXPECT_EQ(TraceButton("Fire1", 1), "P");
    InputFeed::KeyDown(Key::Enter);
    // Enter goes down before Control comes up, so one of the button's keys is down throughout.
    InputFeed::KeyUp(Key::LeftControl);
    EXPECT_EQ(TraceButton("Fire1", 1), "H");
    InputFeed::HoldButton("Fire1", true);
    InputFeed::KeyUp(Key::Enter);
    EXPECT_EQ(TraceButton("Fire1", 1), "H");
    InputFeed::HoldButton("Fire1", false);
    EXPECT_TRUE(Input::ButtonReleased("Fire1")) << "an on-screen release shows at once";
    // The release was already readable without a frame, and the next frame does not report it
    // again.
    EXPECT_EQ(TraceButton("Fire1", 1), ".");

    // The new list replaces the old keys, so Space no longer works Jump. A name not used before
    // makes a new button.
    Input::SetButtonKeys("Jump", {Key::Up});
    Input::SetButtonKeys("Dash", {Key::D});
    InputFeed::KeyDown(Key::Space);
    InputFeed::KeyDown(Key::D);
    Frames();
    EXPECT_FALSE(Input::ButtonHeld("Jump"));
    EXPECT_TRUE(Input::ButtonPressed("Dash"));
}

TEST_F(PolledInput, AnUnknownButtonIsNeverHeldAndIsLoggedOnce) {
    InputFeed::HoldButton("Fire2", true);
    // The trace asks for the button several times in each frame, yet the journal ends up with a
    // single line.
    EXPECT_EQ(TraceButton("Fire2", 2), "..");
    EXPECT_THAT(Journal::Lines(), ElementsAre(Field(&LogLine::Text, HasSubstr("\"Fire2\""))));
}

TEST_F(PolledInput, EachPressIsSeenByOnePhysicsStepWhateverTheirLength) {
    // A step of 0.02 is longer than a frame, so some frames have no step; at 0.002 a frame has
    // eight or nine. A press must neither fall between steps nor be counted by several.
    for (float step : {0.02f, 0.002f}) {
        Time::SetPhysicsStep(step);
        auto& counter = NewObject("counter").Add<StepCounter>();
        Frames();
        for (int press = 0; press < 6; ++press) {
            InputFeed::KeyDown(Key::Space);
            InputFeed::KeyUp(Key::Space);
            // Gaps of 2, 3 and 4 frames shift the presses against the steps. Two frames are the
            // fewest that take in both a press and its release.
            Frames(press % 3 + 2);
        }
        Frames(4);
        EXPECT_EQ(counter.Presses, 6) << step;
        EXPECT_EQ(counter.Releases, 6) << step;
        EXPECT_TRUE(counter.HeldWhenPressed) << step;
        // Catches a hold that lasts on after its release: the key is down for a small part of the
        // run.
        EXPECT_LT(counter.HeldSteps, counter.Steps / 2) << step;
    }
}

TEST(KeyNames, AreReadInEitherCase) {
    EXPECT_EQ(KeyNamed("escape"), Key::Escape);
    EXPECT_EQ(KeyNamed("L"), Key::L);
    EXPECT_EQ(KeyNamed("9"), Key::Digit9);
    EXPECT_EQ(KeyNamed("Left Ctrl"), Key::LeftControl);
    // A name that is not known gives no key, just like an empty one, and no default.
    EXPECT_EQ(KeyNamed("Spacebar"), std::nullopt);
    EXPECT_EQ(KeyNamed(""), std::nullopt);
}

TEST(GameScreen, IsTallerInTallWindowsAndHasSideBarsInWideOnes) {
    struct Case {
        Vector2 Window, Point, Expected;
    };
    // The game is 1080 units wide with y pointing up, while window y points down. At 540 x 960 a
    // pixel is 2 units, so (135, 0) becomes (270, 1920). At 1600 x 960 the picture takes 540
    // pixels, which leaves bars of 530, and x = 800 maps to (800 - 530) * 2 = 540. A window
    // without size gives zero instead of a division by zero.
    for (const auto& [window, point, expected] :
         {Case{{540, 960}, {135, 0}, {270, 1920}}, Case{{540, 1200}, {540, 0}, {1080, 2400}},
          Case{{1600, 960}, {530, 960}, {0, 0}}, Case{{1600, 960}, {800, 480}, {540, 960}},
          Case{{0, 0}, {3, 3}, {0, 0}}}) {
        EXPECT_EQ(Screen::FromWindow(point, window), expected) << window.x << " x " << window.y;
    }
}

}
}
