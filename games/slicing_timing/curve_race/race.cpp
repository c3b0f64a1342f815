/*
 * Runs a race along curves from the title panel to a win or a loss. Presses and releases start
 * tweens that report to ChangeProgress, and once the game is on OnFrame adds
 * `_currentPlayerProgress` to the player's distance; opponents add their own fixed step unless
 * told to stop. Whoever's distance first reaches the curve's length decides the race, and the
 * result goes to the panels through the HUD router. The level manager must have picked its level
 * before the race manager's first frame, which reads the curves from it.
 */
#include "games/slicing_timing/curve_race/race.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/format.h"
#include "framework/curves/repeaters.h"

namespace recess::slicing_timing {
namespace {

/// The balls ride this far above their curves.
constexpr Vector3 kLift{0, 0.01f, 0};
/// How far ahead on its curve a computer ball faces.
constexpr float kOpponentFacing = 0.1f;
// Added to the ball's own z scale, not multiplied with it: a ball of scale 1 stretches to 1.2 on a
// press and wobbles up to 1.15 after the release.
constexpr float kSquash = 0.2f, kWobble = 0.15f;
constexpr float kSquashSeconds = 0.03f, kWobbleSeconds = 0.02f;

}

void GameManager_Nurla::OnFirstFrame() {
    lvlManager = dynamic_cast<LevelManager_Nurla*>(LevelManager::Instance.Get());
    hudM = HUDManager_Nurla::Instance;
    uiC = UIController::Instance;
    uiC->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    beginScale = _playerBall->LocalScale();
    const Level& level = *lvlManager->currentLevel;
    for (const Ref<OpponentBall>& ball : _opponentsBalls) ball->_curve = level._redCurve;

    _mathCurvePlayer = level.PlayerCurve()->Owner().Find<SplineMeasure>();
    // Distances are kept in the curve's own units, not as a share from 0 to 1, so reaching the
    // finish is a plain comparison with this length.
    totalLength = _mathCurvePlayer->Length();
    _playerBall->SetPosition(_mathCurvePlayer->PositionAt(0) + kLift);
    // Faces a point slightly further along the curve, since the ball's own place would give it no
    // direction.
    _playerBall->LookAt(_mathCurvePlayer->PositionAt(_playerCurrentRatioTravel + progression));
    PlayerBall().ReadyToStart();
    for (const Ref<OpponentBall>& ball : _opponentsBalls) {
        ball->mathCurve = ball->_curve->Owner().Find<SplineMeasure>();
        ball->totalLength = ball->mathCurve->Length();
        ball->Owner().SetPosition(ball->mathCurve->PositionAt(0) + kLift);
        ball->Owner().LookAt(ball->mathCurve->PositionAt(ball->_currentRatioTravel + kOpponentFacing));
        ball->ReadyToStart();
    }
}

void GameManager_Nurla::OnFrame() {
    if (!_isGameOver) {
        if (!_hasWon) {
            for (const Ref<OpponentBall>& ball : _opponentsBalls) {
                if (!ball) continue;
                const SplineMeasure& curve = *ball->mathCurve;
                // Done before the stop check, so that a standing ball still faces along its curve;
                // its search for obstacles goes the way it faces.
                ball->Owner().LookAt(curve.PositionAt(ball->_currentRatioTravel + kOpponentFacing));
                if (ball->_shouldStop) continue;
                // A step per frame, not per second: at 0.1, a curve of length 30 takes about 300
                // moving frames.
                ball->_currentRatioTravel += ball->ballSpeed;
                ball->Owner().SetPosition(curve.PositionAt(ball->_currentRatioTravel) + kUp * kLift.y);
            }
        }
        // The computer balls are judged first, so that a tie goes to them.
        for (const Ref<OpponentBall>& ball : _opponentsBalls) {
            // LooseGame clears `gameON`, so the block below is skipped and the player cannot win
            // in the same frame.
            if (ball && ball->_currentRatioTravel >= ball->totalLength) LooseGame();
        }
        if (gameON) {
            MovePlayer();
            if (totalLength <= _playerCurrentRatioTravel) WinGame();
        }
    }
    // Outside the game-over check, so that Escape reloads the scene after a loss too.
    if (Input::KeyPressed(Key::Escape)) EndLevel();
}

void GameManager_Nurla::MovePlayer() {
    _playerCurrentRatioTravel += _currentPlayerProgress;
    _playerBall->SetPosition(_mathCurvePlayer->PositionAt(_playerCurrentRatioTravel) + kLift);
    const Vector3 faced = _mathCurvePlayer->PositionAt(_playerCurrentRatioTravel + progression);
    _playerBall->LookAt(faced);
    // A curve without length counts as finished, which avoids a division by zero.
    if (hudM) hudM->FieldAmountLevel(totalLength > 0 ? _playerCurrentRatioTravel / totalLength : 1);
    currentPosSpawn += _currentPlayerProgress;
    if (currentPosSpawn >= intervalSpawn) {
        // Subtracting instead of resetting keeps the overshoot: with an interval of 0.5, reaching
        // 0.6 leaves a mark and carries 0.1 towards the next. At most one mark is laid per frame.
        currentPosSpawn -= intervalSpawn;
        PlayerBall().SpawnPaint(_playerBall->Position(), faced);
    }
}

void GameManager_Nurla::StartGame() {
    uiC->ShowPanelInstantly(UIPanelName::GAMEPLAY);
    gameON = true;
    for (const Ref<OpponentBall>& ball : _opponentsBalls) {
        // Opponents begin with `_shouldStop` set, so none of them rolls until its own random delay
        // here has run out.
        if (ball) Run(ball->OnOpponenetBallStarts());
    }
}

void GameManager_Nurla::StartMove() {
    CancelTween(idProgress);
    // Each press builds up from 0 again, even if the last release has not finished slowing the
    // ball. The cancel above keeps two tweens from driving the same value.
    idProgress = TweenValue(Owner(), 0, progression, timeStart)
                     .Ease(typeMoveStart)
                     .OnUpdate(this, &GameManager_Nurla::ChangeProgress);
    CancelTween(idScale);
    idScale = TweenScale(*_playerBall, Axis::Z, beginScale.z + kSquash, kSquashSeconds);
    PlayerBall().EditFire(true);
}

void GameManager_Nurla::EndMove() {
    // A release after a win or a loss must not start tweens or change the flame on a ball that is
    // out of play.
    if (!gameON) return;
    CancelTween(idProgress);
    // Slows down from the step reached so far, so a short tap that never got to full speed does
    // not jump up to it first.
    idProgress = TweenValue(Owner(), _currentPlayerProgress, 0, timeEnd)
                     .Ease(typeMoveEnd)
                     .OnUpdate(this, &GameManager_Nurla::ChangeProgress);
    CancelTween(idScale);
    idScale = TweenScale(*_playerBall, Axis::Z, beginScale.z, kSquashSeconds).OnComplete(this, [this] {
        // Kept under the same id, so that a press during the wobble cancels it as well.
        idScale = TweenScale(*_playerBall, Axis::Z, beginScale.z + kWobble, kWobbleSeconds).PingPong(2);
    });
    PlayerBall().EditFire(false);
}

void GameManager_Nurla::LooseGame() {
    uiC->ShowPanelInstantly(UIPanelName::GAME_OVER);
    if (hudM) hudM->InitGameOver();
    // From here on OnFrame advances no ball and judges no finish, until the scene is reloaded.
    _isGameOver = true;
    gameON = false;
}

void GameManager_Nurla::WinGame() {
    lvlManager->ExploseObstacles();
    PlayerBall().EndDestroy();
    lvlManager->currentLevel->Owner().SetActive(false);
    LevelManager::Instance->LevelUp();
    uiC->ShowPanelInstantly(UIPanelName::LEVEL_SUCCESS);
    if (hudM) hudM->InitSuccess();
    // `_hasWon` holds the opponents where they are, and clearing `gameON` stops the player, so
    // WinGame is not reached again on the next frame.
    _hasWon = true;
    gameON = false;
}

void GameManager_Nurla::OnOpponentDestroyed(const OpponentBall& ball) {
    // Matched by address, so that exactly this ball goes. Once off the list it is neither moved
    // nor able to win.
    std::erase_if(_opponentsBalls, [&ball](const Ref<OpponentBall>& each) { return each.Get() == &ball; });
}

void GameManager_Nurla::EndLevel() {
    ReloadScene();
}

void Controller_Nurla::OnPress(const PointerEvent&) {
    if (!gm) return;
    // The first press both starts the race and sets the ball moving; later ones only move it.
    if (!gameStart) {
        gm->StartGame();
        gameStart = true;
    }
    gm->StartMove();
}

void Controller_Nurla::OnRelease(const PointerEvent&) {
    if (gm) gm->EndMove();
}

void LevelManager_Nurla::OnCreated() {
    LevelManager::OnCreated();
    gm = GameManager_Nurla::instance;
    hudM = HUDManager_Nurla::Instance;
    GenerateLevel();
}

void LevelManager_Nurla::GenerateLevel() {
    if (setSpecificLevel) CurrentLevelIndex = level;
    const int n = Count(listLevel);
    if (n == 0) return;
    // A stored index outside the list, however far, picks a level at random.
    const bool listed = CurrentLevelIndex >= 1 && CurrentLevelIndex <= n;
    // Levels are numbered from 1: with three in the list, index 2 picks entry 1, while index 7
    // picks any entry from 0 to 2.
    const int picked = listed ? CurrentLevelIndex - 1 : Random().Int(0, n);
    currentLevel = listLevel[picked];
    currentLevel->Owner().SetActive(true);
    if (auto rope = currentLevel->Owner().Find<GameObjectRepeaterCurve>()) rope->Init();
    // Shows the stored index, not the entry picked, so a random choice among three levels can
    // still be shown as level 7.
    if (hudM) hudM->InitLevel(CurrentLevelIndex);
}

void LevelManager_Nurla::ProgressMap3D() {
    if (!currentLevel) return;
    auto rope = currentLevel->Owner().Find<GameObjectRepeaterCurve>();
    // Once the rope has no pieces left, further paint marks take nothing more away.
    if (rope && !rope->listObj.empty()) rope->RemoveRope();
}

void LevelManager_Nurla::ExploseObstacles() {
    for (const Ref<Obstacle_Nurla>& obstacle : listObstaclesSpawn) {
        if (obstacle) obstacle->Destroy();
    }
}

void PanelGamePlay_Nurla::OnFirstFrame() {
    if (fieldImage) fieldImage->FillAmount = 0;
}

void PanelGamePlay_Nurla::SetLevel(int level) {
    if (currentLevel) currentLevel->Text = ToText(level);
    if (nextLevel) nextLevel->Text = ToText(level);
}

void PanelGamePlay_Nurla::fieldLevel(float amount) {
    if (fieldImage) fieldImage->FillAmount = amount;
    // The tint changes when the bar is full, and nothing here changes it back.
    if (amount >= 1 && ImageNextLevel) ImageNextLevel->Tint = colorToSet;
}

void PanelResult_Nurla::Arm() {
    CallAfter("SetRetry", timer, &PanelResult_Nurla::SetRetry);
}

void PanelResult_Nurla::TryRetry() {
    // Tries made before `canRetry` is set are ignored; Arm has SetRetry called once `timer` has
    // run.
    if (!canRetry || !GameManager_Nurla::instance) return;
    GameManager_Nurla::instance->EndLevel();
}

void HUDManager_Nurla::OnCreated() {
    // A router that finds another already at work takes that one away instead of taking its place.
    if (Instance) {
        DestroyComponent(Instance);
        return;
    }
    Instance = this;
}

void HUDManager_Nurla::Enlist() {
    if (m_Enlisted) return;
    const auto ui = Owner().Find<UIController>();
    if (!ui) return;
    // Set only once a UIController has been found, so a call that comes too early can be repeated.
    // Where two panels share a name, the first one listed is kept.
    m_Enlisted = true;
    for (const Ref<UIPanel>& panel : ui->UIPanels) {
        if (panel && !listUI.contains(panel->PanelName)) listUI[panel->PanelName] = panel;
    }
}

void HUDManager_Nurla::InitLevel(int level) {
    // If Find gives no panel, the update is dropped quietly; the three methods below do the same.
    if (auto* panel = Find<PanelGamePlay_Nurla>(UIPanelName::GAMEPLAY)) panel->SetLevel(level);
}

void HUDManager_Nurla::FieldAmountLevel(float amount) {
    if (auto* panel = Find<PanelGamePlay_Nurla>(UIPanelName::GAMEPLAY)) panel->fieldLevel(amount);
}

void HUDManager_Nurla::InitSuccess() {
    if (auto* panel = Find<PanelSuccess_Nurla>(UIPanelName::LEVEL_SUCCESS)) panel->InitSuccess();
}

void HUDManager_Nurla::InitGameOver() {
    if (auto* panel = Find<PanelGameOver_Nurla>(UIPanelName::GAME_OVER)) panel->InitGameOver();
}

}
