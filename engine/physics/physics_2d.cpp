/*
 * Connects the 2D components to the current plane. Enabling a body or collider adds it there and
 * keeps a pointer to its slider or figure, and disabling gives that back; a null pointer means
 * that there is nothing in the plane to update. Outline setters store the new shape and mark the
 * figure and plane stale, and ray casts ask the plane for fresh figures before they test them.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/internal/plane.h"

namespace recess {

using physics::Outline;
using physics::Plane;

Body2D& Body2D::SetKinematic(bool kinematic) {
    if (kinematic == m_Kinematic) return *this;
    // The setters ignore a kinematic body, so the speeds must be cleared before the flag turns
    // true.
    SetVelocity(Vector2(0)).SetAngularVelocity(0);
    m_Forces = {};
    m_Kinematic = kinematic;
    return *this;
}

Body2D& Body2D::SetVelocity(Vector2 velocity) {
    // Borrows the 3D check by padding z with zero; the spin below goes through the same check in
    // z.
    if (!m_Kinematic) m_Velocity = physics::Checked({velocity, 0});
    return *this;
}

Body2D& Body2D::SetAngularVelocity(float velocity) {
    if (!m_Kinematic) m_AngularVelocity = physics::Checked({0, 0, velocity}).z;
    return *this;
}

void Body2D::AddForce(Vector2 force, ForceMode mode) {
    if (!m_Kinematic) m_Forces.Add({force, 0}, mode);
}

void Body2D::OnEnabled() {
    WatchObject();
    *m_Slider = &Plane::Current().Add(*this);
}

void Body2D::OnDisabled() {
    // The member is null before `Remove` runs, so a second disabling finds nothing left to remove.
    if (*m_Slider) Plane::Current().Remove(*std::exchange(*m_Slider, nullptr));
    m_Forces = {};
    // Smoothing may have left an offset, which would otherwise keep the object drawn away from its
    // pose.
    Owner().SetDrawOffset(Vector3(0));
}

void Body2D::OnMoved() {
    if (*m_Slider) Plane::Current().MarkStale();
}

Collider2D& Collider2D::SetTrigger(bool trigger) {
    if (trigger == m_Trigger) return *this;
    m_Trigger = trigger;
    // A collider in the plane is taken out and added again to get a new figure with the new
    // trigger state. One outside it just keeps the flag until it is enabled.
    if (*m_Figure) {
        Collider2D::OnDisabled();
        Collider2D::OnEnabled();
    }
    return *this;
}

Ref<Body2D> Collider2D::AttachedBody() const {
    return physics::NearestEnabled<Body2D>(Owner());
}

void Collider2D::Reshape() {
    // Setters may run before the collider is enabled, as the polygon constructor does; there is no
    // figure to refresh then.
    if (!*m_Figure) return;
    (*m_Figure)->MarkStale();
    Plane::Current().MarkStale();
}

void Collider2D::OnEnabled() {
    WatchObject();
    *m_Figure = &Plane::Current().Add(*this);
}

void Collider2D::OnDisabled() {
    if (*m_Figure) Plane::Current().Remove(*std::exchange(*m_Figure, nullptr));
}

CircleCollider2D& CircleCollider2D::SetRadius(float radius) {
    m_Radius = radius;
    Reshape();
    return *this;
}

Outline CircleCollider2D::Describe() const {
    return {Outline::Kind::Circle, {m_Center}, m_Radius};
}

PolygonCollider2D& PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() > b2_maxPolygonVertices) RaiseFault("a 2D polygon has too many points");
    m_Points = std::move(points);
    Reshape();
    return *this;
}

Outline PolygonCollider2D::Describe() const {
    return {Outline::Kind::Polygon, m_Points};
}

BoxCollider2D::BoxCollider2D(Vector2 size, Vector2 center) : PolygonCollider2D(std::vector<Vector2>()) {
    SetSize(size, center);
}

BoxCollider2D& BoxCollider2D::SetSize(Vector2 size, Vector2 center) {
    // Size (2, 1) about (1, 0) gives low (0, -0.5) and high (2, 0.5). For a positive size the
    // corners run counter-clockwise from the low one.
    const Vector2 low = center - size / 2.f, high = center + size / 2.f;
    SetPoints({low, {high.x, low.y}, high, {low.x, high.y}});
    return *this;
}

EdgeCollider2D& EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    m_Points = std::move(points);
    Reshape();
    return *this;
}

Outline EdgeCollider2D::Describe() const {
    return {Outline::Kind::Chain, m_Points};
}

namespace Physics2D {

Vector2 Gravity() {
    return Plane::Current().Gravity;
}

void SetGravity(Vector2 gravity) {
    Plane::Current().Gravity = physics::Checked({gravity, 0});
}

std::optional<RayHit2D> CastRay(Vector2 origin, Vector2 direction, float maxDistance, LayerMask layers,
                                Triggers triggers) {
    const auto hits = CastRayAll(origin, direction, maxDistance, layers, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit2D> CastRayAll(Vector2 origin, Vector2 direction, float maxDistance, LayerMask layers,
                                 Triggers triggers) {
    constexpr float kLongestRay = 10'000;
    std::vector<RayHit2D> hits;
    // With a unit direction, distances along the ray are in world units whatever length the caller
    // passed.
    direction = Unit(direction);
    // One sum tests both vectors, since an infinite or NaN part of either makes it non-finite. The
    // negated comparison also turns away a NaN distance.
    if (direction == Vector2(0) || !IsFinite({origin + direction, 0}) || !(maxDistance > 0)) return hits;
    for (const auto& figure : Plane::Current().FreshFigures()) {
        const Collider2D& collider = figure->Source();
        if (!layers.Has(collider.Owner().GetLayer()) || (collider.IsTrigger() && triggers == Triggers::Ignore))
            continue;
        // The default distance is infinite, and the cap gives `Pierce` a finite length.
        if (const auto hit = figure->Pierce(origin, direction, std::min(maxDistance, kLongestRay)))
            hits.push_back(*hit);
    }
    // Stable, so hits at equal distances keep the order of the figures.
    std::ranges::stable_sort(hits, {}, &RayHit2D::Distance);
    return hits;
}

}

}
