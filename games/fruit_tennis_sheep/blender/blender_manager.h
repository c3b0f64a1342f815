#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/text/text_3d.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/level_manager.h"

namespace recess {

class ParticleSystem;
class SpriteRenderer;
class UIController;

}

// The fruit blender: fruits and bombs are thrown up before a blender; a tap slices what is under the finger and its
// pieces fly into the blender; the level's quota of pieces brings the lid down and the smoothie is mixed.
namespace recess::blender {

class BehaviourMixer_Grusk;
class ControllerManager_V2_Grusk;
class FeedBackManager_Grusk;
class HUDManager_Grusk;
class LvlManager_Grusk;

/// The layer of what a tap can slice, and of a tapped bomb and some of the pieces.
Layer FruitThrowLayer();
Layer FruitLayer();

/// Throws the volleys, ordinary and in fury bursts, and reacts to what a tap reaches.
class GameManager_V2_Grusk : public Component {
public:
    static inline Ref<GameManager_V2_Grusk> Instance;

    Ref<Object> template_Fruit;
    Ref<Object> template_Top;
    std::vector<Ref<Object>> listPosSpawn;
    Vector2 timeBetweenSpawn{0.8f, 1.4f};
    float currentTImeBetweenSpawn = 0;
    float powerShoot = 10;
    float lastTime = 0;
    bool startGame = false;
    bool spawnFruit = true;
    Ref<LvlManager_Grusk> lvlM;
    Ref<UIController> UIControl;
    Ref<HUDManager_Grusk> HUDm;
    Ref<FeedBackManager_Grusk> feedBackM;
    Ref<ControllerManager_V2_Grusk> controlM;
    bool furyMode = false;
    float timeBetweenFury = 5;
    float timeFury = 5;
    float lastTimeFury = 0;
    float currentTimeFury = 0;
    float timeBetweenSpawnFury = 0.2f;
    float lastTimeSpawnFury = 0;
    Layer layerFruit;
    Ref<Body> currentRigd;
    Vector3 torqueCurrent{0};
    std::vector<Vector3> tmpListAvailable;
    std::vector<Ref<Object>> listThrowObject;
    Vector3 p0{0}, p1{0}, p2{0}, p3{0};
    /// Raised for each thrown object that a tap reaches; true for a bomb.
    Event<bool> OnSliced;

    void StartGame();
    void SpawnObj(Object& templateObject);
    Vector3 ChoosePosSpawn(int i);
    Vector3 ChooseDirectionShoot(float posX);
    void ShootFruit(const Ref<Body>& currentTouch);
    void InitBezier(Object& currentFruit);
    void SpawnTop();
    void StopGame();
    void RemoveFruit();
    void Restart_Success();
    void Restart_Fail();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void DestroyThrow();
};

/// The level: its quota of pieces, its blender, and the blender's victory zoom.
class LvlManager_Grusk : public LevelManager {
public:
    Ref<ControllerManager_V2_Grusk> controlM;
    Ref<UIController> UIc;
    Ref<GameManager_V2_Grusk> gm;
    Ref<HUDManager_Grusk> HudM;
    Ref<Object> posSpawnRecipe;
    Ref<Object> posEndRecipe;
    Ref<SpriteRenderer> halloVictory;
    Ref<Object> mixer_Template;
    Ref<Object> currentMixer;
    Ref<BehaviourMixer_Grusk> currentMixerScript;
    Vector2 FruitNeededPerLevel{5, 8};
    int currentFruitRecipe = 0;
    int currentFruitNeed = 0;

    /// Counts a piece; true when it met the quota and the lid was called.
    bool ProgressRecipe();
    void ZoomRecipe();
    void InitVariable();
    void CreateRecipe();
    void changeAlpha(float t);
    void NextRecipe() {}

private:
    void OnCreated() override;
};

/// The full-screen surface: the first tap starts the level, each later one slices what lies under the finger.
class ControllerManager_V2_Grusk : public Component, public PointerHandler {
public:
    static inline Ref<ControllerManager_V2_Grusk> Instance;

    bool canDrag = true;
    Ref<GameManager_V2_Grusk> gm;
    Ref<Camera> mainCam;
    bool needTouchObj = false;
    Ray ray{};
    bool canTouch = true;
    bool startGame = false;
    Vector3 direction{0};

    void OnPress(const PointerEvent& event) override;
    /// The nearest body at or above `object`.
    static Ref<Body> GetRigdParent(Object& object);

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void Slice(const PointerEvent& event);
};

/// Juice, the explosion, floating texts and the mark of a tap.
class FeedBackManager_Grusk : public Component {
public:
    static inline Ref<FeedBackManager_Grusk> Instance;

    Ref<Camera> mainCam;
    Ref<ParticleSystem> HitFruit;
    Ref<ParticleSystem> explosionBombe;
    Ref<Text3D> feedBack_Perfect;
    Ref<ParticleSystem> HitScreen;

    void PlayHitFruit(Vector3 posFruit, Color col);
    void PlayExplosionBomb();
    void Show3DFeedback(const std::string& txt, Vector3 position, float duration, float scale);
    void Show3DFeedbackColor(const std::string& txt, Vector3 position, float duration, Color c, float scale);
    void PlayHitScreen(Vector3 posHit, Color col);

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override { mainCam = Camera::Main(); }
    void ShowText(const std::string& txt, Vector3 position, float duration, Color c, float scale, int tilt);
};

}
