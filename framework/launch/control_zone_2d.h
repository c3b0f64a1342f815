#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace recess {

class Label;

/// The touch surface of the `SlingshotPlayer2D`, which the scene must hold.
class ControlZone2D : public Component, public PointerHandler {
public:
    /// A full drag along each axis.
    Vector2 MaxPixelAmplitude{0};
    Ref<Label> DEBUG_DragValue;

private:
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    Vector2 beginDragPosition{0};
    /// From -1 to 1 on each axis.
    Vector2 currentDrag{0};
};

}
