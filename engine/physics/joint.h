#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace recess {

namespace physics {
class Link;
struct LinkEnds;
}

/// Ties the body on its object to another. An object without a body is a firm anchor that may still be moved.
/// Every field may change at any time, and `SetEnabled(false)` lets go.
class Joint : public Component {
public:
    /// While this is empty or switched off, a rope holds nothing, and the other joints hold on to the world.
    Ref<Body> ConnectedBody;
    /// In the local space of the joint's own object.
    Vector3 Anchor{0};
    /// Whether the two bodies still collide with each other.
    bool CollideConnected = false;

protected:
    Joint() = default;

private:
    friend class physics::Link;

    /// Gives the solver what holds the two ends together during one step.
    virtual void Constrain(physics::LinkEnds& ends) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Slack up to its length, then taut. A body that is too far away springs back.
class RopeJoint : public Joint {
public:
    float Length = 1;
    /// In the local space of the connected body.
    Vector3 ConnectedAnchor{0};

private:
    void Constrain(physics::LinkEnds& ends) const override;
};

/// What drives a hinge.
struct HingeMotor {
    /// How fast the connected body turns about the axis against the joint's own, in degrees a second, in the sense
    /// of `AroundAxis`. Against a firm anchor that is its own turn in the world.
    float TargetVelocity = 0;
    /// The most torque that the motor may spend to keep that speed.
    float Force = 0;
    /// Drives up to the speed but never brakes a hinge that turns faster.
    bool FreeSpin = false;
};

/// Turns about one axis. Its angle counts from the pose in which it was connected or its body turned dynamic.
///
/// It takes hold where its anchor lies when it is switched on, connected anew, or given another `Anchor`.
class HingeJoint : public Joint {
public:
    /// In local space.
    Vector3 HingeAxis = kRight;
    /// The least and the greatest turn of the joint's own body about the axis, in degrees.
    std::optional<Vector2> Limits;
    /// A driven hinge keeps its bodies awake.
    bool UseMotor = false;
    HingeMotor Motor;

private:
    void Constrain(physics::LinkEnds& ends) const override;
};

/// A ball joint for limbs: put it on the limb and connect the part it hangs from.
/// Its angles count from the pose in which it was connected or its body turned dynamic.
class RagdollJoint : public Joint {
public:
    /// Along the limb, in local space.
    Vector3 TwistAxis = kUp;
    /// How far the limb may turn about that axis and lean away from it, each way, in degrees.
    float TwistLimit = 30;
    float SwingLimit = 60;

private:
    void Constrain(physics::LinkEnds& ends) const override;
};

}
