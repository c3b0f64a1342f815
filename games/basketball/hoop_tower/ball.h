#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"
#include "games/basketball/hoop_tower/skins/ball_look.h"

namespace recess {
class MeshRenderer;
class ParticleSystem;
}

namespace recess::hoop_tower {

/// The ball: idles in hand, wears the shop's look or the fire look, and reports what it touches in flight.
/// Its object carries a body and a sphere collider, and is tagged "BasketBall".
class BehaviourBall_Brenx : public Component, public SkinnedBall {
public:
    /// The ball that a collider belongs to, if it is in the air and not being carried.
    static Ref<BehaviourBall_Brenx> InFlight(const Collider& collider);

    /// On a child, which takes the look's scale.
    Ref<MeshRenderer> m_MeshRenderer;
    // The holders of the look's model, particle effect and trail.
    Ref<Object> OverrideModelParent;
    Ref<Object> parentParticules;
    Ref<Object> parentTrail;
    MaterialPtr FireMat;
    /// As small as the basketball mesh.
    MeshPtr FireMash;
    Ref<ParticleSystem> smokeParticles;
    Ref<ParticleSystem> darkSmokeParticles;
    Ref<ParticleSystem> fireParticles;
    Ref<Object> FireFX;
    /// The template of the effect on a backboard.
    Ref<ParticleSystem> bouncessBack;

    /// Where it rests, local to the camera.
    Vector3 posZeroLocal{0};
    bool ballThrow = false;
    bool wasGoal = false;
    /// It scored or was counted as a miss, so hoops ignore it.
    bool outofGame = false;
    /// It has touched no rim.
    bool perfectHoop = true;
    bool isOnComboMax = false;

    void ApplyCustomization() override;
    void SetComboBall(int comboLevel);
    /// Goes back to rest and idles; `wasThrow` also forgets the last throw.
    void RestPos(bool wasThrow);
    void StartInactif();
    void StopInatctif();
    /// A thrown ball has reached the ground.
    void BallOutOfBounds();
    /// Shows or hides the look's particle effect.
    void ActivateTrail(bool display);
    void DestroyBall();

private:
    void OnFirstFrame() override { ApplyCustomization(); }
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    void Spin();
    void Collect(Object& star);

    /// The idle animation is not running.
    bool inactif = true;
    Quaternion rotSave = kNoRotation;
    TweenId m_Bob = kNoTween;
    TweenId m_Spin = kNoTween;
};

/// A wall that ends a stray ball.
class OutOfBounds_Brenx : public Component {
    void OnContactEnter(const Contact& contact) override;
};

}
