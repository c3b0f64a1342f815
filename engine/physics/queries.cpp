/*
 * Answers ray, sphere and overlap queries about the 3D world. Casts and overlaps both take
 * candidates from the space's fresh tree, drop those that the filter refuses, and only then run
 * the exact test against each shape. Results are ordered by distance or serial number, so they do
 * not depend on the order in which the tree yields shapes.
 */
#include "engine/physics/internal/space.h"
#include "engine/physics/physics.h"

namespace recess::Physics {
namespace {

using namespace physics;

struct Filter {
    LayerMask Layers;
    Triggers TriggerRule;

    bool Admits(const Shape& shape) const {
        return Layers.Has(shape.GetLayer()) && (TriggerRule == Triggers::Hit || !shape.IsTrigger());
    }
};

bool Nearer(const RayHit& a, const RayHit& b) {
    // Equal distances fall back to the serial number: of two hits at 2, serial 4 comes before
    // serial 7.
    return a.Distance != b.Distance ? a.Distance < b.Distance : a.Target->Serial() < b.Target->Serial();
}

/// Calls `found` with the hit on each collider along a ray, which is as thick as `radius`.
template <class Found>
void Cast(const Ray& ray, float radius, float maxDistance, Filter filter, Found found) {
    // A zero direction cannot be normalized, and the negated comparison refuses a NaN distance
    // along with zero and negative ones.
    if (!IsFinite(ray.Origin) || !IsFinite(ray.Direction) || ray.Direction == Vector3(0) || !(maxDistance > 0)) return;
    const ShapeTree& tree = Space::Current().FreshTree();
    const btVector3 from = ToBullet(ray.Origin);
    // Keeps the end point finite when the distance is infinite. If the farthest shape lies 40 away
    // and the radius is 0.5, the cast is 40.5 long.
    const btScalar length = std::min<btScalar>(maxDistance, tree.FarthestFrom(from) + radius);
    const btVector3 to = from + ToBullet(ray.Direction).normalized() * length;
    tree.ForEachAlong(from, to, radius, [&](const Shape& shape) {
        if (!filter.Admits(shape)) return;
        const auto hit = radius > 0 ? ThrowBall(from, to, radius, shape.Form(), shape.Pose())
                                    : Pierce(from, to, shape.Form(), shape.Pose());
        if (!hit) return;
        // `Time` is a share of the cast's length, so 0.5 on a cast of 40.5 becomes a distance of
        // 20.25.
        found(RayHit{shape.Source(), ToGame(hit->Point), ToGame(hit->Normal), static_cast<float>(hit->Time * length)});
    });
}

std::vector<Ref<Collider>> Overlaps(const Geometry& geometry, Vector3 centre, Quaternion rotation, Filter filter) {
    std::vector<Ref<Collider>> found;
    const auto form = geometry.Build();
    const btTransform pose(ToBullet(rotation), ToBullet(centre));
    // The box around the posed form only picks candidates; `AreWithin` with a margin of 0 decides
    // on the real shapes.
    Space::Current().FreshTree().ForEachIn(BoxAround(*form, pose), [&](const Shape& shape) {
        if (filter.Admits(shape) && AreWithin(*form, pose, shape.Form(), shape.Pose(), 0)) {
            found.emplace_back(shape.Source());
        }
    });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->Serial(); });
    return found;
}

}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return CastSphere(ray, 0, maxDistance, layers, triggers);
}

std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    std::vector<RayHit> hits;
    Cast(ray, 0, maxDistance, {layers, triggers}, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, Nearer);
    return hits;
}

std::optional<RayHit> CastSphere(const Ray& ray, float radius, float maxDistance, LayerMask layers, Triggers triggers) {
    std::optional<RayHit> nearest;
    // A negative radius counts as 0, which makes `Cast` use `Pierce` instead of throwing a ball.
    // Only the best hit so far is kept, so nothing needs sorting.
    Cast(ray, std::max(radius, 0.f), maxDistance, {layers, triggers}, [&](const RayHit& hit) {
        if (!nearest || Nearer(hit, *nearest)) nearest = hit;
    });
    return nearest;
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 centre, float radius, LayerMask layers, Triggers triggers) {
    return Overlaps(Geometry::Sphere(radius), centre, kNoRotation, {layers, triggers});
}

std::vector<Ref<Collider>> OverlapCapsule(Vector3 from, Vector3 to, float radius, LayerMask layers, Triggers triggers) {
    // The height includes both round caps: ends 3 apart with radius 0.5 give 4. The capsule is
    // built along z, centred on the midpoint, and `Facing` turns it onto the segment.
    const auto capsule = Geometry::Capsule(radius, Distance(from, to) + 2 * radius, Axis::Z);
    return Overlaps(capsule, (from + to) / 2.f, Facing(to - from), {layers, triggers});
}

std::vector<Ref<Collider>> OverlapBox(Vector3 centre, Vector3 halfSize, Quaternion rotation, LayerMask layers,
                                      Triggers triggers) {
    return Overlaps(Geometry::Box(halfSize), centre, rotation, {layers, triggers});
}

}
