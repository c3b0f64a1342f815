#pragma once

#include <box2d/box2d.h>

#include "engine/physics/physics_2d.h"

namespace recess::physics {

inline b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 ToGame(b2Vec2 v) {
    return {v.x, v.y};
}

/// A live 2D body as the simulation knows it.
class Slider {
public:
    Slider(b2World& world, Body2D& body);
    Slider(const Slider&) = delete;
    ~Slider();

    /// Null for a body that is not live.
    static Slider* Of(const Body2D& body) { return *body.m_Slider; }

    Body2D& Source() const { return m_Body; }
    b2Body& Rigid() const { return m_Rigid; }
    /// How far the last step carried it.
    Vector2 LastMove() const { return m_LastMove; }

    /// Teleports the body, if the game has moved its object.
    void ReadPose();
    void ApplyForces(Vector2 gravity, float step);
    /// Hands the outcome of a step to the `Body2D` and its object.
    void Publish();
    void Smooth(float ahead);

private:
    void Weigh(float mass);

    Body2D& m_Body;
    b2Body& m_Rigid;
    /// The object's pose when it was last read or written, and the body's angle then.
    Vector2 m_Position{kInfinity};
    Quaternion m_Rotation = kNoRotation;
    float m_Angle = 0;
    Vector2 m_LastMove{0};
};

}
