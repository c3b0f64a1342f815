#pragma once

#include "framework/input/touch_zone.h"

namespace recess {

/// A swipe zone that steers the `SteeredPlayer`, and goes on cutting along its latest piece while the finger is
/// down, so that a cable which swings into the finger's path is cut too. To cut, it needs a `FingerTracker`.
class LemraControlZone : public SwipeZone {
public:
    void OnDragStart(const PointerEvent& event) override;

private:
    void OnPhysicsStep() override;
    void Steer() override;
};

}
