/*
 * Runs one attempt at the tower, from the first ball in hand to the stored outcome. Set-up puts a
 * ball under the camera and the rest on the ramp; a throw empties `currentBallRigd`, and
 * `PassNextBall` fills it again. A hoop that catches a ball calls `SetScore`, which settles stake,
 * combo, score and best score, while `BallOut` leads on to success, a revive offer or game over.
 * `StoreOutcome` writes what the next load of the scene reads back, and `m_Leaving` then keeps a
 * second outcome from being stored.
 */
#include "games/basketball/hoop_tower/game_manager.h"

#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/analytics.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "framework/camera/camera_feedback.h"
#include "framework/camera/camera_manager.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/guidance/onboarding.h"
#include "games/basketball/hoop_tower/guidance/rate_game_manager.h"
#include "games/basketball/hoop_tower/guidance/tutorials.h"
#include "games/basketball/hoop_tower/hud_manager.h"
#include "games/basketball/hoop_tower/keys.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "games/basketball/hoop_tower/popups/popup_manager.h"
#include "games/basketball/hoop_tower/ramp.h"
#include "games/basketball/hoop_tower/throw_input.h"
#include "services/ads/monetization_manager.h"
#include "services/challenges/challenge_manager.h"
#include "services/challenges/daily_challenge.h"

