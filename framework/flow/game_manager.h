#pragma once

#include "engine/core/component.h"

namespace recess {

enum class GameState { INITIAL_STATE, IN_GAME, IN_GAME_REVIVED, GAME_OVER, LEVEL_SUCCESS, ASK_REVIVE };

/// Takes a level from its start to a win or a loss, and keeps its score. The scene must hold a `UIController`.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    static inline Event<> OnGameStarted;
    static inline Event<> OnGameEnded;
    /// Carries the new score.
    static inline Event<int> OnScoreUpdate;

    GameState CurrentGameState = GameState::INITIAL_STATE;

    /// False after a revive.
    bool InGame() const { return CurrentGameState == GameState::IN_GAME; }
    int CurrentScore() const { return m_CurrentScore; }
    /// Raises no event.
    void SetCurrentScore(int score) { m_CurrentScore = score; }

    void StartSession();
    /// Offers a revive the first time, if a rewarded video is ready; otherwise ends the level.
    void GameOver();
    /// Every call raises the stored level.
    void LevelSuccess();
    void TriggerGameEnded() { OnGameEnded.Raise(); }
    /// A game that can revive its player does so in an operation of its own.
    void Revive() {}

    /// Reloads the scene.
    virtual void Retry();
    virtual void AddScore(int i);
    virtual void AddScore(int i, bool perfect);

protected:
    void OnCreated() override;

    /// The end of a lost level, once its panel is up: the state, the haptic, `OnGameEnded` and the attribution event.
    void ConcludeLoss();

    int m_CurrentScore = 0;
};

}
