#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"
#include "framework/curves/curve_manager.h"
#include "framework/flow/level_manager.h"
#include "games/shared/session/session_flow.h"

namespace recess {

class Camera;
class Image;
class Label;
class MeshRenderer;
class Slider;
class UIRect;

}

namespace recess::golf {

/// One slider run as a session: won at the finish, lost past the balance limit.
class GameManager_Mopek : public SessionManager<GameManager_Mopek> {
private:
    void SetFinalLevelComplete() override;
};

/// Lays one level's track: a start piece, middle pieces each drawn once, an end piece, and fences under it all.
class CurveManager_Mopek : public CurveManager {
public:
    static inline Ref<CurveManager_Mopek> Instance;

    Ref<Spline> AvailableStartCurve;
    Ref<Spline> AvailableEndCurve;
    Ref<Object> fence;
    Ref<Object> fencesParent;
    std::vector<int> curvesAlreadySpawn;

    void AddStartCurveToGenerated();
    /// Refused, with an error, once every middle template has been used.
    bool AddMiddleCurveToGenerated();
    void AddEndCurveToGenerated();
    void SpawnFenceUnderRail();
    void DestroyLastCurve();

private:
    /// Takes no seed: each run draws its own track.
    void OnCreated() override { Instance = this; }
};

/// Builds the level a moment after the scene starts: the theme, the track and its fences, and the progress bar.
class LevelPipeManager : public Component {
public:
    int nbPipePerLevel = 6;

private:
    void OnFirstFrame() override;
    void BuildLevel();
};

/// The slider's themes. It applies none when created: the level builder does, with the track.
class LevelManager_Mopek : public LevelManager {
public:
    std::vector<Ref<LevelTheme_Felmi>> AvailableMopekThemes;
    Ref<LevelTheme_Felmi> CurrentThemeMopek;
    Ref<LevelTheme_Felmi> debugTheme_Mopek;
    Ref<Camera> mainCamera;
    Ref<MeshRenderer> fenceRenderer;
    Ref<MeshRenderer> snowboardRenderer;
    Ref<Image> progressBar;

    using LevelManager::ApplyTheme;
    void ApplyCurrentTheme() override { ApplyTheme(SaturatingAdd(CurrentLevelIndex, -1)); }
    void ApplyTheme(int i) override;
    void ApplyMopekTheme(const LevelTheme_Felmi& theme);
    void DEBUG_SaveToDEBUGTheme() override;

private:
    void OnCreated() override;
};

/// The level titles, the progress bar, the level's points and the end screens.
class HudManager_Mopek : public Component {
public:
    static inline Ref<HudManager_Mopek> Instance;

    Ref<Label> LevelTitle;
    Ref<Label> TextCurrentLevel;
    Ref<Label> TextNextLevel;
    Ref<Label> finalScoreText;
    Ref<Label> levelSuccessTitle;
    Ref<Label> levelSuccessFinalScore;
    Ref<Label> textScoreFinalScreen;
    Ref<Slider> progressSlider;
    Ref<Object> fingerTuto;
    Ref<Object> animatedBackground;
    Ref<Object> animatedLogo;
    double finalScore = 0;
    Ref<Object> endLevel;
    float distanceMax = 0;
    TweenId idTween = kNoTween;

    void EditLevel(int currentLevel, int nextLevel);
    void DisplayTuto();
    void SetEndLevel();
    void UpdateActualScoreDisplayerText(double scoreAdd);
    void SetFinalScore(double fs);
    void SetFinalLevelComplete();
    void SetScore(double score);

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void ShowTotal();
};

/// Turns touches into the rider's slide, release and lean, and hands each drag segment to a rope cutter.
class ControlManager_Mopek : public Component, public PointerHandler {
public:
    Ref<Label> DEBUG_DragValue;
    float AngleOffset = 0;
    Ref<UIRect> UI_Joystick;
    Ref<UIRect> UI_JoystickHead;
    float FingerTrackerZDistance = 10;
    Vector2 MaxPixelAmplitude{10, 10};
    bool dragging = false;
    Vector2 beginDragPosition{0};
    Vector2 joystickBeginPosition{0};
    Vector2 currentDrag{0};
    Vector3 lastWorldPosition{0};
    Vector3 worldPosition{0};

private:
    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

    Vector3 WorldPoint(const PointerEvent& event) const;
    void ShowDrag() const;
};

}
