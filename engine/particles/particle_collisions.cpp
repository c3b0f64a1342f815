/*
 * Carries each particle's step into world space if needed, tests the path against colliders and
 * then the end point against the plane, and converts the result back. Bullet hits pile up per
 * struck object in m_Targets, so ReportHits has to come after the last Collide of the frame.
 */
#include "engine/particles/particle_collisions.h"

#include "engine/physics/physics.h"

namespace recess {
namespace {

/// Keeps a bounced particle outside the collider, which its next cast would otherwise skip.
constexpr float kClearance = 0.005f;

}

ParticleCollider::ParticleCollider(const ParticleSystem& system)
    : m_Emitter(system.Owner()), m_Settings(system.Collisions), m_Local(system.Space == ParticleSpace::Local) {}

void ParticleCollider::Collide(Particle& particle, Vector3 from) {
    if (m_Settings.With == kNoLayers && !m_Settings.Plane) return;
    if (m_Local) {
        from = m_Emitter.PointToWorld(from);
        particle.Position = m_Emitter.PointToWorld(particle.Position);
        particle.Velocity = m_Emitter.DirectionToWorld(particle.Velocity);
    }
    // The plane comes second and has the last word: a particle pushed out of a collider to below
    // the plane is still lifted onto it.
    if (m_Settings.With != kNoLayers) MeetColliders(particle, from);
    if (m_Settings.Plane) MeetPlane(particle);
    if (m_Local) {
        particle.Position = m_Emitter.PointToLocal(particle.Position);
        particle.Velocity = m_Emitter.DirectionToLocal(particle.Velocity);
    }
}

void ParticleCollider::ReportHits() const {
    for (const auto& [struck, hits] : m_Targets) {
        if (struck) Send(m_Emitter, "particle hit", &Component::OnParticleHit, *struck, std::span(hits));
    }
}

void ParticleCollider::MeetColliders(Particle& particle, Vector3 from) {
    const Ray path{from, Unit(particle.Position - from)};
    const float length = Distance(from, particle.Position);
    const auto hit = m_Settings.Radius > 0
                         ? Physics::CastSphere(path, m_Settings.Radius, length, m_Settings.With, Triggers::Ignore)
                         : Physics::CastRay(path, length, m_Settings.With, Triggers::Ignore);
    if (!hit) return;
    if (m_Settings.Bullets) {
        Note(hit->Target->Owner(), {hit->Point, hit->Normal, particle.Velocity});
        // ParticleSystem::Simulate erases particles whose age has reached their lifetime, so this
        // ends the bullet within the same step.
        particle.Age = particle.Lifetime;
    } else {
        Bounce(particle, path.PointAt(hit->Distance) + hit->Normal * kClearance, hit->Normal);
    }
}

void ParticleCollider::MeetPlane(Particle& particle) const {
    const Vector3 normal = m_Settings.Plane->Up();
    // Measured from the particle's underside. With a radius of 0.1 and a centre 0.04 above the
    // plane, height is -0.06, and the bounce lifts the centre to 0.1.
    const float height = Dot(particle.Position - m_Settings.Plane->Position(), normal) - m_Settings.Radius;
    if (height < 0) Bounce(particle, particle.Position - normal * height, normal);
}

void ParticleCollider::Bounce(Particle& particle, Vector3 point, Vector3 normal) const {
    particle.Position = point;
    // A particle already leaving the surface keeps its velocity; reflecting it would send it back
    // in.
    if (Dot(particle.Velocity, normal) >= 0) return;
    // The loss applies along the surface too: with Bounce 0.4, (3, -5, 0) off a level floor
    // becomes (1.2, 2, 0).
    particle.Velocity = glm::reflect(particle.Velocity, normal) * m_Settings.Bounce;
    particle.Spin *= m_Settings.Bounce;
}

void ParticleCollider::Note(Object& struck, const ParticleHit& hit) {
    const auto known = std::ranges::find(m_Targets, Ref(struck), &Target::Struck);
    if (known == m_Targets.end()) {
        m_Targets.push_back({struck, {hit}});
    } else {
        known->Hits.push_back(hit);
    }
}

}
