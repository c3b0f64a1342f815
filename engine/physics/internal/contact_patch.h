#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/internal/shape.h"

namespace recess::physics {

/// The contact points between two shapes, of which only the second may be concave. Their normals point at the first.
class ContactPatch {
public:
    ContactPatch(btCollisionDispatcher& dispatcher, Shape& first, Shape& second);
    ContactPatch(const ContactPatch&) = delete;
    ~ContactPatch();

    Shape& First() const { return m_First; }
    Shape& Second() const { return m_Second; }
    /// Whether one of the shapes has taken another form since.
    bool IsOutdated() const { return m_Revision != m_First.FormRevision() + m_Second.FormRevision(); }

    /// Finds the points for the shapes standing at these poses.
    void Update(const btTransform& firstPose, const btTransform& secondPose);
    int PointCount() const { return m_Manifold ? m_Manifold->getNumContacts() : 0; }
    const btManifoldPoint& Point(int index) const { return m_Manifold->getContactPoint(index); }
    /// The least gap, negative for an overlap; huge without points.
    btScalar Gap() const;

    /// Readies the points for the solver.
    btPersistentManifold& ForSolver();
    /// Whether the solver holds the shapes apart.
    bool IsHolding() const { return Gap() <= m_HeededGap; }
    bool HasPushed() const;
    /// The solver may have counted on a spin that was then capped. This takes out the approach that is left.
    void CancelApproach(btScalar step);

private:
    btCollisionDispatcher& m_Dispatcher;
    Shape& m_First;
    Shape& m_Second;
    unsigned m_Revision;
    /// The solver leaves out points with a wider gap.
    btScalar m_HeededGap = 0;
    /// Lives in the dispatcher's pool, and owns the manifold.
    btCollisionAlgorithm* m_Algorithm = nullptr;
    btPersistentManifold* m_Manifold = nullptr;
};

}
