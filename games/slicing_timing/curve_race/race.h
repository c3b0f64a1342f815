#pragma once

#include <map>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/slicing_timing/curve_race/balls.h"

// The flow of the curve race: the race itself, the touch that rolls the ball, the levels and the panels.
namespace recess::slicing_timing {

class HUDManager_Nurla;

/// Runs one race: the player's ball rolls while the finger is held, and the first ball at the end decides.
class GameManager_Nurla : public Component {
public:
    static inline Ref<GameManager_Nurla> instance;

    bool gameON = false;
    Ref<Object> _playerBall;
    /// The player's top speed, per frame; also how far ahead on the curve the ball faces.
    float progression = 0.2f;
    /// The player's speed now, per frame.
    float _currentPlayerProgress = 0;
    Ref<SplineMeasure> _mathCurvePlayer;
    Ref<LevelManager_Nurla> lvlManager;
    Ref<UIController> uiC;
    Ref<HUDManager_Nurla> hudM;
    bool _isGameOver = false;
    /// The computer balls of the level.
    std::vector<Ref<OpponentBall>> _opponentsBalls;
    float totalLength = 0;
    /// Distance between two paint marks.
    float intervalSpawn = 0.26f;
    float currentPosSpawn = 0;
    /// The player's distance along its curve.
    float _playerCurrentRatioTravel = 0;
    Vector3 tangante{0};
    Vector3 beginScale{1};
    TweenId idProgress = kNoTween, idScale = kNoTween;
    bool _hasWon = false;
    Ease typeMoveStart = Ease::OutQuad;
    float timeStart = 0.3f;
    Ease typeMoveEnd = Ease::OutQuad;
    float timeEnd = 0.3f;

    /// The ball that the player rolls.
    PlayerScript_Nurla& PlayerBall() const { return _playerBall->Get<PlayerScript_Nurla>(); }

    void StartGame();
    void StartMove();
    void EndMove();
    void ChangeProgress(float t) { _currentPlayerProgress = t; }
    void LooseGame();
    void WinGame();
    void OnOpponentDestroyed(const OpponentBall& ball);
    void EndLevel();

private:
    void OnCreated() override { instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void MovePlayer();
};

/// The full-screen surface: the first touch starts the race, every touch rolls the ball and every release slows it.
class Controller_Nurla : public Component, public PointerHandler {
public:
    Ref<GameManager_Nurla> gm;
    bool gameStart = false;

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    void OnFirstFrame() override { gm = GameManager_Nurla::instance; }
};

/// Picks the level to race from the shared level index.
class LevelManager_Nurla : public LevelManager {
public:
    /// Hidden until picked.
    std::vector<Ref<Level>> listLevel;
    Ref<Level> currentLevel;
    /// Plays `level` whatever is stored, for trying one out.
    bool setSpecificLevel = false;
    int level = 1;
    Ref<GameManager_Nurla> gm;
    Ref<HUDManager_Nurla> hudM;
    /// What a win bursts.
    std::vector<Ref<Obstacle_Nurla>> listObstaclesSpawn;

    void GenerateLevel();
    /// Takes away the next piece of the guide laid along the player's curve.
    void ProgressMap3D();
    void ExploseObstacles();

protected:
    void OnCreated() override;
};

class PanelMenu_Nurla : public UIPanel {
public:
    Ref<Label> levelText;
};

class PanelGamePlay_Nurla : public UIPanel {
public:
    /// Fills with the race's progress.
    Ref<Image> fieldImage;
    Ref<Image> ImageNextLevel;
    Color colorToSet = kWhite;
    Ref<Label> currentLevel, nextLevel;

    void SetLevel(int level);
    void fieldLevel(float amount);

private:
    void OnFirstFrame() override;
};

/// A result panel: after `timer` seconds, a press on it plays on.
class PanelResult_Nurla : public UIPanel, public PointerHandler {
public:
    float timer = 0.5f;
    bool canRetry = false;

    void Arm();
    void OnPress(const PointerEvent&) override { TryRetry(); }
    void TryRetry();

private:
    void SetRetry() { canRetry = true; }
};

class PanelGameOver_Nurla : public PanelResult_Nurla {
public:
    void InitGameOver() { Arm(); }
};

class PanelSuccess_Nurla : public PanelResult_Nurla {
public:
    void InitSuccess() { Arm(); }
};

class PanelRetry_Nurla : public UIPanel {};

/// Finds the race's panels by name, on the panel controller of its own object, and passes calls on to them.
class HUDManager_Nurla : public Component {
public:
    static inline Ref<HUDManager_Nurla> Instance;

    void InitLevel(int level);
    void FieldAmountLevel(float amount);
    void InitSuccess();
    void InitGameOver();

private:
    void OnCreated() override;
    void OnFirstFrame() override { Enlist(); }
    void Enlist();

    template <class Panel>
    Panel* Find(UIPanelName name) {
        Enlist();
        const auto found = listUI.find(name);
        return found == listUI.end() || !found->second ? nullptr : dynamic_cast<Panel*>(found->second.Get());
    }

    std::map<UIPanelName, Ref<UIPanel>> listUI;
    bool m_Enlisted = false;
};

}
