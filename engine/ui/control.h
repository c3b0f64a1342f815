#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace recess {

/// What buttons, sliders and text fields share. A graphic on the object, or below it, must take the touches.
class Control : public Component, public PointerHandler {
public:
    /// When off, the control is dimmed and ignores touches, but still keeps them from what lies behind.
    bool Interactable = true;
    /// What it and its children are then multiplied by.
    Color DisabledShade{0.78f, 0.78f, 0.82f, 1};

    /// True when it is live and interactable, and so are all the groups above it.
    bool Responds() const;
    /// How large it is drawn, leaving the object's own scale to the game.
    virtual float DrawnScale() const { return 1; }
};

}
