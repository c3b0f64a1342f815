#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"
#include "framework/bodies/ragdoll_controller.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/roles.h"
#include "services/ads/revive_button.h"

namespace recess::rope {

class KillCollider;
class Opponent_Rinza;
class PivotRotator;
class Player_Rinza;
class ShopPlayer;

/// The readings of the level clock above which each rule of the game applies.
namespace Gate {

inline constexpr float kJump = 0.2f;
inline constexpr float kRopeTurns = 1.5f;
inline constexpr float kScoreShows = 1.75f;
inline constexpr float kRopeHits = 2;
inline constexpr float kPassesCount = 3;

}

/// Runs one level of the rope game, from the title screen to the payout that reloads the scene.
/// It leaves `GameManager::Instance` unset.
class GameManager_Rinza : public GameManager, public Match, public RagdollDirector, public Reviver {
public:
    static constexpr std::string_view kLevelKey = "CurrentLevelQuorvel";
    static constexpr std::string_view kBestScoreKey = "BestEverScore";
    static constexpr std::string_view kWentToShopKey = "AlreadyWentToShop";
    static inline Ref<GameManager_Rinza> Instance;

    /// The arena: the last one jumping wins.
    bool _isIO = false;
    /// No level and no win, only a best score.
    bool _isEndless = false;
    bool _isXPEnabled = false;

    Ref<Object> _playerModel;
    /// In the arena, both are replaced by those of the current core.
    Ref<PivotRotator> _pivotRotator;
    std::vector<Ref<KillCollider>> _killColliders;
    Ref<Object> _confettisFX;
    /// The flying diamond of the payout, and where its flight starts and ends.
    Ref<Object> _diamondModel, _startCashFlow, _endCashFlow;

    float _minTimeBetweenOpponent = 0.04f;
    float _maxTimeBetweenOppenet = 1;
    /// The chance that a survivor gloats when another opponent drops out.
    float MockPercentage = 33;
    Direction CurrentDirection = Direction::Left;

    // The floating captions.
    Ref<Object> ScoreFeedbackModel, PerfectFeedbackModel;
    float SF_ScaleUpDuration = 0.2f;
    Ease SF_ScaleUpEase = Ease::OutBack;
    float SF_ScaleDownDelay = 0.25f;
    float SF_ScaleDownDuration = 0.25f;
    Ease SF_ScaleDownEase = Ease::InBack;
    Vector3 SF_Movement = kUp;
    float SF_MovementDuration = 0.25f;
    Ease SF_MovementEase = Ease::InQuad;

    /// The shop stage's character, then the title screen's.
    std::vector<Ref<ShopPlayer>> shopPlayers;

    /// The score that wins a plain level; 0 in the other modes.
    int requiredJumpNumberThisLevel = 0;
    int numberOfCharacterDead = 0;
    /// The rope's passes, perfect or not.
    int jumpNumber = 0;

    bool IsIO() const override { return _isIO; }
    bool IsEndless() const { return _isEndless; }
    bool IsXPEnabled() const { return _isXPEnabled; }
    /// 0 is the tutorial, and the endless mode.
    int CurrentLevel() const override { return _currentLevel; }
    const std::string& LevelName() const { return levelName; }
    /// The level clock, which a revive sets back.
    float CurrentTime() const { return _currentTime; }
    /// In the level, revived or not.
    bool IsPlaying() const { return InGame() || CurrentGameState == GameState::IN_GAME_REVIVED; }
    bool IsLevelWon() const { return _isLevelWon; }
    bool IsRopeStopped() const;
    /// Empty before the first frame.
    const Ref<Player_Rinza>& Player() const { return _player; }
    /// Those who are still in.
    const std::vector<Ref<Opponent_Rinza>>& Opponents() const { return _opponents; }
    int CharacterCountAtStart() const override { return _characterCountAtStart; }
    int PlayerRank() const override { return _characterCountAtStart - numberOfCharacterDead; }
    int MatchScore() const override { return m_CurrentScore; }
    Direction RagdollDirection() const override { return CurrentDirection; }

    /// Brings the opponents in one by one, then starts the clock.
    Sequence EnableOpponents() override;
    /// Another way into the arena, behind the loading screen.
    Sequence IOStartSequence();
    void SetOpponentThatDiesFast();
    void DisableOpponentNames();

    using GameManager::AddScore;
    void AddScore(int i, bool perfect) override;
    void ShowScoreFeedback(bool perfect);
    void ShowPerfectFeedback();

    void OnOpponentDied(Opponent_Rinza& opponent);
    /// One of the remaining opponents, if there is any, gloats.
    void LetAnOpponentGloat();
    void OnPlayerHit();
    void UpdateBestScore();
    /// Replaces the fallen player by a new one.
    void Revive() override;
    /// A game over without the offer of a revive.
    void GameOverInter();

    /// The win, from the next frame on. The rope hits nobody once this has been called.
    void TriggerEndLevel();
    /// Stores the next level and makes the rope harmless: the part of a win that the tutorial shares.
    void SecureWin();
    bool HasWinBegun() const { return m_WinBegun; }
    void EnableWinRewards();

    /// Pays the level's diamonds, or that many, and reloads the scene. Only the first call of a scene pays.
    void TakeCashFlow();
    void TakeCashFlow(int diamondToTake);
    bool HasPaidOut() const { return m_PaidOut; }
    /// Shows a balance on the wallet's counter while the diamonds fly.
    void OnComplete(int value);
    void OnCompleteRewardDiamond(int value) { OnComplete(value); }

    // For developers.
    void ResetPrefs();
    void ResetCurrentLevel();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ApplyLevelTheme();
    void GatherOpponents();
    void TakeOverArena();
    void ShowTitle();
    void ReplacePlayer();
    Sequence OnRevive();
    Sequence WinLevel();
    int LevelDiamonds() const { return _isIO ? m_CurrentScore : requiredJumpNumberThisLevel; }
    Sequence PayOut(int amount);
    void FloatCaption(Object& caption, const Object& place);

    int _currentLevel = 0;
    int _bestEverScore = 0;
    std::string levelName;
    std::vector<Ref<Opponent_Rinza>> _opponents;
    int _characterCountAtStart = 0;
    bool _allOpponentLoaded = false;
    float _currentTime = 0;
    bool _isLevelWon = false;
    Ref<Player_Rinza> _player;
    Ref<Object> lastHat;
    Ref<Object> SF_SpawnPosition, PF_SpawnPosition;

    bool m_WinBegun = false;
    bool m_PaidOut = false;
    /// The index of the latest diamond launched; their number once all are.
    int m_DiamondIndex = 0;
};

}
