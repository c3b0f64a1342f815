#pragma once

#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/internal/link.h"
#include "engine/physics/internal/pair.h"
#include "engine/physics/internal/shape_tree.h"

namespace recess::physics {

/// The 3D world of a run.
///
/// Bullet supplies the forms, the tree, the contact points and the solver. The pairing and the order of a step are
/// ours, because games think in colliders where Bullet's worlds think in bodies. Everything is walked in the order of
/// its making, so that a run repeats exactly.
class Space {
public:
    Space();
    static Space& Current();

    Vector3 Gravity{0, -kStandardGravity, 0};

    /// Shapes and movers last until the step after their `Retire`.
    Shape& Add(Collider& collider);
    Mover& Add(Body& body);
    void Add(Joint& joint);
    void Remove(const Joint& joint);
    void NoteStale(Shape& shape) { m_Stale.push_back(&shape); }
    /// Pairs of shapes on layers that pass through each other are not kept: when that changes, all look again.
    void LookForAllPairs();
    /// True while the poses of a step are being written to the scene.
    bool IsPublishing() const { return m_Publishing; }

    ShapeTree& Tree() { return m_Tree; }
    /// The tree with every change of the scene taken in.
    const ShapeTree& FreshTree();

    void Step(float step);
    void Smooth(float ahead);

private:
    struct PairEntry {
        std::pair<std::uint64_t, std::uint64_t> Key;
        std::unique_ptr<Pair> Value;
    };

    void ReadScene(float step);
    void FindPairs();
    void SortOutSleepers();
    void Solve(float step);
    void LimitSpins(float step);
    void MoveBodies(float step);
    void Publish();

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btSequentialImpulseConstraintSolver m_Solver;
    btContactSolverInfo m_SolverSettings;
    btRigidBody m_FixedWorld{0, nullptr, nullptr};

    ShapeTree m_Tree;
    std::vector<std::unique_ptr<Shape>> m_Shapes;
    std::vector<std::unique_ptr<Mover>> m_Movers;
    std::vector<Link> m_Links;
    /// Sorted by key.
    std::vector<PairEntry> m_Pairs;

    std::vector<Shape*> m_Stale;
    std::vector<Mover*> m_Awake;
    std::vector<Touch> m_Touches;
    std::int64_t m_LastStepFrame = 0;
    bool m_Publishing = false;
};

}
