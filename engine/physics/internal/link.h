#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/internal/mover.h"
#include "engine/physics/joint.h"

namespace recess::physics {

/// What a joint is given for one step, and what it answers. An end that is not dynamic is the fixed world.
struct LinkEnds {
    btRigidBody& Own;
    btRigidBody& Other;
    /// The joint's anchor and rotation in the world, as each end carries them.
    btTransform OwnPose;
    btTransform OtherPose;

    std::unique_ptr<btTypedConstraint> Constraint;
    /// A loose tie keeps its bodies awake, and lets one stop without the other.
    bool IsLoose = false;
    /// A driving tie keeps its bodies awake.
    bool Drives = false;

    /// Those poses, turned by `turn`, as seen from each end's centre of mass.
    btTransform OwnFrame(Quaternion turn) const;
    btTransform OtherFrame(Quaternion turn) const;
};

/// A live joint as the simulation knows it. Its constraint is made anew for each step, from the joint's fields.
class Link {
public:
    explicit Link(Joint& joint) : m_Joint(&joint) {}

    bool IsFor(const Joint& joint) const { return m_Joint == &joint; }
    /// Wakes the bodies that the joint held.
    void LetGo();

    /// Joins the islands of its ends and prepares the constraint.
    void BeginStep(btRigidBody& world);
    /// Null while the joint holds nothing that is awake.
    btTypedConstraint* Constraint() const;
    /// Where a firm joint has one end stopped short, stops the other with it. True when that changed anything.
    bool ShareStop() const;

private:
    /// The joint's pose in the space of the connected object, or of the world.
    struct Grip {
        Vector3 Point;
        Quaternion Rotation;
    };

    void Rebind(const Ref<Body>& own, const Ref<Body>& other);
    btTransform GripPose();

    Joint* m_Joint;
    Ref<Body> m_Own;
    Ref<Body> m_Other;
    bool m_Connected = false;
    /// The joint's `Anchor` when the grip was taken.
    Vector3 m_GrippedAnchor{0};
    std::optional<Grip> m_Grip;
    btTransform m_FixedPose = btTransform::getIdentity();
    Mover* m_Held = nullptr;
    /// The second dynamic end of a firm joint.
    Mover* m_Partner = nullptr;
    std::unique_ptr<btTypedConstraint> m_Constraint;
};

}
