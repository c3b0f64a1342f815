#pragma once

#include "games/driving/drift/physics_car.h"

namespace recess {
class Label;
}

namespace recess::driving {

/// Takes the drift car from the title, where a control type is chosen, to the road and, once it has left the road,
/// to the screen that puts it back.
class DriftRun : public Component {
public:
    Ref<PhysicsCarBehavior> Car;
    Ref<Label> DistanceText;
    /// Shown only for the two-button type.
    Ref<Object> SteeringButtons;

    void StartSwipe() { Start(DriftControlType::SWIPE_DRIFT); }
    void StartForces() { Start(DriftControlType::TYPE_2); }
    void StartJoystick() { Start(DriftControlType::JOYSTICK); }
    void StartButtons() { Start(DriftControlType::TWO_BUTTONS); }
    void Start(DriftControlType type);
    void ContinueRun();

private:
    void OnFrame() override;

    bool m_Running = false;
};

}
