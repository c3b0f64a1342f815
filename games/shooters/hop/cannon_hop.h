/*
 * Declares the ball, the cannons, the breakable boxes and the two managers of the cannon climb.
 * The player and the managers publish themselves through a static Instance as they are created,
 * and the others reach them that way from their first frame on. The scene fills in the public
 * references beforehand, and most are used without a check.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/gradient.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace recess::hop {

class Abrix_Cannon;

/// The paint ball, fired from cannon to cannon by a tap.
class Abrix_Player : public Component {
public:
    static inline Ref<Abrix_Player> Instance;

    Ref<Body> playerRigidbody;
    Ref<Object> playerModel;
    Ref<Object> gameCamera;
    float cameraTranslationDuration = 0.5f;
    // Applied to the whole physics world on the player's first frame, not just to the ball.
    Vector3 physicsGravity{0, -20, 0};
    // An impulse, so the launch speed is this divided by the body's mass.
    float shootingPower = 16;
    Ref<Object> finalPaintSplash;
    Ref<ParticleSystem> splashParticles;
    // Kept during flight, since a tap in the air still reports to the cannon last touched. It must
    // be set before the first tap.
    Ref<Abrix_Cannon> currentCannon;
    // Hangs under the cannon's pivot, so the aim turns and slides with the barrel.
    Ref<Object> target;
    Vector3 startingCameraOffset{0};

    void Shoot();
    void TouchCannon(Abrix_Cannon& newCannon);
    void TouchFinalTarget(Vector3 point);

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
};

/// A cannon that catches the ball, then swings, slides or fires by itself.
class Abrix_Cannon : public Component {
public:
    // Must equal the cannon's index in spawnedCannons, because the successor is looked up as
    // cannonId + 1.
    int cannonId = 0;
    Ref<Object> target;
    Ref<Object> pivot;
    Ref<Object> viseur;
    Ref<MeshRenderer> modele;
    bool autoShoot = false;
    // Tilts the cannon and then fires; ignored when autoShoot is set.
    bool isTransition = false;
    bool isRotating = false;
    bool isTranslating = false;
    float rotationAmplitude = 40;
    float rotationDuration = 1.2f;
    Ease rotationEase = Ease::InOutSine;
    float translationDistance = 2;
    float translationDuration = 1.2f;
    Ease translationEase = Ease::InOutSine;
    Ref<ParticleSystem> shootParticles;
    Ref<ParticleSystem> paintParticles;
    // Empty until the ball enters, and it stays empty for the last cannon.
    Ref<Abrix_Cannon> nextCannon;
    bool playerEntered = false;

    void OnPlayerEnter();
    void OnPlayerShot();
    void LaunchMovement();
    void AutoShoot();
    void BeginRotation();
    void BeginTranslation();

private:
    void OnFirstFrame() override;
};

class Abrix_CannonManager : public Component {
public:
    static inline Ref<Abrix_CannonManager> Instance;

    // In the order of the climb.
    std::vector<Ref<Abrix_Cannon>> spawnedCannons;
    Color autoCannonColor = kWhite;

private:
    void OnCreated() override { Instance = this; }
};

/// A box that the ball primes; primed boxes explode together.
class Abrix_Breakable : public Component {
public:
    bool Primed = false;
    // Set when the box touches the ground within the grace time after the start.
    bool GroundCube = false;
    Ref<MeshRenderer> ModelGO;
    Ref<ParticleSystem> ExplosionParticles;
    // Kept so that a running colour fade can be cancelled before a new one starts.
    TweenId tweenId = kNoTween;

    void Prime();
    void Explode();
    void SetColor(Color c);

private:
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
};

class Abrix_BreakableManager : public Component {
public:
    static inline Ref<Abrix_BreakableManager> Instance;

    // Boxes in this list get their random colour on the first frame.
    std::vector<Ref<Abrix_Breakable>> BeakablesInLevel;
    std::vector<Ref<Abrix_Breakable>> PrimedBreakables;
    Gradient BreakableColors;
    Vector2 RandomBreakableColorRange{1, 1};
    // Counted from the box primed last.
    float PrimeDelay = 0.5f;

    void AddPrimed(Abrix_Breakable& breakable);
    void ExplodePrimedBreakables();
    void FindBreakablesInScene();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
};

}
