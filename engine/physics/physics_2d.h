#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/physics.h"

// The 2D world lies in the x-y plane and never meets the 3D one. It follows the same rules, except that its
// bodies never sleep, and that only dynamic ones are swept.
namespace recess {

namespace physics {
class Figure;
class Slider;
struct Outline;
}

/// A rigid body that moves its object in x and y and turns it about z. Every field may change at any time.
class Body2D : public Component {
public:
    float Mass = 1;
    float Drag = 0;
    float AngularDrag = 0.05f;
    float GravityScale = 1;
    bool FrozenRotation = false;
    /// A body that is not simulated stands still, and its colliders are out of the world.
    bool Simulated = true;
    /// Draws the body between its last two steps, so that it glides.
    bool Smooth = true;

    bool IsKinematic() const { return m_Kinematic; }
    Body2D& SetKinematic(bool kinematic);
    Vector2 Velocity() const { return m_Velocity; }
    Body2D& SetVelocity(Vector2 velocity);
    /// In degrees a second, counter-clockwise.
    float AngularVelocity() const { return m_AngularVelocity; }
    Body2D& SetAngularVelocity(float velocity);

    /// Forces of all modes add up and act at the next physics step.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);

private:
    friend class physics::Slider;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

    bool m_Kinematic = false;
    Vector2 m_Velocity{0};
    float m_AngularVelocity = 0;
    physics::Pushes m_Forces;
    NotCopied<physics::Slider*> m_Slider;
};

/// Belongs to the nearest `Body2D` on or above its object, or else stands still. Its outline, given in local space,
/// is cast onto the x-y plane, and may be changed every frame.
class Collider2D : public Component {
public:
    Surface Material;

    bool IsTrigger() const { return m_Trigger; }
    Collider2D& SetTrigger(bool trigger = true);
    /// Empty for a static collider.
    Ref<Body2D> AttachedBody() const;

protected:
    Collider2D() = default;

    /// To be called when the outline has changed.
    void Reshape();

private:
    friend class physics::Figure;

    virtual physics::Outline Describe() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override { Reshape(); }
    void OnReparented() override { Reshape(); }

    bool m_Trigger = false;
    NotCopied<physics::Figure*> m_Figure;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f, Vector2 center = Vector2(0)) : m_Radius(radius), m_Center(center) {}

    float Radius() const { return m_Radius; }
    CircleCollider2D& SetRadius(float radius);

private:
    physics::Outline Describe() const override;

    float m_Radius;
    Vector2 m_Center;
};

/// The convex hull of up to eight points; more than that is an engine fault.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vector2> points) { SetPoints(std::move(points)); }

    PolygonCollider2D& SetPoints(std::vector<Vector2> points);

private:
    physics::Outline Describe() const override;

    std::vector<Vector2> m_Points;
};

class BoxCollider2D : public PolygonCollider2D {
public:
    explicit BoxCollider2D(Vector2 size = Vector2(1), Vector2 center = Vector2(0));

    BoxCollider2D& SetSize(Vector2 size, Vector2 center = Vector2(0));
};

/// An open chain of two-sided segments, such as a cable or a hillside.
class EdgeCollider2D : public Collider2D {
public:
    explicit EdgeCollider2D(std::vector<Vector2> points = {}) : m_Points(std::move(points)) {}

    const std::vector<Vector2>& Points() const { return m_Points; }
    EdgeCollider2D& SetPoints(std::vector<Vector2> points);

private:
    physics::Outline Describe() const override;

    std::vector<Vector2> m_Points;
};

/// A touch between two solid colliders, as one side sees it. It is valid only during the step that receives it.
struct Contact2D {
    Collider2D& OwnCollider;
    Collider2D& OtherCollider;
    /// Empty when the other collider is static.
    Ref<Body2D> OtherBody;
    /// The object of the other body, or of the other collider when that is static.
    Object& Other;
    Vector2 Point;
    /// Points toward the receiver.
    Vector2 Normal;
};

struct RayHit2D {
    Ref<Collider2D> Target;
    Vector2 Point;
    Vector2 Normal;
    float Distance = 0;
};

}

namespace recess::Physics2D {

Vector2 Gravity();
void SetGravity(Vector2 gravity);

/// Skips a collider that it starts in, and finds nothing along a zero direction.
std::optional<RayHit2D> CastRay(Vector2 origin, Vector2 direction, float maxDistance = kInfinity,
                                LayerMask layers = kAllLayers, Triggers triggers = Triggers::Hit);
/// The first hit on each collider on the way, the nearest first.
std::vector<RayHit2D> CastRayAll(Vector2 origin, Vector2 direction, float maxDistance = kInfinity,
                                 LayerMask layers = kAllLayers, Triggers triggers = Triggers::Hit);

}
