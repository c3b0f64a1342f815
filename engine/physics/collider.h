#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/axis.h"
#include "engine/math/bounds.h"
#include "engine/physics/body.h"
#include "engine/physics/surface.h"

namespace recess {

struct Mesh;

namespace physics {
struct Geometry;
class Shape;
class Triangles;
}

/// A solid or a trigger volume. It belongs to the nearest `Body` on or above its object, or else stands still.
/// It has the tag and layer of its own object, follows that object's scale, and is switched with `SetEnabled`.
class Collider : public Component {
public:
    Surface Material;

    bool IsTrigger() const { return m_Trigger; }
    Collider& SetTrigger(bool trigger = true);
    /// In the object's local space.
    Vector3 Center() const { return m_Center; }
    Collider& SetCenter(Vector3 center);

    /// Empty for a static collider.
    Ref<Body> AttachedBody() const;
    Bounds WorldBounds() const;

protected:
    explicit Collider(Vector3 center) : m_Center(center) {}

    /// To be called when a measure has changed.
    void Reshape();

private:
    friend class physics::Shape;

    /// The collider's form at a world scale.
    virtual physics::Geometry Describe(Vector3 scale) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnReparented() override;

    Vector3 m_Center;
    bool m_Trigger = false;
    NotCopied<std::vector<Ref<Collider>>> m_Ignored;
    NotCopied<physics::Shape*> m_Shape;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3(1), Vector3 center = Vector3(0)) : Collider(center), m_Size(size) {}

    Vector3 Size() const { return m_Size; }
    BoxCollider& SetSize(Vector3 size);

private:
    physics::Geometry Describe(Vector3 scale) const override;

    Vector3 m_Size;
};

/// Under an uneven scale it follows the largest axis.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = Vector3(0)) : Collider(center), m_Radius(radius) {}

    float Radius() const { return m_Radius; }
    SphereCollider& SetRadius(float radius);

private:
    physics::Geometry Describe(Vector3 scale) const override;

    float m_Radius;
};

/// The height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vector3 center = Vector3(0), Axis along = Axis::Y)
        : Collider(center), m_Radius(radius), m_Height(height), m_Along(along) {}

    float Radius() const { return m_Radius; }
    float Height() const { return m_Height; }
    CapsuleCollider& SetSize(float radius, float height);

private:
    physics::Geometry Describe(Vector3 scale) const override;

    float m_Radius;
    float m_Height;
    Axis m_Along;
};

enum class MeshForm {
    /// The solid hull of the vertices.
    Convex,
    /// The triangles themselves, hollow and two-sided. On a dynamic body the hull stands in for them.
    Concave
};

/// Takes the mesh as it is at the time; give it again after editing it. Copies share the prepared data.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(const Mesh& mesh, MeshForm form = MeshForm::Convex);

    MeshCollider& SetMesh(const Mesh& mesh);

private:
    physics::Geometry Describe(Vector3 scale) const override;

    MeshForm m_Form;
    std::shared_ptr<physics::Triangles> m_Triangles;
};

struct ContactPoint {
    Vector3 Position;
    /// Points toward the receiver.
    Vector3 Normal;
};

/// A touch between two solid colliders, as one side sees it. It is valid only during the step that receives it.
struct Contact {
    Collider& OwnCollider;
    Collider& OtherCollider;
    /// Empty when the other collider is static.
    Ref<Body> OtherBody;
    /// The object of the other body, or of the other collider when that is static.
    Object& Other;
    /// The deepest point first. Never empty: the end of a contact repeats its last points.
    std::span<const ContactPoint> Points;
    /// The other side's velocity less the receiver's, before the bounce.
    Vector3 RelativeVelocity;
};

}
