#pragma once

#include "engine/ui/pointer_handler.h"
#include "framework/bodies/drift_steer_control.h"
#include "games/prototypes/drift_steer/road.h"

namespace recess::prototypes {

/// Starts with the session, loses the level off the road and wins it at the finish line. The score is the share of
/// the road behind it.
class RallyCar : public DriftSteerControl {
public:
    Ref<Road> Course;
    Event<> Crashed;

    void CarLeftTheRoad() override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Finish();
};

/// Hands sideways slides to the car.
class SteeringZone : public Component, public PointerHandler {
    /// A positive step turns the car to the left.
    void OnDrag(const PointerEvent& event) override { DriftSteerControl::Instance->DriftSteerControls(-event.Delta.x); }
    void OnRelease(const PointerEvent&) override { DriftSteerControl::Instance->ReleaseJoystick(); }
};

}
