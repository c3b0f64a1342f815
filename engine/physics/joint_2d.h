#pragma once

#include "engine/physics/physics_2d.h"

namespace recess {

namespace physics {
class Pin;
}

/// Lets the 2D body on its object turn about a point that it shares with another body, such as the next link of a
/// chain. Every field may change at any time, and `SetEnabled(false)` lets go.
///
/// It holds nothing while either body is missing, switched off or not yet made; so a joint whose connected body is
/// destroyed lets its own body fall, and is not pinned to the world. To hang from a fixed point, connect a kinematic
/// body. The connected body's end is taken from the poses at the step after the joint is switched on, connected
/// anew or given another `Anchor`.
class HingeJoint2D : public Component {
public:
    Ref<Body2D> ConnectedBody;
    /// In the local space of the joint's own object.
    Vector2 Anchor{0};
    /// Whether the two bodies still collide with each other.
    bool CollideConnected = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    NotCopied<physics::Pin*> m_Pin;
};

}
