#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/physics/force.h"

namespace recess {

namespace physics {
class Mover;
}

/// A choice of world axes: `body.FrozenPosition = {.X = true, .Z = true};`
struct Axes {
    bool X = false;
    bool Y = false;
    bool Z = false;

    bool operator==(const Axes&) const = default;
};

inline constexpr Axes kAllAxes{true, true, true};

/// Makes its object a rigid body, shaped by the colliders on it and below it (down to the next body).
///
/// Every field may change at any time. Writing the object's pose teleports the body and keeps its velocity.
/// Every dynamic body is swept from step to step, so there is no mode of collision detection to choose.
class Body : public Component {
public:
    float Mass = 1;
    /// Where the mass is centred, in the object's local space. Empty: amid the solid colliders.
    std::optional<Vector3> CenterOfMass;
    /// Each step multiplies the velocity by max(0, 1 - Drag * step).
    float Drag = 0;
    float AngularDrag = 0.05f;
    /// In radians a second.
    float MaxAngularSpeed = 7;
    bool UseGravity = true;
    Axes FrozenPosition;
    Axes FrozenRotation;
    /// A body that stays slower than this falls asleep until something disturbs it; 0 keeps it awake.
    float SleepSpeed = 0.1f;
    /// Has the body asleep from its first step as a dynamic body, where it was put, so that a figure set upright stays
    /// exactly so. Until a force, a velocity or a body that moves by itself wakes it, moving its pose leaves it asleep
    /// and upright; its touches are still told.
    bool StartAsleep = false;
    /// Draws the body between its last two steps, so that it glides. See `DrawnPosition`.
    bool Smooth = true;

    /// A kinematic body moves only when its pose is written: it ignores forces and has no velocity of its own.
    /// Moved steadily, it shoves what is in its way and skips no trigger; moved in one leap, it just lands there.
    bool IsKinematic() const { return m_Kinematic; }
    Body& SetKinematic(bool kinematic);

    Vector3 Velocity() const { return m_Velocity; }
    Body& SetVelocity(Vector3 velocity);
    /// In radians a second, about world axes.
    Vector3 AngularVelocity() const { return m_AngularVelocity; }
    Body& SetAngularVelocity(Vector3 velocity);
    /// Sets both velocities to zero.
    Body& Halt();

    /// Forces of all modes add up and act at the next physics step; setting the velocity does not clear them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// A force at a point of the world: it pushes the body as `AddForce` does and turns it about its centre of mass
    /// as far as the point lies off that centre.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Where the body's mass is centred, in the world.
    Vector3 WorldCenterOfMass() const;
    /// Pushes away from `centre`, fading to nothing at `radius` (0: no fading). `lift` lowers the centre as far as
    /// the direction goes, which throws things upward.
    void AddExplosionForce(float force, Vector3 centre, float radius, float lift = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    /// Where the body is seen, from the late steps on. A camera that follows it closely should look here.
    Vector3 DrawnPosition() const { return Vector3(Owner().DrawMatrix()[3]); }

private:
    friend class physics::Mover;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

    bool m_Kinematic = false;
    Vector3 m_Velocity{0};
    Vector3 m_AngularVelocity{0};
    physics::Pushes m_Forces;
    physics::Pushes m_Torques;
    NotCopied<physics::Mover*> m_Mover;
};

}
