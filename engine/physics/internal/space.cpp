#include "engine/physics/internal/space.h"

#include "engine/physics/physics.h"

namespace recess::physics {
namespace {

/// The share of an overlap that one step undoes. This moves the bodies without giving them speed.
constexpr btScalar kOverlapRecovery = 0.6;
constexpr btScalar kJointRecovery = 0.3;
/// Bullet turns to the heap when a pool is full, so small pools only make a run start faster.
constexpr int kPoolSize = 256;

RunScoped<Space> g_Space;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return pools;
}

}

Space::Space() : m_Configuration(SmallPools()) {
    // Without flags, contact points are kept up to the same gap for shapes of any size.
    m_Dispatcher.setDispatcherFlags(0);
    m_SolverSettings.m_erp = kJointRecovery;
    m_SolverSettings.m_erp2 = kOverlapRecovery;
    m_SolverSettings.m_splitImpulsePenetrationThreshold = 0;
    m_SolverSettings.m_restitutionVelocityThreshold = kLeastBounceSpeed;
    m_SolverSettings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

Space& Space::Current() {
    return *g_Space;
}

Shape& Space::Add(Collider& collider) {
    return *m_Shapes.emplace_back(std::make_unique<Shape>(*this, collider));
}

Mover& Space::Add(Body& body) {
    return *m_Movers.emplace_back(std::make_unique<Mover>(*this, body));
}

void Space::Add(Joint& joint) {
    m_Links.emplace_back(joint);
}

void Space::Remove(const Joint& joint) {
    const auto link = std::ranges::find_if(m_Links, [&](const Link& candidate) { return candidate.IsFor(joint); });
    if (link == m_Links.end()) return;
    link->LetGo();
    m_Links.erase(link);
}

void Space::LookForAllPairs() {
    for (auto& shape : m_Shapes) shape->LookForPairsAgain();
}

const ShapeTree& Space::FreshTree() {
    for (Shape* shape : m_Stale) shape->Refresh();
    m_Stale.clear();
    return m_Tree;
}

void Space::Step(float step) {
    ReadScene(step);
    FindPairs();
    for (auto& pair : m_Pairs) pair.Value->Collide(m_Dispatcher);
    SortOutSleepers();
    Solve(step);
    MoveBodies(step);

    m_Touches.clear();
    for (auto& pair : m_Pairs) pair.Value->Report(m_Touches);
    for (auto& shape : m_Shapes) shape->EndStep();
    Publish();
    for (const Touch& touch : m_Touches) touch.Send();
}

void Space::ReadScene(float step) {
    std::erase_if(m_Movers, [](const auto& mover) { return mover->IsRetired(); });
    for (auto& mover : m_Movers) mover->ReadKind();
    FreshTree();
    std::erase_if(m_Pairs, [](const PairEntry& pair) { return pair.Value->Expire(); });
    std::erase_if(m_Shapes, [](const auto& shape) { return shape->IsRetired(); });
    m_Tree.Tidy();

    const std::int64_t frames = Time::Frame() - std::exchange(m_LastStepFrame, Time::Frame());
    for (auto& shape : m_Shapes) shape->BeginStep(step, std::max<std::int64_t>(frames, 1));
    for (auto& mover : m_Movers) {
        if (mover->IsDynamic()) mover->ReadSettings(Gravity);
    }
    for (Link& link : m_Links) link.BeginStep(m_FixedWorld);
}

void Space::FindPairs() {
    std::vector<PairEntry> fresh;
    std::vector<Shape*> seekers;
    for (auto& shape : m_Shapes) {
        if (shape->NeedsPairs()) seekers.push_back(shape.get());
    }
    for (Shape* shape : seekers) {
        m_Tree.ForEachIn(shape->RoomyBox(), [&](Shape& neighbour) {
            // Boxes meet both ways, so of two shapes that both look, the older one alone takes up their pair. When a
            // whole storey moves, that halves the work.
            if (neighbour.NeedsPairs() && neighbour.Serial() < shape->Serial()) return;
            if (!Pair::IsPossible(*shape, neighbour)) return;
            // Nothing comes of a pair whose layers pass through each other, such as the overlapping beads of a snake.
            if (!Physics::LayersCollide(shape->GetLayer(), neighbour.GetLayer())) return;
            const auto [a, b] = std::ranges::minmax({shape, &neighbour}, {}, &Shape::Serial);
            const std::pair key(a->Serial(), b->Serial());
            if (std::ranges::binary_search(m_Pairs, key, {}, &PairEntry::Key)) return;
            fresh.push_back({key, std::make_unique<Pair>(*a, *b)});
        });
    }
    for (Shape* shape : seekers) shape->NotePairsFound();
    if (fresh.empty()) return;
    std::ranges::sort(fresh, {}, &PairEntry::Key);
    const auto end = std::ranges::unique(fresh, {}, &PairEntry::Key).begin();
    const auto middle = m_Pairs.insert(m_Pairs.end(), std::move_iterator(fresh.begin()), std::move_iterator(end));
    std::ranges::inplace_merge(m_Pairs, middle, {}, &PairEntry::Key);
}

void Space::SortOutSleepers() {
    m_Awake.clear();
    for (auto& mover : m_Movers) {
        if (mover->IsDynamic()) m_Awake.push_back(mover.get());
    }
    for (Mover* mover : m_Awake) mover->KeepStartingSleep();
    for (Mover* mover : m_Awake) mover->StirIsland();
    for (Mover* mover : m_Awake) mover->FollowIsland();
    std::erase_if(m_Awake, [](const Mover* mover) { return !mover->IsAwake(); });
}

void Space::Solve(float step) {
    if (m_Awake.empty()) return;
    std::vector<btCollisionObject*> bodies;
    for (Mover* mover : m_Awake) {
        mover->ApplyForces(step);
        bodies.push_back(&mover->Rigid());
    }
    std::vector<btPersistentManifold*> contacts;
    for (auto& pair : m_Pairs) {
        if (auto* patch = pair.Value->PatchToSolve()) contacts.push_back(&patch->ForSolver());
    }
    std::vector<btTypedConstraint*> joints;
    for (const Link& link : m_Links) {
        if (auto* constraint = link.Constraint()) joints.push_back(constraint);
    }
    m_SolverSettings.m_timeStep = step;
    m_Solver.solveGroup(bodies.data(), Count(bodies), contacts.data(), Count(contacts), joints.data(), Count(joints),
                        m_SolverSettings, nullptr, &m_Dispatcher);
}

void Space::LimitSpins(float step) {
    bool limited = false;
    // Taking back the turn that the solver gave a limb would tear its joint; it is capped before the next step.
    for (Mover* mover : m_Awake) limited |= !mover->IsJointed() && mover->LimitSpin();
    if (!limited) return;
    for (auto& pair : m_Pairs) {
        if (auto* patch = pair.Value->PatchToSolve()) patch->CancelApproach(step);
    }
}

void Space::MoveBodies(float step) {
    if (m_Awake.empty()) return;
    LimitSpins(step);
    for (Mover* mover : m_Awake) mover->PlanMove(step);
    FindPairs();
    for (auto& pair : m_Pairs) pair.Value->PreventTunnelling();
    for (bool changed = true; changed;) {
        changed = false;
        for (const Link& link : m_Links) changed |= link.ShareStop();
    }
    for (Mover* mover : m_Awake) mover->Move(step);
}

void Space::Publish() {
    m_Publishing = true;
    // Writing a body's pose displaces the bodies below it, which are then written again.
    for (bool wrote = true; wrote;) {
        wrote = false;
        for (auto& mover : m_Movers) wrote |= mover->Publish();
    }
    m_Publishing = false;
}

void Space::Smooth(float ahead) {
    for (auto& mover : m_Movers) {
        if (!mover->IsRetired()) mover->Smooth(ahead);
    }
}

}
