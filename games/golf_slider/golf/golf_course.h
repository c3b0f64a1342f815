#pragma once

#include <vector>

#include "engine/math/gradient.h"
#include "engine/tween/tween.h"
#include "framework/flow/level_manager.h"

namespace recess {

class Camera;
class Label;
class SpriteRenderer;

}

namespace recess::golf {

class GroundController;

/// The colours of one hole.
class LevelTheme_Eskal : public LevelTheme {
public:
    Color gradientBackground2 = kClear;
    Gradient ColorGroundByHeight;
    /// Not used by the golf game.
    Ref<Object> decor;
};

/// Picks the hole's theme from the stored level and has the course built with its colours. It must be created after
/// the ball, which it hands the flag to, and before the HUD starts.
class LevelManager_Eskal : public LevelManager {
public:
    std::vector<Ref<LevelTheme_Eskal>> AvailableEskalThemes;
    Ref<LevelTheme_Eskal> CurrentThemeEskal;
    Ref<LevelTheme_Eskal> debugTheme_Eskal;
    Ref<Camera> mainCamera;
    Ref<SpriteRenderer> gradientBackground;
    Ref<SpriteRenderer> gradientBackground2;
    Gradient colorGround;
    Ref<GroundController> groundControl;

    using LevelManager::ApplyTheme;
    void ApplyCurrentTheme() override { ApplyTheme(SaturatingAdd(CurrentLevelIndex, -1)); }
    void ApplyTheme(int i) override;
    void ApplyEskalTheme(const LevelTheme_Eskal& theme);
    void DEBUG_SaveToDEBUGTheme() override;
};

/// Lays the course: one first piece, a chain of middle pieces on the places below `spawnerTerrain`, one last piece,
/// and the flag at a random point near `spawnerFlag`. The pieces stand inactive in the scene and are switched on.
class GroundController : public Component {
public:
    /// Holds the hole's trigger, tagged "Finish", whose parent's first child is the stick.
    Ref<Object> flag;
    Ref<Object> spawnerFlag;
    float distanceMaxSpawn = 10;
    Ref<Object> spawnerTerrain;
    std::vector<Ref<Object>> firstGrounds;
    std::vector<Ref<Object>> middleGrounds;
    std::vector<Ref<Object>> lastGrounds;
    Gradient colorGround;

    /// Builds the course and paints it.
    void SetColorGroundByHeight(const Gradient& gradient);
    void InitGround();
    void SpawnAllGrounds();
    void SetupFinishFlag();
    void ChangeColorGround();
};

/// Eases after a pivot that the ball carries, and switches between a distant view and a view on the flag.
class CameraController : public Component {
public:
    Ref<Object> target;
    Ref<Object> pivotCam;
    bool useSpecificPosition = false;
    Vector3 specificPosition{0};
    /// What the camera looks at when it starts, from the ball.
    Vector3 offset{0};
    float speedCam = 5;
    Ref<Object> finishCam;
    Ref<Object> distantCam;
    bool isFinishCam = false;
    /// While set, the camera stays where it is.
    bool isRotating = false;

    void SetFinishCam(bool on);
    bool GetCameraFinish() const { return isFinishCam; }
    void ScreenShake();

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
};

/// The level titles and the final hit count.
class HudManager_Eskal : public Component {
public:
    static inline Ref<HudManager_Eskal> Instance;

    Ref<Label> textScore;
    Ref<Label> LevelTitle;
    Ref<Label> levelSuccessTitle;
    Ref<Object> levelSuccessFinalScore;
    Ref<Object> fingerTuto;
    TweenId idTween = kNoTween;

    void SetScore(double score);
    void SetFinalLevelComplete();
    void EditLevel(int level);
    void DisplayTuto();

private:
    void OnFirstFrame() override;
};

}