namespace recess::hoop_tower {
namespace {

constexpr Vector3 kHeldBallPosition{0, 1, 0};
/// Below this sideways travel, in pixels, a flick gets plain back-spin.
constexpr float kStraightFlick = 10;
constexpr Vector3 kBackSpin{10, 0, 0};
constexpr int kDunksPerStake = 10;
constexpr int kThemeDraws = 100;
constexpr float kReviveSeconds = 5;
constexpr float kFeedbackSeconds = 0.5f;
constexpr Vector3 kFeedbackOffset{0, 0.1f, -4};
/// What is read back is held below this, so that a damaged store still leaves room to score.
constexpr int kMostScore = 999'999'999;
constexpr Color kPerfectColor = Color::Hex(0xFFE04D);

LevelManagerCylindre_Brenx& Levels() {
    return LevelManagerCylindre_Brenx::Current();
}

void Dispatch(const std::string& event) {
    if (ChallengeManager::Instance) ChallengeManager::Instance->DispatchChallengeEvent(event, 0);
}

}

void GameManager_Brenx::OnFirstFrame() {
    HUDManager_Brenx::Instance->EnableRayCastScreen(false);
    // The ball in hand must come first: `DealBalls` hands it to the ramp through `HeldBall`, which
    // does not check for an empty hand.
    InstantiateFirstBall();
    DealBalls();
    ShowFirstPanel();

    // Starting from 0 lets `SetHighScore` accept whatever was stored, 0 included, and fill the
    // labels with it.
    highScore = 0;
    SetHighScore(std::clamp(Prefs::GetInt(kHighScoreKey), 0, kMostScore));
    // `StoreOutcome` left the running score here after a win, so it carries over to the next
    // level; after a loss it left 0.
    score = std::clamp(Prefs::GetInt(kScoreKey), 0, kMostScore);
    HUDManager_Brenx::Instance->SetScoreText(score, highScore < score);

    ControlManager_Brenx_Follow::Instance->canShoot = true;
    HeldBall().StartInactif();
    if (LevelManager::Instance->CurrentLevelIndex == 0) LevelManager::Instance->LevelUp();
}

void GameManager_Brenx::ShowFirstPanel() {
    // A bonus load has already put its own panel up, which is the only way out of it.
    if (Levels().isBonusLevel) return;
    UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    const Ref<TutorialManager_Brenx> tutorials = TutorialManager_Brenx::Instance;
    // A tutorial due at this level overrides `SkipMenu`, and without a tutorial manager the title
    // screen stays up too.
    if (*SkipMenu && tutorials && !tutorials->TutorialOnMenu()) {
        Log::Info("Skipping menu");
        StartGame(false);
        UIController::Instance->ShowPanelInstantly(UIPanelName::GAMEPLAY);
    }
}

void GameManager_Brenx::OnFrame() {
    // Touches come back on with the first frame after the set-up.
    if (disable) return;
    HUDManager_Brenx::Instance->EnableRayCastScreen(true);
    disable = true;
}

void GameManager_Brenx::StartGame(bool skipAnimation) {
    if (CameraManager::Instance) CameraManager::Instance->SetCameraEnabled(0, true);
    gameOn = true;
    if (skipAnimation) {
        UIController::Instance->ShowPanelInstantly(UIPanelName::GAMEPLAY);
    } else {
        UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    }
    if (DailyChallengeDisplayer::Instance) DailyChallengeDisplayer::Instance->DelayedCollapse(1);
    if (UIPopupManager::Instance && !Levels().isBonusLevel) UIPopupManager::Instance->TryShowPopup();
    if (!*SkipMenu) Levels().SpawnLevel();
}

// The throw leans forward by the ratio of the two direction fields, and the drag changes its
// strength but not its angle. With the defaults the direction is (12 up, 5 forward) / 13; a half
// drag gives 22 + 5 * 0.5 = 24.5, which is about 22.6 up and 9.4 forward.
void GameManager_Brenx::Shoot(float ratioDrag, float ratioDragX) {
    ++tries;
    const Vector3 direction = Unit(Owner().Up() * hauteurShoot + Owner().Forward() * directionZShoot);
    const Vector3 impulse = direction * (forceShootBase + forceWithRatio * ratioDrag);
    // Both bounds are exclusive: 9 pixels still give back-spin, while 10 give a sideways spin of
    // -10 about z.
    const bool straight = -kStraightFlick < ratioDragX && ratioDragX < kStraightFlick;
    ShootPrivate(impulse, straight ? kBackSpin : Vector3(0, 0, -ratioDragX));
}

// Does nothing with an empty hand, so a second throw before `PassNextBall` has no effect.
void GameManager_Brenx::ShootPrivate(Vector3 direction, Vector3 torque) {
    if (!currentBallRigd) return;
    Object& ball = currentBallRigd->Owner();
    // A tween still moving the ball into place would fight the physics, and a parent would drag it
    // along with the camera.
    CancelTweens(ball);
    ball.SetParent({});
    // A kinematic body ignores forces, so this has to come before the two impulses.
    currentBallRigd->SetKinematic(false);
    currentBallRigd->AddForce(direction, ForceMode::Impulse);
    currentBallRigd->AddTorque(torque, ForceMode::Impulse);
    // The hand is emptied before the event, so listeners to `Thrown` already see no held ball.
    currentBallRigd = {};
    Thrown.Raise();
}

void GameManager_Brenx::RotateBallForward(Vector3 forward) {
    // The y of the owner's present forward is kept, so aiming does not take over the slope of
    // `forward`.
    const Vector3 flat{forward.x, Owner().Forward().y, forward.z};
    Owner().Face(flat);
}

void GameManager_Brenx::RotateBallAngle(float angle) {
    Owner().SetRotation(FromEuler(0, angle, 0));
}

void GameManager_Brenx::Moving(float timer) {
    ControlManager_Brenx_Follow::Instance->canShoot = false;
    CallAfter("CanMoveTranslat", timer, &GameManager_Brenx::CanMoveTranslat);
}

void GameManager_Brenx::CanMoveTranslat() {
    ControlManager_Brenx_Follow::Instance->canShoot = true;
}

Ref<Object> GameManager_Brenx::GetBall() const {
    if (!currentBallRigd) return {};
    return currentBallRigd->Owner();
}

// Needs a ball in hand; callers that may run while one flies test `currentBallRigd` first.
BehaviourBall_Brenx& GameManager_Brenx::HeldBall() const {
    return currentBallRigd->Owner().Get<BehaviourBall_Brenx>();
}

void GameManager_Brenx::StopShake() {
    if (currentBallRigd) HeldBall().StopInatctif();
}

// Replaces a ball still in hand, so a revive can call it whatever state the attempt ended in.
void GameManager_Brenx::InstantiateFirstBall() {
    if (currentBallRigd) Destroy(currentBallRigd->Owner());
    const Ref<Camera> camera = Camera::Main();
    Object& clone = Copy(*ball, kHeldBallPosition, kNoRotation, camera->Owner());
    clone.SetActive(true);
    // The ball remembers its resting place relative to the camera, so this must be read after it
    // has been parented there.
    clone.Get<BehaviourBall_Brenx>().posZeroLocal = clone.LocalPosition();
    ControlManager_Brenx_Follow::Instance->distanceZ = clone.Position().z - camera->Owner().Position().z;
    currentBallRigd = clone.Get<Body>();
    // Held still until `ShootPrivate` releases it to the physics.
    currentBallRigd->SetKinematic(true);
    Levels().RegisterToNet(clone.Get<SphereCollider>());
}

void GameManager_Brenx::DealBalls() {
    // The held ball counts towards `maxBall`: with 5, the ramp gets 4.
    scriptRamp->SpawnBall(maxBall - 1, HeldBall());
}

void GameManager_Brenx::PassNextBall(const Ref<Body>& rigd) {
    LevelManagerCylindre_Brenx& levels = Levels();
    if (levels.isBonusLevel) levels.SetBallBonusLevel();
    if (rigd) {
        currentBallRigd = rigd;
        Object& ball = rigd->Owner();
        ball.SetParent(Camera::Main()->Owner());
        rigd->SetKinematic(true);
        // The same ball returns to the hand, so the ramp does not advance and the net needs no new
        // registration.
        ball.Get<BehaviourBall_Brenx>().RestPos(true);
    } else {
        const Ref<Object> next = scriptRamp->MoveToNextBall();
        // The ramp may have nothing left to give; the hand then stays empty and the steps below
        // skip the ball.
        currentBallRigd = next ? next->Find<Body>() : Ref<Body>();
        if (currentBallRigd) levels.RegisterToNet(next->Get<SphereCollider>());
    }
    // The ball now in hand has to take on the current combo, which may have changed while the last
    // one flew.
    UpdateCombo();
}

// Adds one to the points of a dunk at each tenth dunk, and tells whether it did. `scoreAdd` starts
// at 1: after 9 dunks 9 / 10 is 0, no match; the tenth gives 1, a match, and the stake becomes 2;
// the next match is at 20.
bool GameManager_Brenx::RaiseStakes() {
    ++countHoopMade;
    if (countHoopMade / kDunksPerStake != scoreAdd) return false;
    ++scoreAdd;
    Levels().ApplyTheme(Random().Int(0, kThemeDraws));
    FeedbackManager::Instance->Flash();
    return true;
}

void GameManager_Brenx::SetScore(bool isPerfect, bool /*isFinalHoop*/) {
    // The stake rises before the points are counted, so the tenth dunk is itself worth 2, or 4 if
    // perfect.
    const bool change = RaiseStakes();
    const Vector3 at = lastScoredBasket ? lastScoredBasket->Position() : Vector3(0);
    std::string feedback = "+" + ToText(scoreAdd);
    if (isPerfect) {
        ++comboLevel;
        const int points = SaturatingMultiply(2, scoreAdd);
        feedback = "PERFECT!\n+" + ToText(points);
        if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeHard();
        // `RaiseStakes` has already flashed when the stake changed.
        if (!change) FeedbackManager::Instance->Flash();
        UpdateCombo();
        score = SaturatingAdd(score, points);
    } else {
        if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeSoft();
        BreakCombo();
        score = SaturatingAdd(score, scoreAdd);
    }
    HUDManager_Brenx& hud = *HUDManager_Brenx::Instance;
    // The comparison needs the old best, so it comes before `SetHighScore`. With a best of 40 and
    // a new score of 41 it is true; after the update it would compare 41 with 41 and the new best
    // would go unmarked.
    hud.SetScoreText(score, score > highScore);
    SetHighScore(score);
    hud.SetEndGameValuesScore(score);
    // Once the score and "NEW BEST!" show, so that the floating text finds a place clear of them.
    FeedbackManager::Instance->ShowDunk3DRichFeedback(feedback, at, kFeedbackOffset, kFeedbackSeconds,
                                                      isPerfect ? kPerfectColor : kWhite, 1);
    Scored.Raise(isPerfect);
}

void GameManager_Brenx::SetHighScore(int newHS) {
    // An equal value passes, which lets the set-up show a stored best of 0.
    if (newHS < highScore) return;
    highScore = newHS;
    Prefs::SetInt(kHighScoreKey, highScore);
    HUDManager_Brenx::Instance->SetHighScore(highScore);
    HUDManager_Brenx::Instance->SetEndGameValuesHighScore(highScore);
}

void GameManager_Brenx::UpdateCombo() {
    if (currentBallRigd) HeldBall().SetComboBall(comboLevel);
    // The hoops burn from the first perfect dunk until an ordinary dunk or a miss that breaks the
    // combo.
    Levels().OnFireHoops(comboLevel > 0);
}

void GameManager_Brenx::BreakCombo() {
    comboLevel = 0;
    UpdateCombo();
}

// The last hoop calls this with `breakCombo` false, so a winning dunk leaves the combo as
// `SetScore` set it.
void GameManager_Brenx::BallOut(bool breakCombo, bool isLastHoop) {
    if (breakCombo) BreakCombo();
    if (isLastHoop) {
        ManageEndGameFinalHoop();
    } else {
        Retry();
    }
}

void GameManager_Brenx::Retry() {
    // Once an outcome is stored the scene is about to reload, and a late miss must not open
    // another panel.
    if (m_Leaving) return;
    if (AddsActivate && MonetizationManager::IsVideoReady()) {
        UIController::Instance->ShowPanel(UIPanelName::ASK_REVIVE);
        HUDManager_Brenx::Instance->StartTimerRetry(kReviveSeconds);
    } else {
        GameOver();
    }
}

void GameManager_Brenx::Continue() {
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    LevelManagerCylindre_Brenx& levels = Levels();
    // A revive counts as a loss on this level even if the player goes on to win; `StoreOutcome`
    // saves the total later.
    levels.countLoose = SaturatingAdd(levels.countLoose, 1);
    // Hand first, then ramp, as in the set-up; score and stake carry on unchanged.
    InstantiateFirstBall();
    DealBalls();
    HeldBall().StartInactif();
    Analytics().Design("HoopCountAttempt:Revive", levels.LevelHoopCount());
    Analytics().Design("HoopCountRevive:RemainingHoops", levels.RemainingHoops());
}

// Shows and reports the defeat but stores no outcome; that is left to `ResetGame`. The best score
// has been saved dunk by dunk.
void GameManager_Brenx::GameOver() {
    Dispatch("gameOver");
    VibrationManager::VibrateFailure();
    UIController::Instance->ShowPanel(UIPanelName::GAME_OVER);
    HUDManager_Brenx::Instance->SetValueGameOver(score, highScore);
    Ended.Raise(false);
    const LevelManagerCylindre_Brenx& levels = Levels();
    Analytics().Design("HoopCountAttempt:Fail", levels.LevelHoopCount());
    Analytics().Progression(ProgressionStatus::Fail, {levels.LevelName()}, levels.LevelHoopCount());
}

void GameManager_Brenx::ManageEndGameFinalHoop() {
    // No more throws while the final animation plays and the success panel is still to come.
    ControlManager_Brenx_Follow::Instance->canShoot = false;
    Levels().PlayFinalAnim();
    CallAfter("DisplayHUD", timerBeforeSUCCESSShow, &GameManager_Brenx::DisplayHUD);
}

void GameManager_Brenx::DisplayHUD() {
    UIController::Instance->ShowPanel(UIPanelName::LEVEL_SUCCESS);
    Ended.Raise(true);
}

void GameManager_Brenx::StoreOutcome(bool won) {
    if (RateGameManager::Instance) RateGameManager::Instance->SetRestartValue();
    LevelManagerCylindre_Brenx& levels = Levels();
    // A win keeps the score for the next level and a loss starts again from 0.
    Prefs::SetInt(kScoreKey, won ? score : 0);
    if (!won) levels.countLoose = SaturatingAdd(levels.countLoose, 1);
    Prefs::SetInt(kLossCountKey, levels.countLoose);
    Prefs::SetInt(kLevelUpKey, won ? 1 : 0);
    // Stops `LevelUp`, `ResetGame` and `Retry` for the rest of the scene, so a double press cannot
    // count two losses or climb two levels.
    m_Leaving = true;
}

void GameManager_Brenx::LevelUp() {
    if (m_Leaving) return;
    StoreOutcome(true);
    LevelManagerCylindre_Brenx& levels = Levels();
    // The name and hoop count are taken before `levels.LevelUp()` moves on, so the reports speak
    // of the level just won.
    const std::string level = levels.LevelName();
    Analytics().Design("HoopCountAttempt:Success", levels.LevelHoopCount());
    Analytics().Progression(ProgressionStatus::Complete, {level});
    levels.LevelUp();
    OnboardingManager::SendOnboardingEvent("Onboarding:LevelSuccess:" + level, static_cast<float>(levels.countLoose));
    ReloadScene();
}

void GameManager_Brenx::ResetGame() {
    if (m_Leaving) return;
    StoreOutcome(false);
    ReloadScene();
}

}
