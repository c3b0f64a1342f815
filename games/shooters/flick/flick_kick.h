#pragma once

#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/singleton.h"
#include "framework/ui/hud.h"

namespace recess::flick {

class ControlManager_Cobel;
class HUDManager_Cobel;

/// Keeps the score of the goals.
class GameManager_Cobel : public Singleton<GameManager_Cobel> {
public:
    int score = 0;
    Ref<HUDManager_Cobel> HUDm;
    Ref<LineRenderer> lineRender;
    Ref<Object> ballTrans;

    void SetScore(int scoreToAdd);
    void DrawVisualisation(Vector3 direction);
    void DisplayVisualisation(bool display);

private:
    void OnFirstFrame() override;
};

/// The ball: kicked up and forward by the drag's length, back on its spot after a goal or a few bounces.
class ManageShooter_Cobel : public Component {
public:
    float maxForce = 45;
    float minForce = 20;
    int rebondLimit = 3;
    int currentRebond = 0;
    Vector2 minMaxRot{0};
    float hauteurShoot = 100;
    float directionZMin = 15;
    float directionZMax = 45;
    Vector3 startingPos{0};
    Vector3 direction{0};
    float directionZ = 0;
    float currentForce = 0;
    Ref<ControlManager_Cobel> manager;
    Ref<GameManager_Cobel> game;

    void ShootBall(float magnitude);
    void Restart();
    void CheckRebond();
    void RotateBall(float angle);

private:
    void OnFirstFrame() override;
};

/// Measures the drag, and kicks at its end.
class ControlManager_Cobel : public Singleton<ControlManager_Cobel>, public PointerHandler {
public:
    Ref<ManageShooter_Cobel> manageShoot;
    Ref<HUDManager_Cobel> HUDm;
    bool canShoot = false;
    float AngleOffset = 0;
    Vector2 MaxPixelAmplitude{0, 600};
    Vector2 beginDragPosition{0};
    Vector2 currentDrag{0};
    float currentDragRatio = 0;

    Vector2 currentDragP() const { return currentDrag; }
    float currentDragRatioP() const { return currentDragRatio; }

private:
    void OnFrame() override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
};

class HUDGamePlay_Cobel : public HUDElement {
public:
    Ref<Label> scoreText;
    Ref<Label> powerText;
    /// The scene's registry, set by the scene, for a reloaded scene in which the class-wide one is gone.
    Ref<HUDManager> Registry;

    void SetScore(int score) { scoreText->Text = std::to_string(score); }
    void SetPower(int power) { powerText->Text = std::to_string(power); }

protected:
    void OnCreated() override;
};

class HUDManager_Cobel : public HUDManager {
public:
    void SetScore(int score);
    void SetPower(float power);

private:
    Ref<HUDGamePlay_Cobel> GamePlay() const;
};

/// A surface off which the ball bounces back to its spot.
class OutOfBounds_Cobel : public Component {
public:
    bool rebondOn = true;

private:
    void OnContactEnter(const Contact& contact) override;
};

/// The goal's mouth.
class BehaviourTarget_Cobel : public Component {
public:
    Ref<ParticleSystem> effectGoal;
    Ref<GameManager_Cobel> game;

private:
    void OnTriggerEnter(Collider& other) override;
};

}
