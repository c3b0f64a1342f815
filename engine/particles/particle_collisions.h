#pragma once

#include <vector>

#include "engine/particles/particle_system.h"

namespace recess {

/// Collides the particles of one system through one step, and gathers what its bullets strike.
class ParticleCollider {
public:
    explicit ParticleCollider(const ParticleSystem& system);

    /// Bounces or ends a particle that met something on its way from `from`.
    void Collide(Particle& particle, Vector3 from);
    /// Sends the hits to the system's object: one call per object struck, in the order of their first hits.
    void ReportHits() const;

private:
    struct Target {
        Ref<Object> Struck;
        std::vector<ParticleHit> Hits;
    };

    void MeetColliders(Particle& particle, Vector3 from);
    void MeetPlane(Particle& particle) const;
    void Bounce(Particle& particle, Vector3 point, Vector3 normal) const;
    void Note(Object& struck, const ParticleHit& hit);

    Object& m_Emitter;
    const ParticleCollisions& m_Settings;
    bool m_Local;
    std::vector<Target> m_Targets;
};

}
