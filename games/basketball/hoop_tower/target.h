#pragma once

#include "games/basketball/hoop_tower/hoop.h"
#include "services/startup/ab_config.h"

namespace recess::hoop_tower {

/// A hoop that scores every ball, and either sweeps from side to side or jumps elsewhere after each goal.
class BehaviourTarget_Brenx : public NettedHoop {
public:
    static inline Ref<BehaviourTarget_Brenx> Instance;

    /// Sweeps instead of jumping.
    bool move = false;
    float timeForHalfWay = 1;
    float distanceTravelX = 1.8f;
    float distanceTravelY = 1;
    /// Optional.
    Ref<ParticleSystem> particulEffect;
    /// The goals between two stars: from x up to, but not, y.
    Vector2 intervalBetweenStarSpawn{3, 6};
    /// A hidden star, of which a copy appears each time. Optional.
    Ref<BehaviourStar_Brenx> etoile;

    void UpdatePosX(float t);
    void SetNewPos();
    void ResetPos();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void SweepTo(float x, float seconds);
    int DrawStarInterval() const;
    void ShowStar();

    Vector3 posStart{0};
    int countGoal = 0;
    int nextScoreToSpawnStar = 0;
};

/// A stand of spectators.
class FinalTribune_Brenx : public Component {
public:
    static inline Ref<FinalTribune_Brenx> Instance;

    std::vector<Ref<Object>> spectators;
    /// The lowest and the highest jump.
    Vector2 spectatorScoreJumpAmplitude{0.4f, 0.9f};
    /// Of the way up.
    float spectatorScoreJumpTime = 0.25f;

    void MakeSpectatorsScoreJump();

private:
    void OnCreated() override;

    std::vector<float> spectatorInitPos;
};

/// The tower's defaults for remotely configured values: none yet, like its base.
class ABConfig_Brenx final : public ABConfig {};

}
