#pragma once

#include "engine/core/component.h"

namespace recess {
class PlanetScript;
class Projector;
}

namespace recess::driving {

/// Keeps a number of meteors falling on the planet. Those that land stay, and still count.
class MeteorManager : public Component {
public:
    static inline Ref<MeteorManager> Instance;

    Ref<Object> meteorTemplate;
    int nbMeteorToSpawn = 5;
    Ref<Object> planetLevel;
    int amountMeteorAlive = 0;

    void IncreaseMeteorFall() { nbMeteorToSpawn = SaturatingAdd(nbMeteorToSpawn, 2); }
    void DecreasedAmountMeteorAlive() { --amountMeteorAlive; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void SpawnMeteor();
};

/// A rock that falls on the planet, explodes on the car or a prop, and stays where it lands.
class MeteorBehavior : public Component {
public:
    int fallSpeed = 10;
    Vector3 rotationSpeed{0};
    Ref<PlanetScript> attractorPlanet;
    Ref<Object> explosionParticle;
    Ref<Object> fireTemplate;
    /// Marks where the meteor will land, on the planet's surface below it: the projector among its children.
    Ref<Projector> proj;

    void Init(Object& planet);
    /// Counts a landing close to the living car as perfect.
    void CheckPerfect();
    /// Acts once.
    void Die();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void AimMark();

    bool m_Dead = false;
};

/// Puts a few power-ups on the planet during a level.
class PowerUpManager : public Component {
public:
    static inline Ref<PowerUpManager> Instance;

    Ref<Object> powerUpTemplate;
    int nbPowerUpToSpawn = 2;
    Ref<Object> planetLevel;
    int amountPowerSpawned = 0;

    void SpawnPowerUp();

private:
    void OnFirstFrame() override;
    void ScheduleNext();
};

/// Boosts the car that drives through it and takes seconds off the clock.
class PowerUpBehavior : public Component {
public:
    float timeRemove = 5;
    Ref<Object> dieParticle;

    void Die();

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool m_Taken = false;
};

/// Keeps the camera turned toward the car, upright on the car's ground, after the car has moved.
class CameraFreeze : public Component {
public:
    Ref<Object> player;

private:
    void OnLateFrame() override;
};

}
