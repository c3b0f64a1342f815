#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/run_scoped.h"

namespace recess {
class Body;
}

namespace recess::hoop_tower {

class BehaviourBall_Brenx;
class BehaviourRamp_Brenx;

/// Runs one attempt at the tower: throws, score and combo, and how it ends. Every restart reloads the scene.
class GameManager_Brenx : public Component {
public:
    static inline Ref<GameManager_Brenx> Instance;
    /// The next load plays at once, without the title screen.
    static inline RunScoped<bool> SkipMenu;

    /// The tower grows by a module with each dunk and has no final hoop.
    bool Endless = false;
    /// A miss may offer a revive for a video.
    bool AddsActivate = false;
    /// The template of the ball.
    Ref<Object> ball;
    Ref<BehaviourRamp_Brenx> scriptRamp;
    /// The held ball and those on the ramp.
    int maxBall = 5;
    // A throw goes this much up for this much forward.
    float hauteurShoot = 12;
    float directionZShoot = 5;
    // The impulse of the shortest drag, and what the full drag adds.
    float forceShootBase = 22;
    float forceWithRatio = 5;
    float timerBeforeSUCCESSShow = 2;

    bool gameOn = false;
    /// Empty while a ball flies.
    Ref<Body> currentBallRigd;
    int score = 0;
    int highScore = 0;
    /// The points of an ordinary dunk.
    int scoreAdd = 1;
    int countHoopMade = 0;
    /// Perfect dunks in a row.
    int comboLevel = 0;
    int tries = 0;
    /// Where the next score text appears.
    Ref<Object> lastScoredBasket;
    /// Raised after each dunk is scored, with whether it was perfect.
    Event<bool> Scored;
    Event<> Thrown;
    /// Raised as the result shows, with whether the level was won.
    Event<bool> Ended;

    void StartGame(bool skipAnimation);

    /// `ratioDrag` runs from 0 to 1; `ratioDragX` is the flick's sideways travel in pixels.
    void Shoot(float ratioDrag, float ratioDragX);
    void ShootPrivate(Vector3 direction, Vector3 torque);
    /// Aims along the x and z of `forward`.
    void RotateBallForward(Vector3 forward);
    void RotateBallAngle(float angle);
    /// Allows no throw for that many seconds.
    void Moving(float timer);
    void CanMoveTranslat();

    /// The held ball, if any.
    Ref<Object> GetBall() const;
    void StopShake();
    void InstantiateFirstBall();
    /// Takes that ball back in hand, or without one the first of the ramp.
    void PassNextBall(const Ref<Body>& rigd);

    void SetScore(bool isPerfect, bool isFinalHoop);
    void SetHighScore(int newHS);
    int GetScore() const { return score; }
    void UpdateCombo();
    void BreakCombo();

    /// Ends the level after the last hoop, and otherwise the attempt.
    void BallOut(bool breakCombo, bool isLastHoop);
    /// Offers a revive if there can be one.
    void Retry();
    void Continue();
    void GameOver();
    void ManageEndGameFinalHoop();
    void DisplayHUD();
    // These two store the outcome and reload.
    void ResetGame();
    void LevelUp();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    BehaviourBall_Brenx& HeldBall() const;
    void DealBalls();
    void ShowFirstPanel();
    bool RaiseStakes();
    void StoreOutcome(bool won);

    /// Touches have been switched back on after the set-up.
    bool disable = false;
    /// The outcome is stored and the scene ends with this frame.
    bool m_Leaving = false;
};

}
