#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics.h"

namespace recess {

/// The base of things in the 3D scene that react to a tap on a collider on or below their object.
class ClickableGameObject : public Component {
public:
    virtual void OnClick(Vector3 hitPosition);
};

/// Turns each press into a ray from the main camera, and clicks the first thing that it hits.
class RayCastClicker : public Component {
public:
    /// `Ignore` looks past triggers, which are then openings rather than things to tap.
    Triggers CastTriggers = Triggers::Hit;

    virtual void Click();

protected:
    void OnFrame() override;
};

}
