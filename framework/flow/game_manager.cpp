/*
 * Takes a round from its initial state through play to a loss or a won level, and tells the
 * interface, analytics and listeners about each change. StartSession opens play, LevelSuccess ends
 * it with a win, and GameOver ends it with a loss or first offers a revive. Collaborators such as
 * the match, the leaderboard and the level manager may be absent and are skipped, but UIController
 * must exist before any of these calls.
 */
#include "framework/flow/game_manager.h"

#include "engine/math/format.h"
#include "engine/platform/analytics.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/roles.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"

namespace recess {
namespace {

void ReportLoss(const Match& match) {
    // Pads the level to three digits: level 7 is reported as Level_007.
    Analytics().Progression(ProgressionStatus::Fail, {"Level_" + Format(match.CurrentLevel(), "000")},
                            match.MatchScore());
    Analytics().Design("LOST_SCORE :", match.MatchScore());
}

}

void GameManager::OnCreated() {
    CurrentGameState = GameState::INITIAL_STATE;
    Time::SetScale(1);
    Instance = this;
}

void GameManager::StartSession() {
    if (CameraPlacer::Instance) CameraPlacer::Instance->SetCamPlace();
    Log::Info("STARTING THE SESSION");
    // A repeated call during play still places the camera, but must not enable opponents or raise
    // OnGameStarted again.
    if (InGame()) return;

    // Set before the event so that listeners already find the game in play.
    CurrentGameState = GameState::IN_GAME;
    if (SessionCamera::Instance) SessionCamera::Instance->OnPlay();
    if (Match::Instance && Match::Instance->IsIO()) Run(Match::Instance->EnableOpponents());
    OnGameStarted.Raise();
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
}

void GameManager::GameOver() {
    if (ChallengeTracker::Instance) ChallengeTracker::Instance->DispatchChallengeEvent("gameOver", 0);
    // Without a revive panel, the offer would leave the player facing nothing.
    const bool canOffer = UIController::Instance->GetPanelIndex(UIPanelName::ASK_REVIVE) >= 0;
    // The offer needs a game in play. Once it is made the state is ASK_REVIVE, so a second
    // GameOver, as after a refusal, goes on to the loss.
    if (InGame() && canOffer && RewardedAdSource::Instance && RewardedAdSource::Instance->isRewardedAdAvailable()) {
        UIController::Instance->ShowPanel(UIPanelName::ASK_REVIVE);
        CurrentGameState = GameState::ASK_REVIVE;
        return;
    }

    const Ref<Match> match = Match::Instance;
    if (match) ReportLoss(*match);
    UIController::Instance->ShowPanel(UIPanelName::GAME_OVER);
    if (match && MatchLeaderboard::Instance) {
        MatchLeaderboard::Instance->InitializeGameOverLeaderboard(match->CharacterCountAtStart(), match->PlayerRank());
    }
    ConcludeLoss();
}

void GameManager::ConcludeLoss() {
    CurrentGameState = GameState::GAME_OVER;
    VibrationManager::VibrateFailure();
    OnGameEnded.Raise();

    std::map<std::string, std::string> values;
    // Without a level manager the event is still tracked, just with no level index.
    if (LevelManager::Instance) values["af_levelIndex"] = ToText(LevelManager::Instance->CurrentLevelIndex);
    Attribution().Track("af_Progress_LevelFailed", values);
}

void GameManager::LevelSuccess() {
    if (ChallengeTracker::Instance) ChallengeTracker::Instance->DispatchChallengeEvent("levelSuccess", 0);
    UIController::Instance->ShowPanel(UIPanelName::LEVEL_SUCCESS);
    if (Match::Instance && MatchLeaderboard::Instance) {
        MatchLeaderboard::Instance->InitializeSuccessLeaderboard(Match::Instance->CharacterCountAtStart());
    }
    CurrentGameState = GameState::LEVEL_SUCCESS;
    // Comes before OnGameEnded, so listeners run after the level manager has been told to level
    // up.
    if (LevelManager::Instance) LevelManager::Instance->LevelUp();
    VibrationManager::VibrateSuccess();
    OnGameEnded.Raise();
}

void GameManager::Retry() {
    Time::SetScale(1);
    ReloadScene();
}

void GameManager::AddScore(int i) {
    // A sum past the range of int stays at the limit instead of overflowing. Listeners get the new
    // total, not the gain: 40 plus 5 raises 45.
    m_CurrentScore = SaturatingAdd(m_CurrentScore, i);
    OnScoreUpdate.Raise(m_CurrentScore);
}

void GameManager::AddScore(int i, bool /*perfect*/) {
    // The qualified name calls this class's version even if a subclass overrides the one-argument
    // form.
    GameManager::AddScore(i);
}

}
