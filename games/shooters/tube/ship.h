#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "framework/flow/singleton.h"
#include "framework/motion/color_tint_fade.h"

namespace recess::tube {

class GameManager_Felmi;
class HUDmanager_Felmi;

/// The canon tier for a number of fire-power purchases: one more every two purchases from the third, up to 8.
int CanonTier(int purchases);

/// The player's ship: it hovers on the title, flies down the tube firing without pause, takes the shield and
/// triple-shot pickups and the fury, crashes into parts and flies away at the end line.
class BehaviourShip_Felmi : public Singleton<BehaviourShip_Felmi> {
public:
    static constexpr int kTiers = 9;

    float speed = 8;
    float defaultSpeed = 8;
    /// Turns a holder of the ship and the camera instead of the world (an unfinished way of steering).
    bool rotationVaiseau = false;
    /// The holder in that way of steering, set when the ship starts.
    Ref<Object> shipHolder;
    Ref<ParticleSystem> CanonFxSingleShoot;
    Ref<Object> CanonFXTripleShoot;
    std::vector<Ref<ParticleSystem>> fxTripleShoot;
    bool tripleShoot = false;
    bool gameOn = false;
    std::vector<Ref<Object>> allCanonObject;
    std::vector<Vector3> storedInitCanonPos;
    Ref<Object> FullCanon;
    int canonLevel = 0;
    bool shutDownCanon = false;
    bool ShieldActivate = false;
    Ref<ParticleSystem> deathParticles;
    Ref<ColorTintFade> tintFade;
    MaterialPtr shipMaterial;
    Color shipDefaultColor = kWhite;
    Ref<Object> shield;
    float pickupPowerupFreezeTime = 0.4f;
    Vector3 posStart{0};
    Ref<Object> cameraRig;
    std::vector<Ref<Object>> trails;
    TweenId IDMovementStationnement = kNoTween;
    Ref<Object> UpgradeTextGO;
    Ref<ParticleSystem> UpgradeParticles;
    Ref<ParticleSystem> SuccessParticles1;
    Ref<ParticleSystem> SuccessParticles2;
    bool isDead = false;
    Ref<Object> pivotGoAway;
    bool isFuryMode = false;
    float saveFireRate = 0;
    float m_multiFireRate = 1;
    float m_multiSpeed = 1;
    bool pausedMovement = true;

    void StartGame();
    float CurrentShipSpeed() const;
    void ManageShoot(bool start);
    void EditFireRate(float _value);
    float getFireRate() const;
    void UpgradeCanon();
    /// The barrels of the present tier.
    int BarrelCount() const;

    void PickUpShield(float timer);
    void EnableShield() { pausedMovement = false; }
    void CancelShield();
    void PickUpTripleShoot(float timer);
    void EnableTripleShoot();
    void DisableTripleShoot();
    void SwitchBackToSingleShoot();
    void SetFuryMode(float multiFireRate, float multiSpeed);
    void ActivateFrenzyMode();
    void StopFuryMode();

    void Die();
    void GameOver();
    void CancelMovement();
    void FlyingAway();
    void flyAwayPart2();
    void Restart();
    void PauseShipMovement() { pausedMovement = true; }
    void ResumeShipMovement() { pausedMovement = false; }

    void StoreInitPosCanon();
    void AnimAllCanon();
    void StopAnimCanon();
    /// Rocks every barrel back and forth without end, in time with the fire.
    void AnimCanon();
    /// Rocks the barrels one after another, in time with the fire, until the barrels are stopped.
    Sequence AnimCanonAltern();
    /// Turns the triple shot on for `timer` seconds after a pause, or without end for -1; or off again at once.
    void SwitchWeapon(float timer);
    void CancelPowerUpWeapon();
    void Shoot();
    void PlayUpgradeAnimation();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Object> Barrel(int i) const;
    Ref<ParticleSystem> BarrelEmitter(int i) const;
    void SetEmission(float rate);
    void Hover();
    void EndTripleShoot();
    /// The end of the pause of a switch to the triple shot: the ship flies on, firing three ways.
    void PickupTripleShoot();
    /// Shows the triple-shot emitters or hides them, as `tripleShoot` says, and fires.
    void ApplyWeapon();
    float FirePeriod() const;
    void EndFury();

    bool m_Fading = false;
};

/// Keeps the camera at its distance behind the ship along the tube.
class BehaviourCamera_Felmi : public Component {
public:
    Ref<Object> ship;
    float distanceZToShip = 0;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
};

/// Turns the bullets of one emitter into hits on parts and blocks.
class BehaviourCanon_Felmi : public Component {
    void OnParticleHit(Object& other, std::span<const ParticleHit> hits) override;
};

/// A pickup in the tube, taken by flying through it.
class BehaviourPowerUp : public Component {
public:
    float timerPowerUp = 2;
    float timerDestructionPickUp = 1;
    Ref<ParticleSystem> pickUpParticles;
    std::vector<Ref<Object>> listToDisable;
    bool gonnaExplose = false;

    virtual void ActivatePower_Up(Object& other);

private:
    void OnTriggerEnter(Collider& other) override;
    /// Anything solid that the pickup runs into takes it away, unless it is already being taken.
    void OnContactEnter(const Contact&) override;
};

class BehaviourShield_Felmi : public BehaviourPowerUp {
public:
    bool activated = false;
    void ActivatePower_Up(Object& other) override;
};

class BehaviourTripleShoot_Felmi : public BehaviourPowerUp {
public:
    bool activated = false;
    void ActivatePower_Up(Object& other) override;
};

}
