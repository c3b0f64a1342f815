/*
 * Turns the frame's touches into calls on pointer handlers. RoutePointers keeps one Gesture for
 * each touch id until that touch ends. Each frame, Advance copies the touch into the gesture's
 * event, finds what lies under it, updates the hovering, and then presses, drags or releases
 * according to the phase. The handlers found at the press and at the drag's start are kept, so
 * that the release and the drag's end go to the same ones.
 */
#include "engine/ui/pointer_routing.h"

#include <map>

#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_handler.h"

namespace recess {
namespace {

constexpr float kDragThreshold = 10;

using Handlers = std::vector<Ref<PointerHandler>>;
using Step = void (PointerHandler::*)(const PointerEvent&);

bool IsLive(const Ref<PointerHandler>& handler) {
    const auto component = handler.As<Component>();
    return component && component->IsLive();
}

Handlers LiveHandlersOn(const Ref<Object>& object) {
    Handlers handlers = object ? object->FindAll<PointerHandler>() : Handlers{};
    std::erase_if(handlers, [](const auto& handler) { return !IsLive(handler); });
    return handlers;
}

/// The nearest of `object` and its ancestors with a live handler that answers yes.
Ref<Object> TakerFor(Ref<Object> object, bool (PointerHandler::*takes)() const) {
    // Running out of ancestors leaves `object` empty, which is the answer when nobody takes it.
    for (; object; object = object->Parent()) {
        if (std::ranges::any_of(LiveHandlersOn(object), takes)) break;
    }
    return object;
}

/// One pointer, from its press to its release.
class Gesture {
public:
    void Advance(const Touch& touch) {
        m_Event.Pointer = touch.Id;
        m_Event.Position = touch.Position;
        m_Event.Delta = touch.Delta;
        m_Event.PressPosition = touch.PressPosition;
        m_Event.Over = HitTest(touch.Position);
        const Ref<Object> under = HandlerFor(m_Event.Over);
        // Hovering comes before the phase's own step, so an element gets its enter before its
        // press.
        Hover(under);
        switch (touch.Phase) {
            case TouchPhase::Began: return Press(under);
            case TouchPhase::Moved: return Drag();
            case TouchPhase::Ended: return Release(touch, under);
            case TouchPhase::Still: return;
        }
    }

private:
    void Hover(const Ref<Object>& under) {
        if (under == m_Hovered) return;
        // The new element is stored before any handler runs, and the old one is told first.
        Send(LiveHandlersOn(std::exchange(m_Hovered, under)), "pointer exit", &PointerHandler::OnPointerExit);
        Send(LiveHandlersOn(under), "pointer enter", &PointerHandler::OnPointerEnter);
    }

    void Press(const Ref<Object>& under) {
        m_Pressed = under;
        m_PressHandlers = LiveHandlersOn(under);
        Send(m_PressHandlers, "press", &PointerHandler::OnPress);
    }

    void Drag() {
        if (!IsDragging()) {
            // Measured from the press and not from the last event, so slow movement adds up: in
            // steps of 4 pixels along a line, the drag starts at the third, at 12.
            if (Distance(m_Event.Position, m_Event.PressPosition) < kDragThreshold) return;
            // If nobody takes drags, the handler list stays empty and IsDragging stays false. The
            // search is then repeated on later movement, and the release can still be a tap.
            m_Event.Dragged = TakerFor(m_Pressed, &PointerHandler::TakesDrags);
            m_DragHandlers = LiveHandlersOn(m_Event.Dragged);
            Send(m_DragHandlers, "drag start", &PointerHandler::OnDragStart);
        }
        // Drag steps go to the handlers that are live now, whereas the drag's end goes to those
        // stored at its start, even if disabled since.
        Send(LiveHandlersOn(m_Event.Dragged), "drag", &PointerHandler::OnDrag);
    }

    // The order is release, then drop or tap, then drag end, then pointer exit. A cancelled touch
    // gets neither drop nor tap, but the other steps still run.
    void Release(const Touch& touch, const Ref<Object>& under) {
        Send(m_PressHandlers, "release", &PointerHandler::OnRelease);
        if (!touch.Cancelled && IsDragging()) {
            Handlers takers = LiveHandlersOn(TakerFor(under, &PointerHandler::TakesDrops));
            // TakerFor needs only one willing handler on an object, so the unwilling ones beside
            // it are removed here.
            std::erase_if(takers, [](const auto& handler) { return !handler->TakesDrops(); });
            Send(takers, "drop", &PointerHandler::OnDrop);
        } else if (!touch.Cancelled && under == m_Pressed) {
            Send(LiveHandlersOn(under), "tap", &PointerHandler::OnTap);
        }
        // This comes after the drop and the tap, so those still see the position that was
        // hit-tested.
        if (touch.Delta == Vector2(0)) {
            // Games tell a flick by movement since the last drag step, but a mouse lets go where it was last seen.
            m_Event.Position += Unit(touch.Flick);
            m_Event.Delta = touch.Flick;
        }
        Send(m_DragHandlers, "drag end", &PointerHandler::OnDragEnd);
        Hover({});
    }

    bool IsDragging() const { return !m_DragHandlers.empty(); }

    void Send(const Handlers& handlers, const char* stepName, Step step) const {
        for (const auto& handler : handlers) {
            // Checked just before each call, since an earlier handler in the list may have
            // destroyed this one.
            if (handler) Guard(handler.As<Entity>().Get(), stepName, [&] { (handler.Get()->*step)(m_Event); });
        }
    }

    PointerEvent m_Event;
    Ref<Object> m_Pressed;
    Ref<Object> m_Hovered;
    Handlers m_PressHandlers;
    Handlers m_DragHandlers;
};

RunScoped<std::map<int, Gesture>> g_Gestures;

}

void RoutePointers() {
    for (const Touch& touch : Input::Touches()) {
        (*g_Gestures)[touch.Id].Advance(touch);
        // Erased only after Advance has sent the last events. A later touch with the same id then
        // starts with empty handler lists and does not seem to be dragging already.
        if (touch.Phase == TouchPhase::Ended) g_Gestures->erase(touch.Id);
    }
}

}
