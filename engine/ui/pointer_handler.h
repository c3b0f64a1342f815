#pragma once

#include "engine/core/object.h"

namespace recess {

/// What a pointer is doing, in screen pixels.
struct PointerEvent {
    int Pointer = 0;
    Vector2 Position{0};
    /// The movement since the previous event.
    Vector2 Delta{0};
    Vector2 PressPosition{0};
    /// The object of the topmost graphic under the pointer, if any.
    Ref<Object> Over;
    /// The object that is being dragged, from the drag's start on.
    Ref<Object> Dragged;
};

/// Implemented by a component that wants pointer events: `class Zone : public Component, public PointerHandler`.
///
/// A touch goes to the topmost graphic's object, or to its nearest ancestor with an enabled handler. That object
/// keeps the pointer, and gets the release and the drag's end even if it was hidden or focus was lost meanwhile.
/// Events come before the frame steps, in the order below.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPress(const PointerEvent&) {}
    /// 10 pixels from the press. The first drag step follows at once.
    virtual void OnDragStart(const PointerEvent&) {}
    /// Only on movement, and never in the frame of the release.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnRelease(const PointerEvent&) {}
    /// Released over the pressed element, without a drag.
    virtual void OnTap(const PointerEvent&) {}
    /// Sent to the element over which a drag ends, before the dragged one's drag end.
    virtual void OnDrop(const PointerEvent&) {}
    /// A pointer that was let go while under way has always moved on since the last drag step, if only by a pixel.
    virtual void OnDragEnd(const PointerEvent&) {}

    /// A pointer that is down has come over this element, or is no longer over it.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    /// A handler that answers false leaves drags to an ancestor. If none takes them, a shaky press is still a tap.
    virtual bool TakesDrags() const { return true; }
    /// A handler that answers false leaves drops to the nearest ancestor that takes them.
    virtual bool TakesDrops() const { return true; }
};

}
