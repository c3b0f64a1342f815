/*
 * Carries a 2D body between the game and Box2D. ReadPose takes in moves made by the game,
 * ApplyForces sets the type, mass and velocities before the world steps, and Publish writes the
 * outcome back. The remembered pose links them: a difference from the object's pose means that the
 * game has moved it.
 */
#include "engine/physics/internal/slider.h"

#include "engine/physics/internal/rules.h"

namespace recess::physics {
namespace {

constexpr float kLeastInertia = 1e-3f;

b2Body& MakeBody(b2World& world) {
    const b2BodyDef plain;
    return *world.CreateBody(&plain);
}

}

Slider::Slider(b2World& world, Body2D& body) : m_Body(body), m_Rigid(MakeBody(world)) {
    // Box2D then sweeps this body against other moving bodies too, and not only against static
    // ones.
    m_Rigid.SetBullet(true);
}

Slider::~Slider() {
    m_Rigid.GetWorld()->DestroyBody(&m_Rigid);
}

void Slider::ReadPose() {
    const Object& object = m_Body.Owner();
    // The remembered position starts at infinity, so the first call gets past this test and places
    // the body.
    if (Vector2(object.Position()) == m_Position && object.Rotation() == m_Rotation) return;
    m_Position = object.Position();
    m_Rotation = object.Rotation();
    m_Angle = std::atan2(object.Right().y, object.Right().x);
    m_LastMove = Vector2(0);
    m_Rigid.SetTransform(ToBox2D(m_Position), m_Angle);
}

/// The fixtures have no density, since Box2D's own weighing asserts on a speck far from the body's origin.
void Slider::Weigh(float mass) {
    float area = 0, spread = 0;
    b2Vec2 moment(0, 0);
    for (const b2Fixture* fixture = m_Rigid.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
        moment += part.mass * part.center;
        spread += part.I;
    }
    // Box2D counts the inertia about the body's origin.
    const b2Vec2 centre = Ratio(1, area) * moment;
    // Box2D subtracts the centre's share from the inertia and asserts that something is left. For
    // a centre 2 away the floor is 4 * 1.001 + 0.001 = 4.005 per unit of mass, just above the 4
    // that is subtracted.
    const float least = centre.LengthSquared() * (1 + kLeastInertia) + kLeastInertia;
    const b2MassData data{mass, centre, std::max(Ratio(spread, area), least) * mass};
    m_Rigid.SetMassData(&data);
}

void Slider::ApplyForces(Vector2 gravity, float step) {
    const bool dynamic = m_Body.Simulated && !m_Body.IsKinematic();
    m_Rigid.SetType(dynamic ? b2_dynamicBody : b2_staticBody);
    // Forces are taken even when the body is not dynamic, so they do not pile up and burst out
    // once it is.
    const Pushes forces = std::exchange(m_Body.m_Forces, {});
    m_LastMove = Vector2(0);
    if (!dynamic) return;

    const float mass = std::max(kLeastMass, m_Body.Mass);
    m_Rigid.SetFixedRotation(m_Body.FrozenRotation);
    // Changing the type or the fixed rotation makes Box2D work out the mass anew from the
    // fixtures, so the weighing has to follow both.
    Weigh(mass);
    const Vector2 push =
        Vector2(forces.Momentum(step) / mass + forces.Change(step)) + gravity * m_Body.GravityScale * step;
    m_Rigid.SetLinearVelocity(ToBox2D((m_Body.m_Velocity + push) * DragFactor(m_Body.Drag, step)));
    const float spin = m_Body.FrozenRotation ? 0 : Radians(m_Body.m_AngularVelocity);
    m_Rigid.SetAngularVelocity(spin * DragFactor(m_Body.AngularDrag, step));
}

void Slider::Publish() {
    if (m_Rigid.GetType() != b2_dynamicBody) return;
    m_Body.m_Velocity = ToGame(m_Rigid.GetLinearVelocity());
    m_Body.m_AngularVelocity = Degrees(m_Rigid.GetAngularVelocity());
    m_LastMove = ToGame(m_Rigid.GetPosition()) - m_Position;
    // Only the change of angle is applied, on top of the remembered rotation, which keeps any tilt
    // out of the plane.
    const float turn = m_Rigid.GetAngle() - std::exchange(m_Angle, m_Rigid.GetAngle());
    Object& object = m_Body.Owner();
    Guard(&m_Body, "physics step", [&] {
        object.SetRotation(AroundAxis(kForward, Degrees(turn)) * m_Rotation);
        object.SetPosition({ToGame(m_Rigid.GetPosition()), object.Position().z});
    });
    // The pose is read back from the object, so that rounding in the setters does not look like a
    // move by the game.
    m_Position = object.Position();
    m_Rotation = object.Rotation();
}

void Slider::Smooth(float ahead) {
    // Comes first because a move by the game clears m_LastMove, and a teleported body must not be
    // drawn partway along its old move.
    ReadPose();
    if (m_Body.Smooth && m_LastMove != Vector2(0)) {
        DrawShifted(m_Body.Owner(), Vector3(-m_LastMove * ahead, 0));
    } else {
        m_Body.Owner().SetDrawOffset(Vector3(0));
    }
}

}
