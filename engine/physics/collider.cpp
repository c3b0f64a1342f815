/*
 * Ties each collider component to a shape in the physics space. OnEnabled adds the shape and
 * OnDisabled retires it; in between, setters, moves and reparenting only leave word with that
 * shape, and do nothing while there is none. Describe turns the measures and a scale into a
 * geometry, from which WorldBounds builds a form of its own.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/space.h"

namespace recess {

using physics::Geometry;

Collider& Collider::SetTrigger(bool trigger) {
    if (trigger == m_Trigger) return *this;
    m_Trigger = trigger;
    // What it touched as a solid has nothing to do with what it holds as a trigger.
    if (*m_Shape) {
        // The qualified names call Collider's own versions, without virtual dispatch. The flag is
        // already changed here, so the new shape is added under the new setting.
        Collider::OnDisabled();
        Collider::OnEnabled();
    }
    return *this;
}

Collider& Collider::SetCenter(Vector3 center) {
    m_Center = center;
    Reshape();
    return *this;
}

Ref<Body> Collider::AttachedBody() const {
    return physics::NearestEnabled<Body>(Owner());
}

Bounds Collider::WorldBounds() const {
    // Since the form is built on the spot, a disabled collider has bounds too.
    const auto form = Describe(Owner().Scale()).Build();
    const btDbvtVolume box = physics::BoxAround(*form, physics::PoseOf(Owner(), m_Center));
    return {physics::ToGame(box.Mins()), physics::ToGame(box.Maxs())};
}

void Collider::Reshape() {
    if (*m_Shape) (*m_Shape)->MarkStale();
}

void Collider::OnEnabled() {
    WatchObject();
    *m_Shape = &physics::Space::Current().Add(*this);
}

void Collider::OnDisabled() {
    if (*m_Shape) std::exchange(*m_Shape, nullptr)->Retire();
}

void Collider::OnMoved() {
    if (*m_Shape) (*m_Shape)->NoteMoved();
}

void Collider::OnReparented() {
    if (*m_Shape) (*m_Shape)->LeaveBody();
}

BoxCollider& BoxCollider::SetSize(Vector3 size) {
    m_Size = size;
    Reshape();
    return *this;
}

Geometry BoxCollider::Describe(Vector3 scale) const {
    return Geometry::Box(m_Size * scale / 2.f);
}

SphereCollider& SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    Reshape();
    return *this;
}

Geometry SphereCollider::Describe(Vector3 scale) const {
    scale = glm::abs(scale);
    // A radius of 0.5 under a scale of (1, -3, 2) becomes 1.5.
    return Geometry::Sphere(m_Radius * std::max({scale.x, scale.y, scale.z}));
}

CapsuleCollider& CapsuleCollider::SetSize(float radius, float height) {
    m_Radius = radius;
    m_Height = height;
    Reshape();
    return *this;
}

Geometry CapsuleCollider::Describe(Vector3 scale) const {
    scale = glm::abs(scale);
    const int along = static_cast<int>(m_Along);
    // These are the two other axes: an `along` of 1 picks 2 and 0.
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    return Geometry::Capsule(m_Radius * across, m_Height * scale[along], m_Along);
}

MeshCollider::MeshCollider(const Mesh& mesh, MeshForm form) : Collider(Vector3(0)), m_Form(form) {
    SetMesh(mesh);
}

MeshCollider& MeshCollider::SetMesh(const Mesh& mesh) {
    // The data is replaced, not edited, so copies that share the old data keep it.
    m_Triangles = std::make_shared<physics::Triangles>(mesh);
    Reshape();
    return *this;
}

Geometry MeshCollider::Describe(Vector3 scale) const {
    if (m_Form == MeshForm::Convex) return Geometry::Hull(m_Triangles, scale);
    const Ref<Body> body = AttachedBody();
    return body && !body->IsKinematic() ? Geometry::Hull(m_Triangles, scale) : Geometry::Shell(m_Triangles, scale);
}

}
