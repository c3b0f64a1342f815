#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/singleton.h"

namespace recess {

class UIController;

}

// The earlier flow of the fruit game: three objects wait in a row, a swipe throws the front one into the blender and
// the row moves up, while the level's clock runs out.
namespace recess::blender {

class ControllerManager_V2_Grusk;
class HUDManager_Grusk;
class LvlManager_Grusk;

class GameManager_Grusk : public Singleton<GameManager_Grusk> {
public:
    bool WithForce = false;
    Ref<Body> currentThrow;
    std::vector<Ref<Object>> nextObj;
    float distanceObj = 2;
    Ref<Object> template_Fruit;
    Ref<Object> template_Top;
    Ref<Object> spawnFruit;
    float hauteurShoot = 12;
    float forceShootBase = 22;
    float forceWithRatio = 5;
    float directionZShoot = 5;
    Ref<ControllerManager_V2_Grusk> controlM;
    Ref<UIController> UIControl;
    Ref<HUDManager_Grusk> HudM;
    Ref<LvlManager_Grusk> lvlM;
    bool chronoPlay = false;
    float maxTimer = 20;
    float currentTimer = 0;
    Vector3 p0{0}, p1{0}, p2{0}, p3{0};
    bool lastFruitToPut = false;
    bool SpawnCouvercle = false;
    bool endMixer = false;
    Vector3 direction{0};
    bool firstShoot = true;
    /// Fills the row when the manager starts, so that a first swipe has something to throw.
    bool FillOnStart = false;
    /// Raised at each throw.
    Event<> OnThrown;

    void CreateFruitStart();
    void InitBezier();
    /// Positive for a swipe up, negative for a swipe down; 0 is ignored.
    void ThrowFruit(float directionY);
    void StartGame();
    void ShootPrivate(Vector3 impulse, Vector3 torque);
    void PassNextObj();
    void VisualisationMovement(const Ref<Object>& front, float progress, float progressMax);
    void RestartValue();
    void Restart_Success();
    void Restart_Fail();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Object& Queue(Object& templateObject, int place);
};

/// Turns a swipe up or down on its surface into a throw, while the input lets drags through.
class FruitSwipeZone : public Component, public PointerHandler {
public:
    /// The shortest swipe, in screen pixels.
    float MinimumSwipe = 80;

    void OnDragEnd(const PointerEvent& event) override;
};

}
