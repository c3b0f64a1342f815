/*
 * Gives the UI tests a canvas to build on and helpers that act as a finger. Each helper feeds one
 * event and then runs a frame, so handlers have been called by the time it returns; Tap() is a
 * press and a release at one point.
 */
#pragma once

#include "engine/input/input_feed.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace recess {

inline constexpr Vector2 kMiddle{540, 960};

/// A run with one empty overlay canvas.
class UITest : public EngineTest {
protected:
    void SetUp() override {
        Start([this] { m_Canvas = NewOverlayCanvas("canvas"); });
    }
    void TearDown() override {
        // The window size outlasts a test, so one that resizes it would otherwise shift the
        // positions in those after it.
        Screen::FitWindow(1080, 1920);
        EngineTest::TearDown();
    }

    /// A 200 by 200 image, offset from the middle of its parent.
    static Object& AddBox(ObjectArg parent, std::string name, Vector2 offset = Vector2(0)) {
        return RectOf(AddImage(parent, std::move(name), Vector2(200))).SetAnchoredPosition(offset).Owner();
    }

    void Down(Vector2 position, int pointer = 0) {
        InputFeed::PointerDown(position, pointer);
        Frames();
    }
    void Move(Vector2 position, int pointer = 0) {
        InputFeed::PointerMove(position, pointer);
        Frames();
    }
    void Up(Vector2 position, int pointer = 0) {
        InputFeed::PointerUp(position, pointer);
        Frames();
    }
    void Tap(Vector2 position) {
        Down(position);
        Up(position);
    }

    Ref<Canvas> m_Canvas;
};

}
