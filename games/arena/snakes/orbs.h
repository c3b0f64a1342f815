#pragma once

#include "engine/core/component.h"

namespace recess {
class Collider;
class ParticleSystem;
}

namespace recess::snakes {

/// Food: a snake that eats it scores its value, times the snake's own multiplier.
class OrbBehavior : public Component {
public:
    static constexpr std::string_view kTag = "Gold";

    int orbValue = 1;
    /// Copied where the orb is eaten.
    Ref<ParticleSystem> dieParticles;

    void Init(int value) { orbValue = value; }
    int GetOrbValue() const { return orbValue; }
    /// Bursts and goes, telling the spawner.
    void Die();
};

/// The orb that a trigger belongs to, if it is one.
Ref<OrbBehavior> OrbOf(const Collider& trigger);

/// Keeps a number of orbs scattered over the planet, one in ten of them drawn from all its templates.
class OrbSpawner : public Component {
public:
    static inline Ref<OrbSpawner> Instance;

    /// The first is the ordinary orb.
    std::vector<Ref<OrbBehavior>> allOrbTemplates;
    int nbOrbToSpawn = 0;
    /// Its position is the planet's centre and its scale on x the planet's width.
    Ref<Object> planetLevel;
    /// The orbs that snakes leave when they die are not counted as they appear, but are as they are eaten.
    int amountOrbsAlive = 0;

    void DecreasedAmountOrbsAlive() { --amountOrbsAlive; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void PlaceOrb();
};

}
