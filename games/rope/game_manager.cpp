/*
 * Runs the rules of a rope level in its plain, arena and endless modes. `OnCreated` settles the
 * level, its target and its theme, and `OnFirstFrame` finds the player and shows the title. In
 * play, passes arrive through `AddScore` and falls through `OnOpponentDied`; either can lead to
 * `TriggerEndLevel`, which latches the win before `WinLevel` stores the progress and shows the
 * rewards. A revive swaps in a new player and restarts the clock, but keeps the score.
 */
#include "games/rope/game_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

#include "engine/math/format.h"
#include "engine/platform/analytics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/rope/cameras.h"
#include "games/rope/hud.h"
#include "games/rope/opponent.h"
#include "games/rope/player.h"
#include "games/rope/rewards/experience.h"
#include "games/rope/rewards/treasure_keys.h"
#include "games/rope/rope.h"
#include "games/rope/themes.h"
#include "games/rope/visuals.h"
#include "games/shared/diamond_wallet.h"
#include "kit/sounds/sound_setup.h"

namespace recess::rope {
namespace {

/// A plain level asks for two more jumps than the one before, up to a limit.
constexpr int kFirstLevelJumps = 6, kJumpsPerLevel = 2, kMostJumps = 35;
/// What an arena win adds to the score, from the first real level on.
constexpr int kArenaWinBonus = 20;
constexpr float kPauseBeforeClock = 0.3f;
constexpr float kConfettiHeight = 10;
constexpr float kReviveDrop = 5;
constexpr Vector3 kPlainRevivePlace{0, kReviveDrop, 0.4f};
constexpr float kReviveGrace = 1;
/// The title screen points at the shop at level 2 and every fifth level, until the player has been there once.
constexpr int kFirstShopHint = 2, kShopHintEvery = 5;

UIHandler_Rinza& Hud() {
    return *UIHandler_Rinza::Instance;
}

}

bool GameManager_Rinza::IsRopeStopped() const {
    return _pivotRotator && _pivotRotator->hasStoped;
}

// Publishes this object under each of its roles, then reads the stored progress. Except in the
// endless mode, `ThemeManager_Rinza::Instance` must already be set. The level has to be known
// before the target and the level's name are derived from it.
void GameManager_Rinza::OnCreated() {
    Time::SetScale(1);
    CurrentGameState = GameState::INITIAL_STATE;
    Instance = this;
    Match::Instance = this;
    RagdollDirector::Instance = this;
    Reviver::Instance = this;

    if (_isEndless) {
        _bestEverScore = std::max(0, Prefs::GetInt(kBestScoreKey));
    } else {
        ApplyLevelTheme();
        if (_isIO) GatherOpponents();
    }
    if (!_isIO && !_isEndless) {
        // Level 1 asks for 8 jumps and level 14 for 34; level 15 would ask for 36 and is held at
        // 35. Capping the level before the multiplication keeps a huge stored level from
        // overflowing.
        requiredJumpNumberThisLevel =
            Clamp(kJumpsPerLevel * std::min(_currentLevel, kMostJumps) + kFirstLevelJumps, 1, kMostJumps);
    }
    levelName = "Level_" + Format(_currentLevel, "000");
    // Only the arena's entrance holds the clock back; the other modes start it with the session.
    _allOpponentLoaded = !_isIO;
}

void GameManager_Rinza::ApplyLevelTheme() {
    // The tutorial is marked by the missing key, not by a stored 0, which would be raised to level
    // 1.
    if (!Prefs::Has(kLevelKey)) {
        _currentLevel = 0;
        ThemeManager_Rinza::Instance->TriggerTutorialTheme();
        return;
    }
    // A stored level exists only from the first win on, so it is at least 1.
    _currentLevel = std::max(1, Prefs::GetInt(kLevelKey));
    ThemeManager_Rinza::Instance->UpdateTheme(_currentLevel == 1);
}

void GameManager_Rinza::GatherOpponents() {
    _opponents = FindAllInScene<Opponent_Rinza>();
    // The extra one is the player. `PlayerRank` subtracts the dead from this count: with 5 at the
    // start and 2 fallen, the player stands third.
    _characterCountAtStart = Count(_opponents) + 1;
    for (const auto& opponent : _opponents) opponent->Owner().SetActive(false);
}

void GameManager_Rinza::OnFirstFrame() {
    UIController::Instance->HidePanelInstantly(UIPanelName::SHOP);
    _player = FindInScene<Player_Rinza>();
    Analytics().Progression(ProgressionStatus::Start, {levelName});
    if (_isIO) TakeOverArena();
    if (const auto perfect = FindByTag("PerfectFeedback")) PF_SpawnPosition = perfect;
    if (const auto score = FindByTag("ScoreFeedback")) SF_SpawnPosition = score;

    const auto* theme = ThemeManager_Rinza::Instance ? ThemeManager_Rinza::Instance->currentThemeIO : nullptr;
    if (Vaski_RopeShadowManager::Instance && theme && theme->Background) {
        if (const auto curve = theme->Background->FindInChildren<Spline>()) {
            Vaski_RopeShadowManager::Instance->SetCurve(curve->Owner());
        }
    }
    ShowTitle();
}

// The kill colliders are replaced together with the rotator, so that hits and revives act on the
// rope in use. Without a core, the scene's own settings stay.
void GameManager_Rinza::TakeOverArena() {
    const Ref<Core> core = ThemeManager_Rinza::Instance->CurrentCore();
    if (!core) return;
    if (const Ref<Object> place = core->PlayerPlaceCore) {
        _player->Owner().SetPosition(place->Position()).SetRotation(place->Rotation());
    }
    if (core->PivotRotatorCore) {
        _killColliders = FindAllInScene<KillCollider>();
        _pivotRotator = core->PivotRotatorCore;
    }
}

void GameManager_Rinza::ShowTitle() {
    const bool wentToShop = Prefs::GetInt(kWentToShopKey) != 0;
    const bool pointsAtTheShop =
        !wentToShop &&
        (_currentLevel == kFirstShopHint || (_currentLevel >= kShopHintEvery && _currentLevel % kShopHintEvery == 0));
    auto& hud = Hud();
    if (!pointsAtTheShop && hud._fingerStartScreen) hud.DisableFingerStartScreen();
    UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    if (_player->PlayerName()) _player->PlayerName()->Owner().SetActive(false);
}

void GameManager_Rinza::OnFrame() {
    // The clock stands still outside play and while the arena fills up, so the thresholds in
    // `Gate` count playing time only.
    if (IsPlaying() && _allOpponentLoaded) _currentTime += Time::Delta();
}

// Draws from a copy of the list and takes out each drawn entry, so the order is random and nobody
// comes twice. The copy is also unaffected when `OnOpponentDied` shortens `_opponents`.
Sequence GameManager_Rinza::EnableOpponents() {
    std::vector<Ref<Opponent_Rinza>> pending = _opponents;
    const int count = Count(_opponents);
    for (int i = 0; i < count; ++i) {
        const int drawn = Random().Int(0, Count(pending));
        const Ref<Opponent_Rinza> opponent = pending[drawn];
        pending.erase(pending.begin() + drawn);
        if (opponent) opponent->Owner().SetActive(true);
        // The player was there first, so the first opponent makes 2.
        Hud().UpdatePlayerFoundText(i + 2);
        co_await Seconds(Random().Float(_minTimeBetweenOpponent, _maxTimeBetweenOppenet));
        if (i + 1 == count) Hud().DisablePlayerFound();
    }
    co_await Seconds(kPauseBeforeClock);
    _allOpponentLoaded = true;
    Hud().OnGameStarts();
    Hud().UpdatePlayerLeftAnimation();
    if (_currentLevel >= 1 && !_opponents.empty()) SetOpponentThatDiesFast();
}

Sequence GameManager_Rinza::IOStartSequence() {
    UIController::Instance->HidePanelInstantly(UIPanelName::TITLE_SCREEN);
    co_await Seconds(0.5f);
    if (const Ref<Camera> camera = Camera::Main()) {
        if (const auto intro = camera->Owner().Find<CameraScript>()) intro->Run(intro->TriggerCamAnimation());
    }
    // The camera cuts half a second into its own sequence, so the session starts half a second
    // after the cut and 1.5 seconds after the title went.
    co_await Seconds(1);
    StartSession();
}

// Sets the opponent with the fewest jumps before dying to 0. On a tie the first in the list is
// taken: with 4, 2 and 2 it is the second opponent.
void GameManager_Rinza::SetOpponentThatDiesFast() {
    Ref<Opponent_Rinza> weakest;
    for (const auto& opponent : _opponents) {
        if (opponent && (!weakest || opponent->JumpBeforeDie() < weakest->JumpBeforeDie())) weakest = opponent;
    }
    if (weakest) weakest->SetJumpNumber(0);
}

void GameManager_Rinza::DisableOpponentNames() {
    for (const auto& opponent : _opponents) {
        if (opponent && opponent->OpponentName()) opponent->OpponentName()->Owner().SetActive(false);
    }
    if (!_opponents.empty() && _player && _player->PlayerName()) _player->PlayerName()->Owner().SetActive(false);
}

// Each pass counts in `jumpNumber`, but points are added only after 2 seconds on the clock.
// Whether the pass was perfect is read from the player, not from the parameter.
void GameManager_Rinza::AddScore(int i, bool /*perfect*/) {
    ++jumpNumber;
    Hud().UpdateJumpNumberText();
    if (_player && _player->perfect) _player->PlayStarsParticles();
    if (_currentTime > Gate::kRopeHits) GameManager::AddScore(i, false);
    // A pass worth more than 1 can overshoot: with 8 required, 7 plus 2 is cut back to 8.
    if (!_isIO && !_isEndless && m_CurrentScore > requiredJumpNumberThisLevel) {
        m_CurrentScore = requiredJumpNumberThisLevel;
    }
    // The score stays at the target after the win, so the two flags keep later passes from
    // starting it again.
    if (!_isEndless && !_isIO && m_CurrentScore >= requiredJumpNumberThisLevel && !_isLevelWon && !m_WinBegun) {
        Log::Info("THERE B");
        TriggerEndLevel();
    }
    if (Hud().HasSlider()) {
        Hud().TriggerSliderProgress();
    } else {
        Hud().UpdateScoreText(false);
        if (!_isIO && !_isEndless) Hud().UpdateCompteurText();
    }
}

void GameManager_Rinza::ShowScoreFeedback(bool perfect) {
    if (!ScoreFeedbackModel || !SF_SpawnPosition) return;
    Object& caption = Copy(*ScoreFeedbackModel);
    if (perfect) {
        // Only the perfect caption is rewritten; otherwise the copy keeps the model's text. The
        // search includes inactive objects because `FloatCaption` switches the copy on only
        // afterwards.
        if (const auto text = caption.FindInChildren<Text3D>(Search::IncludeInactive)) text->Text = "+2";
    }
    FloatCaption(caption, *SF_SpawnPosition);
}

void GameManager_Rinza::ShowPerfectFeedback() {
    if (!PerfectFeedbackModel || !PF_SpawnPosition) return;
    FloatCaption(Copy(*PerfectFeedbackModel), *PF_SpawnPosition);
}

// Grows the copy from nothing, then shrinks it while it drifts. With the default durations it
// grows for 0.2 seconds, rests for 0.25 and shrinks for 0.25, so it is gone after 0.7. The
// shrinking tween destroys it, so callers need not keep track of it.
void GameManager_Rinza::FloatCaption(Object& caption, const Object& place) {
    caption.SetActive(true);
    caption.SetLocalScale(0);
    caption.SetPosition(place.Position()).SetRotation(place.Rotation());
    const Ref<Object> floating = caption;
    const Vector3 drift = SF_Movement;
    TweenScale(caption, Vector3(1), SF_ScaleUpDuration).Ease(SF_ScaleUpEase).OnComplete(caption, [=, this] {
        if (!floating) return;
        TweenScale(floating, Vector3(0), SF_ScaleDownDuration)
            .Delay(SF_ScaleDownDelay)
            .Ease(SF_ScaleDownEase)
            .ThenDestroy();
        TweenPosition(floating, floating->Position() + drift, SF_MovementDuration)
            .Delay(SF_ScaleDownDelay)
            .Ease(SF_MovementEase);
    });
}

// The opponent leaves the list first, because the HUD counts from it and an empty list is what
// marks the player as the last one in.
void GameManager_Rinza::OnOpponentDied(Opponent_Rinza& opponent) {
    std::erase(_opponents, Ref<Opponent_Rinza>(opponent));
    Hud().UpdatePlayerLeftAnimation();
    numberOfCharacterDead = SaturatingAdd(numberOfCharacterDead, 1);
    if (_opponents.empty()) {
        // The player who fell first, even in the same pass, has lost.
        if (_player && _player->IsDead()) return;
        Log::Info("THERE");
        TriggerEndLevel();
        return;
    }
    // With the default 33, the draws 0 to 32 out of 0 to 99 pass.
    if (MockPercentage > Random().Int(0, 100)) LetAnOpponentGloat();
}

void GameManager_Rinza::LetAnOpponentGloat() {
    if (const Ref<Opponent_Rinza> survivor = Random().Pick(_opponents)) survivor->Mock();
}

void GameManager_Rinza::OnPlayerHit() {
    for (const auto& collider : _killColliders) {
        if (!collider) continue;
        if (const auto shape = collider->Owner().Find<Collider>()) shape->SetEnabled(false);
    }
}

void GameManager_Rinza::UpdateBestScore() {
    if (m_CurrentScore <= _bestEverScore) return;
    Prefs::SetInt(kBestScoreKey, m_CurrentScore);
    Hud().EnableNewBest();
}

void GameManager_Rinza::Revive() {
    // Only an open offer is accepted. The state changes below, so a second call does not replace
    // the new player again.
    if (CurrentGameState != GameState::ASK_REVIVE || !_player) return;
    UIController::Instance->HidePanel(UIPanelName::ASK_REVIVE);
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    CurrentGameState = GameState::IN_GAME_REVIVED;
    lastHat = _player->CurrentEnabledHat && _player->CurrentEnabledHat->IsActiveSelf() ? _player->CurrentEnabledHat
                                                                                       : Ref<Object>();
    ReplacePlayer();
    _isLevelWon = false;
    Run(OnRevive());
}

// Reads the tint before the old player is destroyed. In the arena the new one appears 5 above the
// core's place and keeps that tint; elsewhere it appears at a fixed spot with the model's own
// look.
void GameManager_Rinza::ReplacePlayer() {
    const std::optional<Color> colour =
        _player->Renderer() ? std::optional(_player->Renderer()->Tint()) : std::optional<Color>();
    Destroy(_player->Owner());

    const auto* theme = ThemeManager_Rinza::Instance ? ThemeManager_Rinza::Instance->currentThemeIO : nullptr;
    const Ref<Core> core = theme ? theme->CurrentCore : Ref<Core>();
    Ref<Player_Rinza> revived;
    if (_isIO && core && core->PlayerPlaceCore) {
        const Object& place = *core->PlayerPlaceCore;
        revived = Copy(*_playerModel, place.Position() + kUp * kReviveDrop, place.Rotation()).Find<Player_Rinza>();
        if (revived->PlayerName()) revived->PlayerName()->Owner().SetActive(false);
        if (colour && revived->Renderer()) revived->Renderer()->SetTint(*colour);
    } else {
        revived = Copy(*_playerModel, kPlainRevivePlace, kNoRotation).Find<Player_Rinza>();
    }
    _player = revived;
    if (lastHat && revived->Head()) {
        Object& hat = Copy(*lastHat, revived->Head());
        hat.SetActive(true);
        revived->CurrentEnabledHat = hat;
    }
}

// With the clock back at 0, the thresholds in `Gate` lie ahead once more. The rotator is told at
// once, while the kill colliders and the stop flags wait until the second of grace is over.
Sequence GameManager_Rinza::OnRevive() {
    Log::Info("YOU JUST REVIVED");
    _currentTime = 0;
    if (_pivotRotator) _pivotRotator->OnRevive();
    co_await Seconds(kReviveGrace);
    for (const auto& collider : _killColliders) {
        if (collider) collider->OnRevive();
    }
    if (_pivotRotator) {
        _pivotRotator->hasStoped = false;
        _pivotRotator->ropeStop = false;
    }
}

void GameManager_Rinza::GameOverInter() {
    UIController::Instance->ShowPanel(UIPanelName::GAME_OVER);
    ConcludeLoss();
}

// The latch is set here and not in `WinLevel`, which waits a frame before it does anything. A
// second trigger during that frame finds it set and starts nothing.
void GameManager_Rinza::TriggerEndLevel() {
    if (m_WinBegun) return;
    m_WinBegun = true;
    Run(WinLevel());
}

// Sets the latch itself for callers that do not come through `TriggerEndLevel`. `_currentLevel` is
// left alone, so the rest of the win still deals with the level just played. The tutorial, level
// 0, stores 1.
void GameManager_Rinza::SecureWin() {
    m_WinBegun = true;
    Prefs::SetInt(kLevelKey, SaturatingAdd(_currentLevel, 1));
}

void GameManager_Rinza::EnableWinRewards() {
    if (!_confettisFX || !_player) return;
    const Ref<Camera> camera = Camera::Main();
    Copy(*_confettisFX, _player->Owner().Position() + kUp * kConfettiHeight,
         camera ? camera->Owner().Rotation() : kNoRotation);
    kit::PlaySound(kit::Sound::Win);
}

// Stores the progress before showing any reward, and calls `LevelSuccess` last, when the score and
// the amount on the panel are settled.
Sequence GameManager_Rinza::WinLevel() {
    co_await NextFrame();
    Analytics().Progression(ProgressionStatus::Complete, {levelName});
    SecureWin();
    EnableWinRewards();
    if (_player && _player->Animator()) _player->Animator()->SetFlag(_player->CurrentDanceName, true);
    _isLevelWon = true;
    if (_player) _player->EnableKeyOnWin();
    if (const Ref<TR_KeyManager> keys = TR_KeyManager::Instance) {
        if (keys->CurrentKeyNumber() < keys->MaxKeyNumber()) {
            Hud().EnableChestRoomRewarded();
        } else {
            Hud().EnableGoToChestRoomButton();
        }
    }
    if (Dalvo_CoinManager::Instance && Dalvo_CoinManager::Instance->coinDisplayerPanel) {
        Dalvo_CoinManager::Instance->coinDisplayerPanel->SetActive(true);
    }
    if (_isIO && _currentLevel >= 1 && _isXPEnabled) {
        // The bonus must come before both uses of the score: 14 points become 34, which is the
        // experience gained and, through `LevelDiamonds`, the diamonds shown. With experience
        // disabled, the arena shows the plain 14.
        m_CurrentScore = SaturatingAdd(m_CurrentScore, kArenaWinBonus);
        if (Vaski_XPManager::Instance) Vaski_XPManager::Instance->AddXP(m_CurrentScore);
    }
    Hud().SetDiamondText(LevelDiamonds());
    LevelSuccess();
}

void GameManager_Rinza::ResetPrefs() {
    Prefs::SetInt(kBestScoreKey, 0);
}

// Stores 1 instead of removing the key, so the tutorial does not come back.
void GameManager_Rinza::ResetCurrentLevel() {
    Prefs::SetInt(kLevelKey, 1);
}

}
