#pragma once

#include "games/basketball/hoop_tower/hoop.h"

namespace recess::hoop_tower {

/// The hoop on top of the tower, which ends the level.
class BehaviourHoopFinal_Brenx : public TowerHoop {
public:
    /// The pole and the net, which vanish with `normalMode` in the celebration.
    Ref<Object> poteau;
    Ref<Object> let;
    /// Ignores the next ball.
    bool noGoal = false;
    /// Looks that the levels take in turn.
    std::vector<Ref<Object>> listMesh;
    Ref<ParticleSystem> successParticles;
    Ref<ParticleSystem> sparksLeftParticles;
    Ref<ParticleSystem> sparksRightParticles;
    Ref<ParticleSystem> ExploseParticule;
    Ref<ParticleSystem> confetisParticule;

    /// The celebration.
    void FinalAction();
    void LightSparks();

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Tremble() override;
};

}
