#pragma once

#include "framework/input/touch_zone.h"

namespace recess {

/// The touch zone that tells everyone: every zone of the scene raises the same class-wide events.
class ControlZone : public TouchZone {
public:
    /// These carry the pointer's screen position.
    static inline Event<Vector2> OnPointerDownEvent, OnPointerUpEvent;
    /// These carry the unit vector of the drag and its ratio. At a drag's start they are those of the previous drag.
    static inline Event<Vector2, float> OnBeginDragEvent, OnDragEvent, OnEndDragEvent;

    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    void Announce(const Event<Vector2, float>& event) const { event.Raise(Unit(currentDrag), currentDragRatio); }
};

}
