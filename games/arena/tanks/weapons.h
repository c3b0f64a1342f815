#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace recess {
class Body;
class Collider;
class Image;
class Mask;
class Outline;
class ParticleSystem;
}

namespace recess::tanks {

class IOPlayer;
class Tank;

/// A machine gun: each of its bullets that strikes something is one hit of `GunPower`.
class Gun : public Component {
public:
    Ref<IOPlayer> GunOwner;
    int GunPower = 1;
    Ref<ParticleSystem> BulletParticleSystem;

    /// Adds to the multiplier of the bullets' rate.
    void RaiseFireRate(float step);

private:
    void OnCreated() override;
    void OnParticleHit(Object& other, std::span<const ParticleHit> hits) override;

    float baseRate = 0;
    float rateMultiplier = 1;
};

/// Flies straight for at most five seconds and kills the first other tank that it strikes, explodes a block,
/// breaks a prop or destroys another missile.
class Missile : public Component {
public:
    /// The participant whose missile last killed the human's tank in this scene.
    static inline Ref<IOPlayer> HumanKiller;

    Ref<Tank> MissileOwner;
    Ref<ParticleSystem> ExplodeParticles;
    Ref<Collider> MissileCollider;
    float MissileSpeed = 40;

    bool Fired() const { return fired; }

    void Fire(Tank& owner, Vector3 direction);
    void Disappear();
    /// It keeps flying while it shrinks.
    void SelfDestruct();

private:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void Strike(Object& other);

    Ref<Body> r;
    bool fired = false;
    Vector3 fireDirection{0};
};

/// The human's missile button: it fills up while the missile cools down and glows when it is ready.
class FireMissileButton : public Component {
public:
    Ref<Image> BackgroundImage;
    Ref<Image> CooldownFill;
    Ref<Image> MissileImage;
    Ref<Image> ButtonShadow;
    Ref<Mask> ButtonMask;
    Ref<Outline> ReadyOutline;
    Ref<Object> ReadyGO;
    Color ReadyColor{1, 0.92f, 0.016f, 1};
    Color CoolingColor{0.5f, 0.5f, 0.5f, 1};

    bool MissileReady() const { return missileReady; }

    void FireMissile();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void InitButton();
    void updateFillAmount(float t);
    void ReadyAnimation();
    void ErrorAnimation();
    void ShowCooling();

    Ref<Tank> playerTank;
    bool missileReady = false;
    TweenId errorid = kNoTween;
};

}
