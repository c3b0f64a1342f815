#pragma once

#include "engine/core/component.h"

namespace recess {
class Body;
class Cloth;
class MeshRenderer;
class ParticleSystem;
class SphereCollider;
}

namespace recess::hoop_tower {

class BehaviourBall_Brenx;
class BehaviourStar_Brenx;

/// Lets a ball push the net on its object: one ball at a time, the last one registered.
class RegisterColliderCloth : public Component {
public:
    /// Found on the object when unset.
    Ref<Cloth> clothComp;

    void AddSphereColliderToCloth(SphereCollider& col);
};

/// What all the game's hoops share. Their object carries a kinematic body and the trigger that a dunk passes.
class NettedHoop : public Component {
public:
    Ref<RegisterColliderCloth> scriptCloth;

    void RegisterBallToNet(SphereCollider& ball);

protected:
    /// Brakes a ball so that it drops through the net.
    static void Catch(BehaviourBall_Brenx& ball);
    static void HideHalo(MeshRenderer& halo);
    static void FlashHalo(MeshRenderer& halo);
};

/// A hoop of the tower: it scores, and trembles when its backboard is hit.
class TowerHoop : public NettedHoop {
public:
    /// The visible assembly.
    Ref<Object> normalMode;
    /// Played by a dunk. Optional.
    Ref<ParticleSystem> particulEffect;
    /// Played when the tower lands.
    Ref<ParticleSystem> bounceParticle;
    Ref<Object> pivot;

    /// At most once a second.
    void shake();
    void ResetShake() { alreradyShake = false; }

protected:
    /// Shows the entry that `index` wraps round to, and answers it.
    static Ref<Object> ShowOnly(const std::vector<Ref<Object>>& variants, int index);
    /// Hangs the hoop from a new `pivot` at a world position.
    void InsertPivot(Vector3 position);
    /// Scores the ball's dunk with the game manager; `last` also ends the level.
    void Score(BehaviourBall_Brenx& ball, bool last);
    static void ReportDunk(const BehaviourBall_Brenx& ball);

private:
    virtual void Tremble() = 0;

    bool alreradyShake = false;
};

/// The hoop of one module, facing the player. It scores once, and falls off when its module is passed.
class BehaviourHoopV2_Brenx : public TowerHoop {
public:
    /// Its holder is a sibling of the hoop. Optional.
    Ref<BehaviourStar_Brenx> Star;
    /// In percent.
    float chanceToSpawnStar = 0;
    std::vector<Ref<Object>> starsCombo;
    /// The hoop is raised by one of these.
    std::vector<float> posYHoop;
    Ref<MeshRenderer> scoreHalo;
    // Levels take these in turn: the tower's middle sections and the backboards.
    std::vector<Ref<Object>> listMiddleMesh;
    std::vector<Ref<Object>> backWards;
    Ref<ParticleSystem> confettisParticles;
    Ref<ParticleSystem> explosionParticles;
    /// The debris of the module.
    Ref<ParticleSystem> particle;
    Ref<Object> burnMark;
    /// Scoring here ends the level.
    bool lastHoop = false;
    /// The backboards' bodies, which list themselves.
    std::vector<Ref<Body>> listRigidibody;

    /// Shows this level's middle section and answers its height.
    float GetHauteurHoop();
    void ChooseMiddleMesh();
    void SetBackWard(int lvl) { ShowOnly(backWards, lvl); }
    void SetStarCombo(int succesCount);
    /// Swings a hoop that has a pivot out of the way.
    void ScoreHoop();
    void Explode();
    void DestroyStair();
    /// Drops the middle section's pieces in one by one, then grows the hoop.
    void Spawn();
    /// Gives the hoop a pivot high above it.
    void ManageParent();

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    void Tremble() override;

    Ref<Object> currentMiddleMesh;
    bool alreadyGoal = false;
};

/// Sits on a backboard, tagged "BackHoop", that has a kinematic body of its own.
class BehaviourBackHoop_Brenx : public Component {
public:
    Ref<BehaviourHoopV2_Brenx> parentScript;
    /// The final hoop, for a backboard without a `parentScript`.
    Ref<TowerHoop> parentScriptF;

    void ShakeHoop();

private:
    void OnFirstFrame() override;
};

}
