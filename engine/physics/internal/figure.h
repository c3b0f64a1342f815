#pragma once

#include "engine/physics/internal/slider.h"

namespace recess::physics {

struct Outline {
    enum class Kind { Circle, Polygon, Chain };

    Kind Type = Kind::Chain;
    /// A circle's one point is its centre.
    std::vector<Vector2> Points;
    float Radius = 0;

    /// Equal but for rounding.
    bool Resembles(const Outline& other) const;
};

/// A live 2D collider as the simulation knows it.
class Figure {
public:
    /// While the collider has no body, it is fixed to `ground`.
    Figure(b2Body& ground, Collider2D& collider) : m_Ground(ground), m_Collider(collider) {}
    Figure(const Figure&) = delete;
    ~Figure() { LeaveBody(); }

    static Figure& Of(b2Fixture& fixture) { return *reinterpret_cast<Figure*>(fixture.GetUserData().pointer); }

    Collider2D& Source() const { return m_Collider; }
    /// Null for a static figure.
    Slider* Carrier() const { return m_Carrier; }
    bool IsSimulated() const { return !m_Carrier || m_Carrier->Source().Simulated; }

    void MarkStale() { m_Stale = true; }
    void LeaveBody();
    /// Reads the collider again, if it has changed.
    void Refresh();

    bool IsWithin(const Figure& other, float gap) const;
    /// Whether the two met on their way through the last step.
    bool HasCrossed(const Figure& other) const;
    /// `direction` has unit length.
    std::optional<RayHit2D> Pierce(Vector2 origin, Vector2 direction, float length) const;

private:
    b2Body& Host() const { return m_Carrier ? m_Carrier->Rigid() : m_Ground; }
    b2Vec2 LastMove() const { return ToBox2D(m_Carrier ? m_Carrier->LastMove() : Vector2(0)); }
    /// The collider's outline in the space of `host`.
    Outline Trace(const b2Body& host) const;
    void BuildFixtures();
    void AddFixture(const b2Shape& form);

    b2Body& m_Ground;
    Collider2D& m_Collider;
    Slider* m_Carrier = nullptr;
    bool m_Stale = true;
    Outline m_Outline;
    std::vector<b2Fixture*> m_Fixtures;
};

}
