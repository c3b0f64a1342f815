#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/geometry.h"
#include "engine/physics/internal/proximity.h"

namespace recess::physics {

class Mover;
class Space;

/// A live collider as the simulation knows it.
///
/// A shape is either carried by a dynamic body, or posed by the game. A posed shape that moves steadily glides: it is
/// swept from its last pose, and meets bodies with the velocity of that move.
class Shape {
public:
    Shape(Space& space, Collider& collider);
    Shape(const Shape&) = delete;

    /// Null for a collider that is not live.
    static Shape* Of(const Collider& collider) { return *collider.m_Shape; }
    static void SetIgnored(Collider& a, Collider& b, bool ignored);

    // Notices from the scene.

    void MarkStale();
    void NoteMoved();
    /// Has the shape look for its body again.
    void LeaveBody();
    void Retire();

    bool IsRetired() const { return !m_Collider; }
    Collider& Source() const { return *m_Collider; }
    std::uint64_t Serial() const { return m_Serial; }
    Layer GetLayer() const { return m_Layer; }
    bool IsTrigger() const { return m_Trigger; }
    bool Ignores(const Shape& other) const;
    /// Null for a static shape.
    Mover* Carrier() const { return m_Carrier; }
    /// Null for a posed shape.
    Mover* DynamicCarrier() const;

    const btCollisionShape& Form() const { return *m_Form; }
    /// Grows whenever the form is replaced.
    unsigned FormRevision() const { return m_FormRevision; }
    bool IsSphere() const { return m_Geometry.Type == Geometry::Kind::Sphere; }
    /// The box around the form in its own space.
    const btDbvtVolume& OwnBox() const { return m_OwnBox; }
    /// Half its least width.
    btScalar Thickness() const;
    const btTransform& Pose() const { return m_Object.getWorldTransform(); }
    const btDbvtVolume& RoomyBox() const { return m_Leaf->volume; }

    /// Reads the collider again, if it has changed.
    void Refresh();
    /// True after each change that may have brought new neighbours, until they have been looked for.
    bool NeedsPairs() const { return m_NeedsPairs; }
    void NotePairsFound() { m_NeedsPairs = false; }
    void LookForPairsAgain() { m_NeedsPairs = true; }

    // One step.

    void BeginStep(float step, std::int64_t framesSinceStep);
    /// Whether it was changed since the last step or has moved in this one.
    bool IsStirred() const { return m_Stirred; }
    bool Glides() const { return m_Glides; }
    bool Shoves() const { return m_Object.isKinematicObject(); }
    /// Its way through this step, so far.
    Passage Way() const;
    /// Makes the shape's neighbours include all on the way to `pose`.
    void Expect(const btTransform& pose);
    void CarryTo(const btTransform& pose);
    void EndStep();

    /// Stands for the shape in the search for contact points.
    btRigidBody& CollisionObject() { return m_Object; }
    /// Stands for it in the solver.
    btRigidBody& SolverBody();

private:
    void JoinBody();
    void Rebuild(Geometry geometry);
    void Fit(const btDbvtVolume& box);
    void JudgeMove(btScalar seconds);

    Space& m_Space;
    Collider* m_Collider;
    std::uint64_t m_Serial;
    Mover* m_Carrier = nullptr;
    Layer m_Layer;
    bool m_Trigger;
    bool m_Stale = false;
    bool m_SeeksBody = true;
    bool m_NeedsPairs = false;
    bool m_Stirred = false;
    bool m_Glides = false;
    bool m_New = true;

    Geometry m_Geometry;
    std::unique_ptr<btCollisionShape> m_Form;
    unsigned m_FormRevision = 0;
    btDbvtVolume m_OwnBox;
    btDbvtNode* m_Leaf = nullptr;

    btTransform m_LastPose = btTransform::getIdentity();
    /// How far the game moved it for the last step, fading while it stands.
    btScalar m_Pace = 0;
    /// The length of the frame or step in which the game last moved it.
    float m_MoveDelta = 0;
    btRigidBody m_Object{0, nullptr, nullptr};
};

}
