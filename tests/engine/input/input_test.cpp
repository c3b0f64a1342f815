#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

class PolledInput : public EngineTest {
protected:
    void SetUp() override { Start(); }

    /// One letter a frame: pressed (and held), held, released or idle.
    template <class Pressed, class Held, class Released>
    std::string Trace(int frames, Pressed pressed, Held held, Released released) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            Frames();
            EXPECT_FALSE(held() && released());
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
};

TEST_F(PolledInput, PressesShorterThanAFrameAreNotLost) {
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
    EXPECT_EQ(Input::Touches()[0].Delta, Vector2(30, 0));
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), Vector2(130, 100));

    InputFeed::PointerUp({130, 100}, 7);
    EXPECT_EQ(TracePointer(2), "R.");
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(PolledInput, LosingFocusLetsGoOfEverything) {
    InputFeed::KeyDown(Key::Up);
    Frames();
    InputFeed::PointerDown({10, 10});
    m_Runtime->SetFocus(false);
    EXPECT_EQ(TracePointer(3), "PR.");
    EXPECT_FALSE(Input::KeyHeld(Key::Up));
}

TEST(KeyNames, AreReadInEitherCase) {
    EXPECT_EQ(KeyNamed("escape"), Key::Escape);
    EXPECT_EQ(KeyNamed("L"), Key::L);
    EXPECT_EQ(KeyNamed("9"), Key::Digit9);
    EXPECT_EQ(KeyNamed("Spacebar"), std::nullopt);
    EXPECT_EQ(KeyNamed(""), std::nullopt);
}

TEST(GameScreen, IsTallerInTallWindowsAndHasSideBarsInWideOnes) {
    struct Case {
        Vector2 Window, Point, Expected;
    };
    for (const auto& [window, point, expected] :
         {Case{{540, 960}, {135, 0}, {270, 1920}}, Case{{540, 1200}, {540, 0}, {1080, 2400}},
          Case{{1600, 960}, {530, 960}, {0, 0}}, Case{{1600, 960}, {800, 480}, {540, 960}},
          Case{{0, 0}, {3, 3}, {0, 0}}}) {
        EXPECT_EQ(Screen::FromWindow(point, window), expected) << window.x << " x " << window.y;
    }
}

}
}
