/*
 * Lets the base zone handle each pointer event first and raises the class-wide event after it, so
 * listeners to a drag step find it already measured.
 */
#include "framework/input/control_zone.h"

namespace recess {

void ControlZone::OnPress(const PointerEvent& event) {
    TouchZone::OnPress(event);
    OnPointerDownEvent.Raise(event.Position);
}

void ControlZone::OnDragStart(const PointerEvent& event) {
    TouchZone::OnDragStart(event);
    Announce(OnBeginDragEvent);
}

void ControlZone::OnDrag(const PointerEvent& event) {
    TouchZone::OnDrag(event);
    Announce(OnDragEvent);
}

void ControlZone::OnDragEnd(const PointerEvent& event) {
    TouchZone::OnDragEnd(event);
    // The end of a drag measures nothing, so this carries the last step's values.
    Announce(OnEndDragEvent);
}

void ControlZone::OnRelease(const PointerEvent& event) {
    TouchZone::OnRelease(event);
    OnPointerUpEvent.Raise(event.Position);
}

}
