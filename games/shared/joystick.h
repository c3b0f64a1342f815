#pragma once

#include "framework/input/touch_zone.h"

namespace recess {

/// A touch zone that steers the `SteeredPlayer` directly, and raises no events.
class JoystickController : public SwipeZone {
protected:
    void Steer() override;
};

/// Gives a zone that fills the screen its joystick: a ring that appears under the finger, and a knob inside it.
void AddFloatingJoystick(TouchZone& zone);

}
