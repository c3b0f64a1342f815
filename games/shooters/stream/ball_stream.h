#pragma once

#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/singleton.h"
#include "framework/ui/hud.h"

namespace recess::stream {

class HUDManager_Dremo;

/// Keeps the score of the stream of balls.
class GameManager_Dremo : public Singleton<GameManager_Dremo> {
public:
    int score = 0;
    Ref<HUDManager_Dremo> HUDm;

    void EditScore(int points);
    void levelUp() {}

private:
    void OnFirstFrame() override;
};

/// Fires a ball at a fixed aim point every interval while a finger is down, from a stock of five.
class ControlManager_Dremo;

class ManageShoot_Dremo : public Component {
public:
    Ref<Object> Ball;
    float timeBetweenShoot = 0.3f;
    float puissanceShoot = 14;
    Ref<Object> directionShoot;
    int countBallStart = 5;
    int ballSuccess = 0;
    int currentCountBall = 0;
    float lastShootTime = 0;
    Vector3 directionShootVector{0};
    Ref<HUDManager_Dremo> HUDm;
    Ref<GameManager_Dremo> GM;
    /// Set by the scene: the managers' class-wide instances do not outlive a reload.
    Ref<ControlManager_Dremo> Control;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Counts the fingers on the screen.
class ControlManager_Dremo : public Singleton<ControlManager_Dremo>, public PointerHandler {
public:
    bool fingerDown = false;
    int numberFingerOnScreen = 0;

private:
    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
};

class HUDGamePlay_Dremo : public HUDElement {
public:
    Ref<Label> scoreText;
    Ref<Label> countBall;
    /// The scene's registry, set by the scene. The class-wide one is gone once the scene has been reloaded, and the
    /// retry reloads it.
    Ref<HUDManager> Registry;

    void SetScore(int score) { scoreText->Text = std::to_string(score); }
    void SetCountBall(int count) { countBall->Text = std::to_string(count); }

protected:
    void OnCreated() override;
};

class HUDManager_Dremo : public HUDManager {
public:
    void SetScore(int score);
    void SetBallCount(int ballCount);

private:
    Ref<HUDGamePlay_Dremo> GamePlay() const;
};

/// A target that sweeps between x -3 and 3, turns, or both, and scores for each ball that hits it.
class BehaviourTarget_Dremo : public Component {
public:
    enum class typeMovement { NONE, RightLeft, Rotation, Both };

    typeMovement type = typeMovement::NONE;
    float timeforHalfWay = 1.5f;
    Vector3 posStart{0};
    Ref<GameManager_Dremo> GM;

    void UpdatePos(float t);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    void SweepTo(float x, float seconds);
};

class BehaviourBall_Dremo : public Component {
public:
    Ref<ParticleSystem> exploseBall;
    Ref<Object> mesh;
    bool destroy = false;

    void Touch();

private:
    void OnFrame() override;
};

class BehaviourObstacle_Dremo : public Component {
public:
    float speedRot = 20;

private:
    void OnFrame() override;
};

/// Removes whatever touches it.
class OutOfBounds_Dremo : public Component {
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
};

}
