#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/singleton.h"
#include "framework/ui/hud.h"

namespace recess::fire {

class ControlManager_Sarvu;
class HUDManager_Sarvu;

enum class typeWindows { open, close, balconny };

/// Marks a window with its kind; fires never stand over an open one.
class BehaviourWindows_Sarvu : public Component {
public:
    typeWindows type = typeWindows::close;
};

/// Runs the fire fighting: buildings one after another, each to be cleared in time, with one retry a game.
class GameManager_Sarvu : public Singleton<GameManager_Sarvu> {
public:
    bool PartyInProgress = false;
    Ref<Object> canon;
    Ref<Object> water;
    Ref<Object> immeubleObj;
    Ref<Object> posFirstBuilding;
    Ref<Object> currentImmeuble;
    float distanceBetweenImmeuble = 5;
    float timeBetweenImmeuble = 2;
    float timeForALevel = 5;
    float puissanceShoot = 1000;
    Ref<Object> fireObj;
    int maxFire = 10;
    int fireAlive = 0;
    std::vector<Ref<Object>> listFire;
    float posZFire = 0;
    Vector2 randomPosXFire{0};
    Vector2 randomPosYFire{0};
    Ref<Camera> mainCamera;
    Vector3 posStartCamera{0};
    Ref<HUDManager_Sarvu> HUDm;
    Ref<ControlManager_Sarvu> ControleM;
    float timerRetry = 5;
    bool canRetry = true;
    std::vector<Ref<Collider>> hitCol;
    Vector3 newForward{0};
    float timeShoot = 0.02f;
    float previousShootTime = -1;
    Ref<Object> immeubleToDelete;
    /// How long a drop of water lasts, so that those that miss do not pile up.
    float waterLifetime = 3;

    void StartGame();
    void FireWater();
    void EndFire();
    void RotationCanonForward(Vector3 _forward);
    void SpawnFire();
    bool CheckIfCanSpawwn(Vector3 pos);
    void FireShutDown(Object& obj);
    void NextLevel();
    void TravelEnd();
    void CheckRetry();
    void GameOver();
    void RestartGame();
    void Continue() {}
    /// Takes up the level again after the retry offer was accepted.
    void ResumeAfterRetry();

private:
    void OnFirstFrame() override;
};

/// Fills a building's window slots, floor by floor, then has its fires placed.
class BuildingManager_Sarvu : public Component {
public:
    struct Windows {
        typeWindows type = typeWindows::close;
        Ref<Object> obj;
    };

    std::vector<Ref<Object>> windowsPos;
    int nbStairs = 1;
    std::vector<Windows> listPossibleWindows;
    int randomValue = 0;

    void CreateBuilding();

private:
    void OnFirstFrame() override;
};

/// One fire, which goes out after enough drops and slowly recovers without water.
class FireBehaviour_Sarvu : public Component {
public:
    float waterNeeded = 25;
    float currentCounterWater = 0;
    float lastTime = 0;
    bool isWate = false;

    void StopWait() { isWate = false; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;
};

/// Turns the cannon toward its aim point.
class BehaviourCanon_Sarvu : public Component {
public:
    Ref<Object> targetAim;
    Vector3 posStart{0};

    void ResetPos();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// The full-screen surface: a press starts the game, a press on the cannon sprays and drags aim it.
class ControlManager_Sarvu : public Singleton<ControlManager_Sarvu>, public PointerHandler {
public:
    Vector2 limitXpos{-60, 60};
    float LimitYHigh = 120;
    Ref<GameManager_Sarvu> gm;
    bool isShooting = false;
    Vector2 beginDragPosition{0};
    Vector2 currentDrag{0};
    bool canPlay = true;
    bool canDrag = false;
    bool startGame = false;

    void EndLevel();
    void SetCanPlay(bool value) { canPlay = value; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
};

class HUD_GamePlay_Sarvu : public HUDElement {
public:
    Ref<Image> fillImage;
    TweenId idTween = kNoTween;

    void StartTimerGamePlay(float timer);
    void StopTimerGamePlay();
    void UpdateTimer(float t);
};

class HUD_Retry_Sarvu : public HUDElement {
public:
    Ref<Image> imageFill;

    void StartTimerRetry(float _time);
    void StopTimerRetry();
    void UpdateTimer(float t);
    void Retry();
};

class HUD_GameOver_Sarvu : public HUDElement, public PointerHandler {
    void OnTap(const PointerEvent&) override;
};

class HUD_Menu_Sarvu : public HUDElement {};

/// The HUD registry, with the two countdowns.
class HUDManager_Sarvu : public HUDManager {
public:
    void StartTimerGamePlay(float _timer);
    void StopTimerGamePlay();
    void StartTimerRetry(float _timer);
    void StopTimerRetry();

private:
    void OnFirstFrame() override;

    template <class Element>
    Ref<Element> Registered(UI_Types key) const;
};

}
