/*
 * Declares the parts of the volley game and the references that join them. The drag zone aims and
 * fires through the game manager, balls report their return to it, and the last return unlocks the
 * drag and advances the towers. Blocks report hits to their tower and the end line reports blocks
 * to the level manager. References such as scriptParent and a ball's gm are filled in by the code
 * that makes the copy.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/singleton.h"

namespace recess::lanes {

class ControllerManager_Wendo;
class LevelManager_Wendo;

/// Aims the shooter, fires the volley and counts its balls back.
class GameManager_Wendo : public Singleton<GameManager_Wendo> {
public:
    Ref<Object> Shooter;
    Ref<Object> templateBall;
    Ref<LineRenderer> visualisationLine;
    float puissanceShoot = 1.8f;
    int countBallMax = 1;
    // Balls fired in this volley less those that have come back.
    int currentBall = 0;
    float timerBetweenBalls = 0.5f;
    bool shoot = false;
    Ref<ControllerManager_Wendo> controlManager;
    Ref<LevelManager_Wendo> lvlManager;
    // In spite of the name, these are the layers the aim ray can hit: all at first, then all but
    // the end line's.
    LayerMask layerMaskVisualisationIgnore = kAllLayers;
    // True while the aim line shows, so it is switched on once per aim.
    bool setActiveVisualisation = false;
    float lastShoot = -1;
    Ref<Body> tmpBallRigd;

    void TurnShooter(Vector3 target);
    void Visualisation();
    void Shoot();
    void BallEndLine();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// The drag zone: drag back to aim, let go to fire.
class ControllerManager_Wendo : public Singleton<ControllerManager_Wendo>, public PointerHandler {
public:
    Ref<GameManager_Wendo> gm;
    Vector3 beginDragPosition{0};
    // False from the release until the last ball is back. The scene sets it for the first volley.
    bool canShootAndAim = false;
    Vector3 target{0};

private:
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
};

/// The field of towers, which moves a row closer after each volley.
class LevelManager_Wendo : public LevelManager {
public:
    Ref<Object> shooter;
    Ref<Object> towerTemplate;
    Vector2 spaceBetweenTower{2, 2};
    // Columns on each side of the middle one: 2 gives 2 * 2 + 1 = 5.
    int towerCountLane = 2;
    int startSpawnColonnTower = 3;
    float speedTowerBuild = 1;
    Ref<Object> parent;
    // Kept so that CreateLevel can stop an advance under way.
    TweenId idTween = kNoTween;
    bool endLevelBool = false;

    void CreateLevel();
    void PlaceTower(Vector2 posIndex);
    void ProgessInLevel();
    void NextLevel() {}
    void EndLevel();
    void RestartValue() { endLevelBool = false; }

protected:
    void OnFirstFrame() override;

private:
    void PlaceRow();
};

// A stack of two alternating blocks that rises out of the ground and sinks one floor for each
// block hit.
class BehaviourTower_Wendo : public Component {
public:
    Ref<Object> blockNo1;
    Ref<Object> blockNo2;
    Vector2 nbEtage{2, 4};
    int currentNbEtage = 0;
    // Floors sunk so far, and so the index of the next one to sink.
    int currentIndexEtage = 0;
    float speedBuild = 1;
    float speedDestruction = 0.1f;
    std::vector<Ref<Object>> etages;
    float YStart = 0;
    // Total depth to sink below YStart, summed over the hits.
    float YToGo = 0;
    TweenId idTween = kNoTween;

    void TouchTower();
    void DestroyTower();

private:
    void OnFirstFrame() override;
    float HeightOf(int floor) const;

    float m_Height1 = 0, m_Height2 = 0;
};

// Passes its first contact on to the tower, then stops colliding.
class BehaviourBlockTower_Wendo : public Component {
public:
    Ref<BehaviourTower_Wendo> scriptParent;

private:
    void OnContactEnter(const Contact& contact) override;
    bool m_Touched = false;
};

/// A ball of the volley, at a constant speed.
class BehaviourBall_Wendo : public Component {
public:
    // Set at the first crossing of the end line; the next crossing ends the ball.
    bool inGame = false;
    Ref<GameManager_Wendo> gm;
    float yPos = 0;
    Ref<Body> rigd;

private:
    static constexpr float kSpeed = 15;

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

// Restarts the field when a block arrives; balls deal with the line themselves.
class BehaviourEndLine_Wendo : public Component {
public:
    Ref<LevelManager_Wendo> lvlManager;

private:
    void OnTriggerEnter(Collider& other) override;
};

}
