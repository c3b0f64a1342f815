/*
 * Finds the contact points of two shapes with Bullet's narrow phase and readies them for its
 * solver. Update must come first: it creates the algorithm and keeps the manifold that the other
 * methods read. ForSolver then writes friction, bounce and the heeded gap, and hands the manifold
 * over to the solver bodies. HasPushed and CancelApproach look at the same points once the solver
 * has run.
 */
#include "engine/physics/internal/contact_patch.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace recess::physics {
namespace {

/// The solver heeds points this far ahead of a touch. That steadies stacks, but would blunt a bounce, and make a ball
/// stumble over seams that it has not reached.
constexpr btScalar kSteadyingGap = 0.02;
constexpr btScalar kBareGap = 1e-5;

/// Gathers the points on a mesh, and drops those on edges and corners that do not stand out from the face that bears
/// the load. Their slanted normals would make a ball hop at every seam.
class SeamlessResult final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar gap) override {
        // Points are only collected here, because a point can be judged only once all deeper ones
        // are known.
        m_Found.push_back({normal, point, gap});
    }

    void Commit() {
        std::ranges::stable_sort(m_Found, {}, &Found::Gap);
        for (auto found = m_Found.begin(); found != m_Found.end(); ++found) {
            // Only points sorted before this one can hide it. Take a deeper point at the origin
            // with its normal straight up: a slanted point beside it at height 0 is dropped, while
            // one at height 0.05 stands out by more than kFlush and stays. Points with the same
            // normal never hide each other, so a flat face keeps its whole patch.
            const bool hidden = std::any_of(m_Found.begin(), found, [&](const Found& deeper) {
                return deeper.Normal.dot(found->Normal) < kSameDirection &&
                       deeper.Normal.dot(found->Point - deeper.Point) < kFlush;
            });
            if (!hidden) btManifoldResult::addContactPoint(found->Normal, found->Point, found->Gap);
        }
    }

private:
    struct Found {
        btVector3 Normal;
        btVector3 Point;
        btScalar Gap;
    };
    static constexpr btScalar kSameDirection = 1 - 1e-9;
    static constexpr btScalar kFlush = 1e-3;

    std::vector<Found> m_Found;
};

}

ContactPatch::ContactPatch(btCollisionDispatcher& dispatcher, Shape& first, Shape& second)
    : m_Dispatcher(dispatcher),
      m_First(first),
      m_Second(second),
      m_Revision(first.FormRevision() + second.FormRevision()) {}

ContactPatch::~ContactPatch() {
    // The algorithm is created by the first Update, so there may be none. Its memory belongs to
    // the dispatcher, hence the separate destructor call and release.
    if (!m_Algorithm) return;
    std::destroy_at(m_Algorithm);
    m_Dispatcher.freeCollisionAlgorithm(m_Algorithm);
}

void ContactPatch::Update(const btTransform& firstPose, const btTransform& secondPose) {
    btCollisionObject& first = m_First.CollisionObject();
    btCollisionObject& second = m_Second.CollisionObject();
    // The shapes are tested at the given poses, which may differ from where they stand, so their
    // own transforms are put back at the end.
    const btTransform truePoses[] = {first.getWorldTransform(), second.getWorldTransform()};
    first.setWorldTransform(firstPose);
    second.setWorldTransform(secondPose);
    const btCollisionObjectWrapper a(nullptr, &m_First.Form(), &first, first.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper b(nullptr, &m_Second.Form(), &second, second.getWorldTransform(), -1, -1);

    // Bullet picks the algorithm by the types of the two forms, and it is kept from then on. A
    // change of form therefore needs a new patch, which IsOutdated reports.
    if (!m_Algorithm) m_Algorithm = m_Dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    // ForSolver left the solver bodies in the manifold. Bullet compares its first body with the
    // wrapper's object to tell whether the pair is swapped, so the collision objects must be back
    // before new points arrive.
    if (m_Manifold) m_Manifold->setBodies(&first, &second);
    // Bullet keeps old points to build up a patch; a sphere has none, and would trip over them.
    if (m_Manifold && (m_First.IsSphere() || m_Second.IsSphere())) m_Manifold->clearManifold();
    if (m_Second.Form().isConcave()) {
        SeamlessResult result(&a, &b);
        m_Algorithm->processCollision(&a, &b, {}, &result);
        result.Commit();
        m_Manifold = result.getPersistentManifold();
    } else {
        btManifoldResult result(&a, &b);
        m_Algorithm->processCollision(&a, &b, {}, &result);
        m_Manifold = result.getPersistentManifold();
    }
    first.setWorldTransform(truePoses[0]);
    second.setWorldTransform(truePoses[1]);
}

btScalar ContactPatch::Gap() const {
    btScalar gap = BT_LARGE_FLOAT;
    for (int i = 0; i < PointCount(); ++i) gap = std::min(gap, Point(i).getDistance());
    return gap;
}

btPersistentManifold& ContactPatch::ForSolver() {
    const Surface& first = m_First.Source().Material;
    const Surface& second = m_Second.Source().Material;
    const float friction = FrictionBetween(first, second);
    const float bounce = BounceBetween(first, second);
    for (int i = 0; i < PointCount(); ++i) {
        m_Manifold->getContactPoint(i).m_combinedFriction = friction;
        m_Manifold->getContactPoint(i).m_combinedRestitution = bounce;
    }
    const bool mayStack = bounce == 0 && !m_First.IsSphere() && !m_Second.IsSphere();
    m_HeededGap = mayStack ? kSteadyingGap : kBareGap;
    m_Manifold->setContactProcessingThreshold(m_HeededGap);
    m_Manifold->setBodies(&m_First.SolverBody(), &m_Second.SolverBody());
    return *m_Manifold;
}

void ContactPatch::CancelApproach(btScalar step) {
    btRigidBody& first = m_First.SolverBody();
    btRigidBody& second = m_Second.SolverBody();
    for (int i = 0; i < PointCount(); ++i) {
        const btManifoldPoint& point = Point(i);
        const auto velocityOf = [&](const btRigidBody& body) {
            return body.getVelocityInLocalPoint(point.getPositionWorldOnB() - body.getCenterOfMassPosition());
        };
        // The normal points at the first shape, so a positive value means that the two are closing
        // in.
        const btScalar approach = (velocityOf(second) - velocityOf(first)).dot(point.m_normalWorldOnB);
        // With a step of 0.02, an approach of 0.5 covers 0.01 and is left alone, while one of 2
        // covers 0.04 and is taken out.
        if (point.getDistance() > m_HeededGap || approach * step <= kSteadyingGap) continue;
        // For a first body of mass 1 against a static one, an approach of 3 gives an impulse of 3,
        // which brings it to 0. Velocities are read anew for each point, so later points see what
        // earlier ones have changed.
        const btVector3 impulse = point.m_normalWorldOnB * approach / (first.getInvMass() + second.getInvMass());
        first.applyCentralImpulse(impulse);
        second.applyCentralImpulse(-impulse);
    }
}

bool ContactPatch::HasPushed() const {
    for (int i = 0; i < PointCount(); ++i) {
        if (Point(i).getAppliedImpulse() > 0) return true;
    }
    return false;
}

}
