#pragma once

#include "games/basketball/hoop_tower/hoop.h"

namespace recess::hoop_tower {

/// The hoop of the bonus level: it celebrates, and scores nothing.
class BehaviourHoopBonus_Brenx : public NettedHoop {
public:
    Ref<ParticleSystem> confettisParticles;
    /// Optional.
    Ref<MeshRenderer> scoreHalo;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Sends columns of stars drifting past a single hoop. Its object is inactive on other levels.
class BonusLevel_Brenx : public Component {
public:
    float timeBetweenSpawn = 0.5f;
    Ref<BehaviourStar_Brenx> StarTemplate;
    /// Where the lowest star of a column appears.
    Ref<Object> posSpawn;
    Ref<BehaviourHoopBonus_Brenx> hoop;
    int countStar = 0;

    void InitBonus();
    void SpawnStar();
    void StarPickUp() { ++countStar; }

private:
    void OnFrame() override;

    bool startLevel = false;
    float lastSpawn = 0;
};

}
