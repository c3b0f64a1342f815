#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/ui/ui_controller.h"
#include "tests/support/play_test.h"

namespace recess {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Not;

/// Plays small scenes that a test builds by hand.
class FrameworkTest : public PlayTest {
protected:
    /// Adds a `T` on an object of its own, with its fields set before its created step.
    template <class T>
    static T& Make(const std::function<void(T&)>& setUp = [](T&) {}) {
        const Assembly assembly;
        T& made = NewObject("Thing").Add<T>();
        setUp(made);
        return made;
    }

    void LaunchEmpty() {
        Launch([] {});
    }

    /// A controller with hidden panels of those names.
    static UIController& AddPanels(std::initializer_list<UIPanelName> names) {
        Canvas& canvas = NewOverlayCanvas("Canvas");
        auto& controller = canvas.Owner().Add<UIController>();
        controller.ScreenOffset = AddRect(canvas, "Offset").Stretch();
        for (const UIPanelName name : names) {
            auto& panel = AddRect(canvas, "Panel").Owner().SetActive(false).Add<UIPanel>();
            panel.PanelName = name;
            panel.PanelCanvasGroup().Alpha = 0;
            controller.UIPanels.emplace_back(panel);
        }
        return controller;
    }

    /// A pointer handler over the whole screen.
    template <class Zone>
    static Zone& AddZone() {
        Object& surface = AddRect(NewOverlayCanvas("Canvas"), "Surface").Stretch().Owner();
        surface.Add<TouchArea>();
        return surface.Add<Zone>();
    }

    /// Presses, starts a drag 20 pixels on, and moves by `offset` from there. The finger stays down.
    void Pull(Vector2 offset) {
        const Vector2 start = Hand::ScreenCentre();
        m_Hand.Down(start - Vector2(0, 20));
        Frames();
        m_Hand.MoveTo(start);
        Frames();
        m_Hand.MoveTo(start + offset);
        Frames();
    }

    void LetGo() {
        m_Hand.Up();
        Frames();
    }

    static std::vector<std::string> Errors() { return Logged(LogLevel::Error); }
};

}
