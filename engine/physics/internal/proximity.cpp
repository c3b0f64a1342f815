/*
 * Measures gaps between Bullet shapes and finds where moving shapes, balls or segments first hit
 * one. Convex pairs rest on GapBetween, which Advance calls repeatedly to creep up to the moment
 * of contact. AreWithin and FirstImpact put a concave form second and try its triangles one by one
 * as convex forms. Pierce moves the segment into the form's own space, where spheres, boxes and
 * scaled meshes have their own tests and other forms are met by a ball of radius 0.
 */
#include "engine/physics/internal/proximity.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace recess::physics {
namespace {

constexpr int kMostAdvances = 48;
constexpr btScalar kCloseEnough = 2e-5;

struct Gap {
    btScalar Width;
    /// On the second form, and pointing at the first.
    btVector3 Point;
    btVector3 Normal;
};

/// Nothing for convex forms that overlap by more than their margins.
std::optional<Gap> GapBetween(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                              const btTransform& poseB) {
    // GJK measures between the cores, the forms without their margins. Cores 0.10 apart with
    // margins of 0.04 each leave a Width of 0.02, and cores 0.05 apart give -0.03, a shallow
    // overlap.
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&a), poseA, static_cast<const btConvexShape*>(&b),
                                   poseB, btVector3(1, 0, 0), cores)) {
        return {};
    }
    const btVector3 across = cores.witnesses[0] - cores.witnesses[1];
    const btScalar distance = across.length();
    // Cores this close give no direction to divide out, so they count as overlapping.
    if (distance < kCloseEnough * kCloseEnough) return {};
    const btVector3 normal = across / distance;
    return Gap{distance - a.getMargin() - b.getMargin(), cores.witnesses[1] + normal * b.getMargin(), normal};
}

/// Visits, as convex forms, the triangles of `shell` that lie in a box of its own space.
template <class Visit>
void ForEachTriangle(const btCollisionShape& shell, const btDbvtVolume& box, Visit visit) {
    struct Visitor : btTriangleCallback {
        Visit& Target;

        explicit Visitor(Visit& target) : Target(target) {}
        void processTriangle(btVector3* corners, int, int) override {
            // The triangle lives only for this call, so the visitor must not keep a reference to
            // it.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet's default margin would thicken the shell and make it touch too early.
            triangle.setMargin(0);
            Target(triangle);
        }
    } visitor(visit);
    static_cast<const btConcaveShape&>(shell).processAllTriangles(&visitor, box.Mins(), box.Maxs());
}

/// Advances two convex forms by as much as is sure to be free, until they meet.
std::optional<Impact> Advance(const Passage& a, const Passage& b, btScalar depth) {
    // How far the first form moves as seen from the second over the whole way.
    const btVector3 move = (a.To.getOrigin() - a.From.getOrigin()) - (b.To.getOrigin() - b.From.getOrigin());
    std::optional<Impact> impact;
    btScalar time = 0;
    for (int i = 0; i < kMostAdvances && time <= 1; ++i) {
        const auto gap = GapBetween(a.Form, a.At(time), b.Form, b.At(time));
        // At the start this means a deep overlap and no impact. Later it means that the last
        // advance brought the cores together, so the impact stored by that advance is the answer.
        if (!gap) return impact;
        // The most by which the gap can shrink over the whole way: the approach along the normal
        // plus what turning may add. Forms that do not close in have no impact, even if they
        // touch.
        const btScalar closing = a.Swing + b.Swing - move.dot(gap->Normal);
        if (closing < kCloseEnough) return {};
        const bool arrived = gap->Width + depth < kCloseEnough;
        // With a gap of 3, a closing of 10 and no depth, time becomes 0.3, and the next round
        // finds the forms met. Forms already sunk by `depth` arrive at once, at time 0.
        if (!arrived) time += (gap->Width + depth) / closing;
        impact = Impact{time, gap->Point, gap->Normal};
        if (arrived) return impact;
    }
    return {};
}

std::optional<Impact> PierceSphere(const btVector3& from, const btVector3& to, btScalar radius) {
    const btVector3 way = to - from;
    const btScalar outside = from.length2() - radius * radius;
    // Half the linear term of the quadratic for the distance to the centre. From (-5, 0, 0) to (5,
    // 0, 0) with radius 1, outside is 24, approach 50 and the discriminant 100, so time is (50 -
    // 10) / 100 = 0.4, at x = -1.
    const btScalar approach = -from.dot(way);
    const btScalar discriminant = approach * approach - way.length2() * outside;
    // Refuses a start inside, a way that leads outward and a miss. A segment of no length has an
    // approach of 0, so it leaves before the division.
    if (outside < 0 || approach <= 0 || discriminant < 0) return {};
    const btScalar time = (approach - btSqrt(discriminant)) / way.length2();
    if (time > 1) return {};
    const btVector3 point = from + way * time;
    return Impact{time, point, point / radius};
}

