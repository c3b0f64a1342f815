#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "framework/input/touch_zone.h"
#include "games/slicing_timing/common/obstacle_slicer.h"

namespace recess::slicing_timing {

/// Cuts whatever cuttable lies in its box when the saw enters it, and throws the halves up, forward and apart. What
/// it cut keeps its collider, which tells the saw when it is through.
class MeshSlicer : public ObstacleSlicer {
public:
    static inline Ref<MeshSlicer> Instance;

private:
    void OnCreated() override { Instance = this; }
    float Blast() const override;
    Vector3 BlastCentre(const Object& obstacle, bool upper) const override;
};

/// A cuttable or killing obstacle, whose effect starts at the saw and stays a second after the cut.
class ObstacleBehavior : public CuttableObstacle {
public:
    void EnabledCutParticles() override;
    void DisabledCutParticles() override;
};

/// A spinning saw that runs forward by itself and glides sideways toward the finger; it cuts what is tagged
/// "Enemy" and dies on what is tagged "GameOver".
class PlayerSawController : public Component {
public:
    static inline Ref<PlayerSawController> Instance;

    float speedSaw = 5;
    float currentSpeed = 0;
    float slideSpeed = 10;
    bool onMovement = false;
    bool isSliding = false;
    float rotationSpeed = 30;
    float currentRotation = 0;
    bool isCutting = false;
    bool isDead = false;
    Vector3 targetPosition{0};
    Ref<Object> sawModel;
    Ref<Body> body;
    /// Its first child holds a second system, switched with it.
    Ref<ParticleSystem> sparkParticles;
    Ref<Object> dieParticles;
    Ref<ParticleSystem> furyParticles;
    /// On the first child, taken at the start; its float "BlendOrientation" leans the saw into a slide.
    Ref<Animator> animBody;
    /// The banner that fury slides across the screen, and its text.
    Ref<CanvasGroup> canvasFury;
    Ref<Label> furyText;
    int currentCombo = 0;
    int perfectNeededForFury = 10;
    bool isFury = false;
    float cooldownFury = 5;
    float timerFury = 0;
    float maxPosX = 4;
    Vector3 mouseCurrentWorld{0};
    /// Raised at death.
    Event<> Died;

    void StartSlide(bool slide);
    void SetDirection(Vector2) {}
    void SetOnMovement(bool moving) { onMovement = moving; }
    void SetPerfectEffect();
    /// A warning buzz, and when fury begins its banner: in, across and out.
    void FuryAnimation(bool begin);
    void ResetPerfectCombo() { currentCombo = 0; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Steer();
    void Sparks(bool on);
    void StopCutEffects();
    Vector3 FingerInWorld() const;

    /// The obstacles that it started cutting, which alone get the end of a cut.
    std::vector<Ref<ObstacleBehavior>> m_BeingCut;
};

/// Hands the finger's press and release to the saw, and swipes to a rope cutter where there is one.
class ControlManager_Zerpo : public SwipeZone {
public:
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
};

/// Spawns obstacles ahead of the saw: columns and single cuttable ones, and now and then a killer.
class SpawnerObstacles : public Component {
public:
    Ref<Object> spawner;
    float spawnerSize = 0;
    Ref<Object> obstaclesContainer;
    std::vector<Ref<Object>> templateAllObstacles;
    std::vector<Ref<Object>> templateAllIndesctructibles;
    float spawnEverySeconds = 1;

    void SpawnObstacle();

private:
    void OnFirstFrame() override;

    void Place(Object& original, Vector3 offset) const;
};

/// Follows the saw forward fully, a tenth of its slide and none of its height.
class CameraController_Kastu : public Component {
public:
    Ref<Object> target;
    Ref<Object> pivot;
    float speedCamera = 0;
    Vector3 initialOffSet{0};
    Vector3 defaultLocalPositionCamera{0};

    void ScreenshakeSoft();

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Object& CameraObject() const { return Owner().Child(0); }
};

}
