#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/singleton.h"

// An earlier layout of the hoop tower: hoops in a line that recedes from the player, and a camera that moves from
// hoop to hoop. It talks to the game through the roles below, and the tower's game takes them if it carries it.
namespace recess::basketball {

/// What the course asks of the game that throws the ball.
class CourseGame {
public:
    static inline Ref<CourseGame> Instance;

    /// Throwing waits this long while the camera moves.
    virtual void Moving(float timer) = 0;
    virtual void RotateBallForward(Vector3 forward) = 0;
    virtual void ClearCombo() = 0;
    virtual void SetBackgroundColor(Color color) = 0;
    virtual void UpdateProgress(int hoopsPassed) = 0;
    virtual void PlayFinalCelebration() = 0;

protected:
    ~CourseGame() = default;
};

/// A hoop of the course, dressed for the level.
class CourseHoop {
public:
    virtual void SetBackWard(int level) = 0;

protected:
    ~CourseHoop() = default;
};

/// Lays the hoops out in a line and moves the camera from one to the next after each dunk.
class LevelManager_Brenx : public LevelManager {
public:
    /// Several dunks at one hoop, which hops about between them.
    bool StayPlace = false;
    Vector2 RangeMoveHoopX{-1, 1};
    Vector2 RangeMoveHoopY{0, 1};
    int nbHoop = 4;
    int nbHoopSamePlace = 3;
    Ref<Object> hoop;
    Ref<Object> FinalHoop;
    float startHFinalHoop = 2;
    float xVariationCamera = 3;
    float distancePlayer_Hoop = 8;
    float distanceBetweenHoop = 10;
    float distanceWithFinalHoop = 10;
    std::vector<float> palierX;
    float timerBetweenHoop = 1;
    float delayBetweenHoop = 0;
    Ref<Object> Ground;
    Ref<Object> EndGround;
    float yGround = -4;
    Vector2 rangeAngleRotationPlayer{-30, 30};

    const Ref<Object>& Course() const { return parentLevel; }
    const std::vector<Ref<Object>>& Hoops() const { return hoops; }
    const Ref<Object>& PlacedFinalHoop() const { return finalHoop; }
    int CountHoop() const { return countHoop; }
    bool LastHoop() const { return lastHoop; }
    int Seed() const { return seedSave; }
    /// Where the camera is on its way to.
    Vector3 CameraTarget() const { return cameraTarget; }
    float CourseAngle() const { return amountAngle; }

    void CreateLevel(int count, bool restart);
    /// Called at each dunk.
    void ProgessPlayer();
    /// Turns the course by `sens` steps of 0.2 degrees about the present hoop, within its range.
    void RotatePlayer(int sens);
    void RotateMap(float t);
    void manageRandomPosition();
    /// Builds the course again, from the same seed when `reset`.
    void ResetLevel(bool reset);
    void DIsplayHUD();
    void PlayFinalAnim();
    void OnFireHoops(bool onFire);

protected:
    void OnCreated() override;

private:
    void Advance();
    Object& PlaceHoop(Object& model, Vector3 at);
    Vector3 TurnCentre() const;

    Ref<Object> parentLevel;
    Ref<Object> finalHoop;
    std::vector<Ref<Object>> hoops;
    std::vector<float> cameraX;
    std::vector<Vector3> hoopPositions;
    int countHoop = 0;
    int dunksHere = 0;
    bool lastHoop = false;
    bool stays = false;
    int seedSave = 0;
    Vector3 cameraStart{0};
    Vector3 cameraTarget{0};
    float amountAngle = 0;
    float previousT = 0;
    TweenId tweenId = kNoTween;
};

/// A swipe that only turns the aim, once it may shoot: a drag that ends upward points the ball along it.
class ControlManager_Brenx : public Singleton<ControlManager_Brenx>, public PointerHandler {
public:
    /// Nothing here sets it.
    bool canShoot = false;
    bool CompleteStopShoot = false;
    Vector2 MaxPixelAmplitude{0, 600};

    float DragRatio() const { return ratioDrag; }

    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    void OnFrame() override;
    bool Aiming() const { return canShoot && !CompleteStopShoot; }

    Vector2 startDrag{0};
    float ratioDrag = 0;
    float lastPressTime = 0;
    float cameraYaw = 0;
};

}
