#pragma once

#include <optional>

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"

namespace recess::slicing_timing {

class BehaviourChest_Lurvi;

/// One place on the lock where a tap counts, around its forward axis.
class Behaviour_TapZoneEnemy_Lurvi : public Component {
public:
    /// In degrees from the zone's forward axis.
    float perfectTolerance = 0;
    float normalTolerence = 0;
    Ref<ParticleSystem> touchEffect;
    Ref<Object> enemy;
    bool clickable = true;

    void PlayEffect();
};

/// The lock of a chest: its tap zones, and how it answers a hit.
class BehaviourEnemy_Lurvi : public Component {
public:
    Ref<BehaviourChest_Lurvi> scriptChest;
    std::vector<Ref<Behaviour_TapZoneEnemy_Lurvi>> listTapZone;
    bool switchRotationPlayer = false;
    bool movingEnemy = false;
    float currentSpeedRot = 70;
    bool changeRotationWhenTouch = false;
    bool hideOnTap = false;
    Ref<Object> nextMarker;

    /// What a tap with the pointer along `playerUp` removes from the counter; 0 for a miss.
    int CheckTap(Vector3 playerUp);
    void DecideNextAngle();
    void UpdateState();
    bool checkIfAllClear() const;

    int SpinDirection() const { return sensRotationEnemy; }
    float NextAngle() const { return nextAngle; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    int sensRotationEnemy = 1;
    bool allClear = false;
    float nextAngle = 0;
};

/// A locked chest: a pointer turns round it, and hits on the lock's zones count it down to its opening.
class BehaviourChest_Lurvi : public Component {
public:
    bool StartChest = false;
    /// Its forward axis is what a tap is judged by.
    Ref<Object> player;
    std::vector<Ref<BehaviourEnemy_Lurvi>> listEnemy;
    int sensRotation = 1;
    Ref<Text3D> counterText;
    Vector2 minMaxToDo{3, 5};
    Vector2 StepAmplitude{60, 120};
    std::vector<Ref<Object>> listToHide;
    bool isFirst = false;
    /// Opens with the padlock vanishing in its effect, rather than flung off.
    bool explosion = false;
    float timeEndChest = 2;
    Ref<Object> TopChest;
    Ref<Body> cadenasRigd;
    Ref<ParticleSystem> explosionCadenas, openingHaloParticles, openingCoinsParticles;
    int normalTap = 1;
    int perfectTap = 2;

    bool CheckTap();
    void FallChest();
    void SpawnChest();
    /// Resets the counter to `resetValue`, or lowers it by `amountToRemove` when that is -1. True at zero.
    bool SetCounter(int amountToRemove, int resetValue);

    Ref<BehaviourEnemy_Lurvi> CurrentLock() const { return currentEnemy; }
    int Remaining() const { return currentCountToDo; }
    int StartingCount() const { return startingCounterValue; }
    bool Opened() const { return m_Opened; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Shake();
    void ChestSuccess();
    void SetPosChest();

    Ref<BehaviourEnemy_Lurvi> currentEnemy;
    int currentCountToDo = 0;
    int startingCounterValue = 0;
    float hauteurSpawn = 10;
    Vector3 posInitialeLocal{0};
    TweenId shakeTween = -1;
    /// Where the row built it, where a waiting chest lands.
    std::optional<Vector3> builtPosition;
    bool m_Opened = false;
};

}
