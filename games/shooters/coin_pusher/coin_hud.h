#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/physics/physics.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"

namespace recess::coin_pusher {

/// The level's title, the tutorial finger on the title screen and the title of the level-complete screen.
class HudManager_Kastu : public Component {
public:
    static inline Ref<HudManager_Kastu> Instance;

    Ref<Label> textScoreFinalScreen;
    Ref<Object> fingerTuto;
    Ref<UIRect> animatedBackground;
    Ref<UIRect> animatedLogo;
    Ref<Label> LevelTitle;
    Ref<Slider> progressSlider;
    float distanceMax = 0;
    Ref<Object> endLevel;
    Ref<Text3D> TextCurrentLevel;
    Ref<Label> TextNextLevel;
    Ref<Label> finalScoreText;
    double finalScore = 0;
    Ref<Label> levelSuccessTitle;
    Ref<Label> levelSuccessFinalScore;
    TweenId idTween = kNoTween;

    void DisplayTuto();
    void StopTuto();
    void SetFinalLevelComplete();
    void SetScore(double score);
    void Down();
    void EditLevel(int currentLevel, int nextLevel);
    void SetFinalScore(double fs);
    void UpdateActualScoreDisplayerText(double scoreAdd);
    void SetEndLevel();
    /// Shows on the progress bar how far the rider of the track has come toward the end set by `SetEndLevel`.
    void UpdateProgressSliderLevel();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;

    void TapFinger();
    void SwingFinger();
};

/// What the two touch zones of the machine share.
class IdleZone : public Component, public PointerHandler {
public:
    Ref<Label> DEBUG_DragValue;
    float AngleOffset = 0;
    bool TWO_STEP_JOYSTICK = false;
    float TwoStepRatio = 0.5f;
    Ref<UIRect> UI_Joystick;
    Ref<UIRect> UI_JoystickHead;
    float FingerTrackerZDistance = 10;
    Vector2 joystickBeginPosition{0};
    Vector2 beginDragPosition{0};
    Vector2 currentDrag{0};
    bool dragging = false;
    float currentDragRatio = 0;
    Vector2 MaxPixelAmplitude{300, 300};
    Ray myRay{};
    std::optional<RayHit> hit;
    Vector3 lastWorldPosition{0};
    Vector3 worldPosition{0};

protected:
    void OnRelease(const PointerEvent& event) override;
};

/// Drops a paid coin where the tap's ray meets the machine, or in the ceiling mode a free one where it meets the
/// ceiling.
class ControlManagerIdle : public IdleZone {
public:
    bool littleArea = false;
    bool notTypingEverywhere = false;
    Ref<CanvasGroup> tapAreaCanvas;
    LayerMask maskToRaycast = kAllLayers;

private:
    void OnPress(const PointerEvent& event) override;
};

/// Drops a paid coin at a random point of the drop zone at each press, and hands vertical drags to the mover.
class ControlManagerIdleRandom : public IdleZone {
private:
    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    Vector3 WorldPoint(Vector2 screen) const;
};

}