std::optional<Impact> PierceBox(const btVector3& from, const btVector3& to, const btVector3& halfSize) {
    const btVector3 way = to - from;
    // The segment is inside the box from the last entry into a pair of faces to the first exit
    // from one. From x = -3 to 3 with a half size of 1, it enters at 1/3 and leaves at 2/3. A
    // start inside gives a negative entry and thus no hit.
    Impact entry{-1, kZero, kZero};
    btScalar exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Without movement on an axis there is no entry or exit to compute, but the segment must
        // run between the two faces.
        if (way[axis] == 0) {
            if (btFabs(from[axis]) > halfSize[axis]) return {};
            continue;
        }
        const btScalar side = way[axis] > 0 ? -1 : 1;
        exit = std::min(exit, (-side * halfSize[axis] - from[axis]) / way[axis]);
        if (const btScalar time = (side * halfSize[axis] - from[axis]) / way[axis]; time > entry.Time) {
            entry = {time, from + way * time, kZero};
            entry.Normal[axis] = side;
        }
    }
    return entry.Time >= 0 && entry.Time <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Impact> PierceShell(const btVector3& from, const btVector3& to,
                                  const btScaledBvhTriangleMeshShape& shell) {
    struct Nearest : btTriangleRaycastCallback {
        btVector3 Normal = kZero;

        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& normal, btScalar time, int, int) override {
            Normal = normal;
            // Bullet takes the returned value as its new limit, so only nearer triangles are
            // reported after this one.
            return time;
        }
    };
    const btVector3 scale = shell.getLocalScaling();
    // The child mesh is unscaled, so the segment is scaled down instead. Shares of the way are the
    // same in both spaces.
    Nearest nearest(from / scale, to / scale);
    // Bullet does not mark this search as const.
    const_cast<btBvhTriangleMeshShape*>(shell.getChildShape())->performRaycast(&nearest, from / scale, to / scale);
    if (nearest.Normal.isZero()) return {};
    // Normals scale inversely to points: under a scale of (2, 1, 1), a normal along (1, 1, 0)
    // turns to (0.5, 1, 0) before it is normalized.
    return Impact{nearest.m_hitFraction, from.lerp(to, nearest.m_hitFraction), (nearest.Normal / scale).normalized()};
}

std::optional<Impact> PierceInOwnSpace(const btVector3& from, const btVector3& to, const btCollisionShape& form) {
    switch (form.getShapeType()) {
        // Bullet keeps a sphere's radius as its margin.
        case SPHERE_SHAPE_PROXYTYPE: return PierceSphere(from, to, form.getMargin());
        case BOX_SHAPE_PROXYTYPE:
            return PierceBox(from, to, static_cast<const btBoxShape&>(form).getHalfExtentsWithMargin());
        case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE:
            return PierceShell(from, to, static_cast<const btScaledBvhTriangleMeshShape&>(form));
        default: return ThrowBall(from, to, 0, form, btTransform::getIdentity());
    }
}

}

btTransform Passage::At(btScalar time) const {
    const btVector3 place = From.getOrigin().lerp(To.getOrigin(), time);
    // Without swing the starting rotation is kept all the way, which spares the interpolation.
    if (Swing == 0) return btTransform(From.getBasis(), place);
    return btTransform(From.getRotation().slerp(To.getRotation(), time), place);
}

bool AreWithin(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB,
               btScalar gap) {
    if (a.isConcave()) return !b.isConcave() && AreWithin(b, poseB, a, poseA, gap);
    if (!b.isConcave()) {
        const auto found = GapBetween(a, poseA, b, poseB);
        // No gap means a deep overlap, which is within any distance.
        return !found || found->Width <= gap;
    }
    // The box is in the shell's space and grows by `gap`, or triangles near enough to count could
    // be left out. Only the surface counts, so a form enclosed by the shell but far from its
    // triangles is not within.
    btDbvtVolume box = BoxAround(a, poseB.inverseTimes(poseA));
    box.Expand(btVector3(gap, gap, gap));
    bool within = false;
    ForEachTriangle(b, box,
                    [&](const auto& triangle) { within = within || AreWithin(a, poseA, triangle, poseB, gap); });
    return within;
}

std::optional<Impact> FirstImpact(const Passage& a, const Passage& b, btScalar depth) {
    if (a.Form.isConcave()) {
        auto impact = b.Form.isConcave() ? std::nullopt : FirstImpact(b, a, depth);
        // The swapped call gives a normal that points at `b`, while callers expect one that points
        // at `a`.
        if (impact) impact->Normal = -impact->Normal;
        return impact;
    }
    if (!b.Form.isConcave()) return Advance(a, b, depth);
    // Covers the first form at both ends of its way, as the shell sees it, to limit the triangles
    // to be tried.
    btDbvtVolume box;
    Merge(BoxAround(a.Form, b.From.inverseTimes(a.From)), BoxAround(a.Form, b.To.inverseTimes(a.To)), box);
    std::optional<Impact> first;
    ForEachTriangle(b.Form, box, [&](const auto& triangle) {
        const auto impact = Advance(a, {triangle, b.From, b.To, b.Swing}, depth);
        // Triangles come in no order of time, so all are tried and the earliest impact is kept.
        if (impact && (!first || impact->Time < first->Time)) first = impact;
    });
    return first;
}

std::optional<Impact> Pierce(const btVector3& from, const btVector3& to, const btCollisionShape& form,
                             const btTransform& pose) {
    const auto hit = PierceInOwnSpace(pose.invXform(from), pose.invXform(to), form);
    if (!hit) return {};
    // The pose only turns and shifts, so the time carries over as it is and the normal needs just
    // the rotation.
    return Impact{hit->Time, pose * hit->Point, pose.getBasis() * hit->Normal};
}

std::optional<Impact> ThrowBall(const btVector3& from, const btVector3& to, btScalar radius,
                                const btCollisionShape& form, const btTransform& pose) {
    const btSphereShape ball(radius);
    const Passage flight{ball, btTransform(btMatrix3x3::getIdentity(), from),
                         btTransform(btMatrix3x3::getIdentity(), to)};
    const auto impact = FirstImpact(flight, {form, pose, pose}, 0);
    // FirstImpact can report time 0 for a ball that starts in touch, so a start within the form is
    // ruled out here. That test runs only after an impact is found.
    return impact && !AreWithin(ball, flight.From, form, pose, 0) ? impact : std::nullopt;
}

}
