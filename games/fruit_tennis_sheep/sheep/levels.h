#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "framework/flow/level_manager.h"

namespace recess::sheep {

class GameManager_Hinto;
class HUDManager_Hinto;

/// A field, the tutorial field or the final enclosure, with the area where its sheep are placed.
class BehaviourLevel_Hinto : public Component {
public:
    bool endEnclos = false;
    Ref<Object> spawnAera;
    Vector2 limitX{0}, limitZ{0};
    Ref<GameManager_Hinto> gm;
    Ref<SpriteRenderer> EndLine;
    Ref<Text3D> textCount;
    Vector3 posCenter{0};

    /// Measures the spawn area.
    void Init();
    Vector3 GetPosSpawn() const;
    void SetColorEndLine(Color color);
    void DisplayCountSheeps(bool display);
    void SetCount(int count);

private:
    void OnFirstFrame() override;
};

/// Builds a level: a seeded chain of fields along z with their decor, or the tutorial field at level 1; slides the
/// camera from field to field, and shows the enclosure after a win.
class LevelManager_Hinto : public LevelManager {
public:
    Ref<BehaviourLevel_Hinto> LevelTuto;
    Ref<BehaviourLevel_Hinto> LevelEnclos;
    float decalXForFinal = 100;
    std::vector<Ref<BehaviourLevel_Hinto>> listlevel;
    std::vector<Ref<BehaviourLevel_Hinto>> listCurrentLevel;
    int countSousLevel = 3;
    float distanceBetweenSousLevel = 50;
    float timeBetweenSousLevel = 2;
    Ref<HUDManager_Hinto> HUDM;
    Ref<GameManager_Hinto> gm;
    Ref<Camera> mainCam;
    Vector3 PositionStart{0};
    Color colorSousLevelEnd = kWhite;
    Color colorFinalLine = kWhite;
    std::vector<Ref<Object>> listDeco;
    std::vector<Ref<Object>> listCurrentDeco;
    Ref<Object> decoFinal;
    int chooseALevel = -1;
    int seed = 0;
    int levelGet = 0, decoGet = 0;
    int currentSousLevel = 0;

    void InitLevel();
    Ref<BehaviourLevel_Hinto> GetCurrentLevel() const;
    Ref<BehaviourLevel_Hinto> GetNextLevel() const;
    bool canProgress() const;
    void ProgressInLevel();
    void Restart(bool newLevel);
    void FinalEnclo();

private:
    void OnCreated() override;
    void Arrived();

    TweenId cameraTween = kNoTween;
};

/// The pen behind a field's end line: a sheep that walks in has arrived.
class BehaviourEnclos_Hinto : public Component {
public:
    Vector2 RangeX{0}, RangeZ{0};

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A hole or a snare: a sheep that steps in is lost.
class BehaviourTrap_Hinto : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// A pond: a sheep that walks in drowns with a splash.
class Water_Hinto : public Component {
private:
    void OnContactEnter(const Contact& contact) override;
};

/// A pusher that nothing drives.
class BehaviourGuardian_Hinto : public Component {
public:
    float speed = 1;
    Ref<Body> rigd;

    void Move(Vector3 direction, float dragRatio);

private:
    void OnFirstFrame() override { rigd = Owner().Find<Body>(); }
};

}
