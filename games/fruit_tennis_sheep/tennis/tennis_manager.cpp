/*
 * Runs a point from serve to restart. GameStart draws the rally length, Service creates the ball,
 * and ShootBall handles each stroke, settling gauges, super shots and blocks through ChargeGauges
 * before it picks the power. BallOut clears the ball away, DisplayWin or DisplayLoose shows the
 * result, and Restart resets the state and returns to the title. The two super-shot flags link the
 * strokes: one side sets its flag, and the other side's next stroke clears it as a block.
 */
#include "games/fruit_tennis_sheep/tennis/tennis_manager.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "framework/camera/camera_feedback.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/tennis/characters.h"
#include "games/fruit_tennis_sheep/tennis/court.h"
#include "games/fruit_tennis_sheep/tennis/panels.h"

namespace recess::tennis {
namespace {

constexpr Color kSmashColor{255, 184, 184, 1};
constexpr float kFeedbackSeconds = 0.5f;

bool IsOpponent(const Object& shooter) {
    return static_cast<bool>(shooter.Find<IA_T>());
}

bool IsPlayer(const Object& shooter) {
    return static_cast<bool>(shooter.Find<Player_T>());
}

// The player's messages appear at mid-court, whatever the player's sideways position.
Vector3 OnCentreLine(Vector3 position) {
    return {0, position.y, position.z};
}

}

void GameManager_T::OnFirstFrame() {
    levelManager = FindInScene<LevelManager_T>();
    uiManager = UIManager_T::Instance();
    uiController = UIController::Instance;
    feedback = FeedBackManager_T::Instance();
    if (sizeXMap == Vector2(0)) Log::Error("Forgot to set the Size of the Map");
    // Scale and step shrink together, so the number of physics steps per real second stays the
    // same: a divisor of 2 halves the game's speed and gives steps half as long. The divisor must
    // not be 0.
    Time::SetScale(Time::Scale() / scaleTimeDivide);
    Time::SetPhysicsStep(Time::PhysicsStep() / scaleTimeDivide);
    ApplyLevel();
    SetPosPlayers();
    pourcentJaugeFrappe = 0;
    ShowPlayerGauge();
}

void GameManager_T::ApplyLevel() {
    if (Levels.empty() || !levelManager) return;
    // With twelve rows, level 15 takes the twelfth.
    const int index = Clamp(levelManager->CurrentLevelIndex, 1, Count(Levels)) - 1;
    const TennisLevel& level = Levels[static_cast<std::size_t>(index)];
    rangeEchangeCOunt = level.Rally;
    chargingPerHitIA = level.OpponentCharge;
    if (ia) ia->masterLevel = level.Master;
}

void GameManager_T::SetPosPlayers() {
    // The upper bound is excluded, so this gives 0 or 1 and needs at least two spawns.
    const float x = spawns[static_cast<std::size_t>(Random().Int(0, 2))]->Position().x;
    const Vector3 own = player->Position(), other = adversaire->Position();
    player->SetPosition({x, own.y, own.z});
    adversaire->SetPosition({-x, other.y, other.z});
}

void GameManager_T::GameStart() {
    uiController->ShowPanel(UIPanelName::GAMEPLAY, true);
    currentCountEchange = 0;
    gameOn = true;
    // The added 1 makes the highest length possible: a range of 3 to 5 gives 3, 4 or 5.
    currentMaxEchange = Random().Int(static_cast<int>(rangeEchangeCOunt.x), static_cast<int>(rangeEchangeCOunt.y) + 1);
}

void GameManager_T::Service(Object& shooter, float directionX) {
    Object& ball = Copy(*Ball_Template, shooter.Position(), kNoRotation);
    ball.SetActive(true);
    // Set before ShootBall, which acts on currentBall. The opponent is told of the ball once it is
    // on its way.
    currentBall = ball.Find<Body>();
    ShootBall(shooter, directionX);
    ia->StartPlaying(ball);
}

// One branch applies, chosen by who shoots and whether a super shot is in play. A side without one
// fills its gauge or releases a smash; a side facing one blocks it.
void GameManager_T::ChargeGauges(Object& shooter) {
    const Vector3 at = shooter.Position();
    if (IsOpponent(shooter) && !IASuperCharge && !playerSupraHit) {
        // The gauge is tested before anything is added, so the stroke that fills it is still
        // ordinary and the smash comes on that side's next one.
        if (pourcentJaugeFrappeIA >= 1) {
            if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeHard();
            IASuperCharge = true;
            feedback->Show3DRichFeedback("SMASH !", at, kFeedbackSeconds, kSmashColor, 1.2f);
            if (ia->fire) ia->fire->Stop();
        } else if (currentCountEchange >= 1) {
            // The count is raised only after this method returns, so it is still 0 at the serve,
            // which charges nothing.
            pourcentJaugeFrappeIA += Random().Float(chargingPerHitIA.x, chargingPerHitIA.y);
            if (pourcentJaugeFrappeIA >= 1 && ia->fire) ia->fire->Play();
        }
    } else if (playerSupraHit && IsOpponent(shooter)) {
        // A block ends the player's super shot and empties that gauge. contreIA lasts just long
        // enough for ShootBall to colour the trail.
        ia->StopGigaFrappe();
        feedback->Show3DRichFeedback("BLOCK !", at, kFeedbackSeconds, kTrailYellow, 0.75f);
        ResetSupraFrappe();
        contreIA = true;
    } else if (IASuperCharge && IsPlayer(shooter)) {
        player->Get<Player_T>().StopGigaFrappe();
        feedback->Show3DRichFeedback("BLOCK !", OnCentreLine(at), kFeedbackSeconds, kTrailYellow, 0.75f);
        pourcentJaugeFrappeIA = 0;
        IASuperCharge = false;
        contrePlayer = true;
        if (pourcentJaugeFrappe < 1) {
            // Blocking earns twice the usual gain: with 0.2 to 0.35 a shot, that is 0.4 to 0.7.
            pourcentJaugeFrappe += 2 * Random().Float(chargingPerHit.x, chargingPerHit.y);
            ShowPlayerGauge();
        }
    } else if (IsPlayer(shooter) && !playerSupraHit && !IASuperCharge) {
        if (pourcentJaugeFrappe >= 1) {
            if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeHard();
            playerSupraHit = true;
            feedback->Show3DRichFeedback("SMASH !", OnCentreLine(at), kFeedbackSeconds, kSmashColor, 1.2f);
        } else if (currentCountEchange >= 1) {
            pourcentJaugeFrappe += Random().Float(chargingPerHit.x, chargingPerHit.y);
            ShowPlayerGauge();
        }
    }
}

void GameManager_T::ShootBall(Object& shooter, float directionX, float /*percent*/) {
    // Must come first: it decides whether this very stroke is super or blocked, which sets the
    // power below.
    ChargeGauges(shooter);
    ++currentCountEchange;

    powerFrappe power;
    if (playerSupraHit || IASuperCharge) {
        VibrationManager::VibrateHeavy();
        power = frappeGiga;
    } else {
        VibrationManager::VibrateLight();
        // The third shot of a planned four gives 0.75, and a longer rally passes 1. GameStart sets
        // the divisor, so it has to run before the serve.
        pourcentSuccess = static_cast<float>(currentCountEchange) / static_cast<float>(currentMaxEchange);
        power = GetPower(100);
    }

    // Clears the incoming speed, so that the impulse alone decides the new flight.
    currentBall->SetVelocity(Vector3(0));
    // A directionX of 4 over a distance of 16 turns the shot by about 14 degrees. Taking the unit
    // vector keeps the strength the same at any angle.
    const Vector3 aim = Unit(shooter.Forward() * DistanceZMap + shooter.Right() * directionX);
    currentBall->AddForce(aim * power.puissanceShoot + shooter.Up() * power.hauteurShoot, ForceMode::Impulse);

    auto& ball = currentBall->Owner().Get<BallBehaviour_T>();
    if (contreIA || contrePlayer) {
        ball.SetColorTrail(50);
        contreIA = contrePlayer = false;
    } else {
        ball.SetColorTrail(100);
    }
    VibrationManager::VibrateLight();
    OnShot.Raise(playerSupraHit || IASuperCharge);
}

// The list must not be empty. The percentage has no influence.
powerFrappe GameManager_T::GetPower(float /*percent*/) const {
    return listPower.back();
}

void GameManager_T::ResetSupraFrappe() {
    pourcentJaugeFrappe = 0;
    ShowPlayerGauge();
    playerSupraHit = false;
}

void GameManager_T::ShowPlayerGauge() {
    if (uiManager) uiManager->SetJaugeGigaFrappe(pourcentJaugeFrappe);
}

void GameManager_T::BallOut(Object& ball) {
    currentBall = {};
    Destroy(ball);
    ia->StopPlaying();
    // canStartPlay stays false until Restart, so the result screen comes between two points.
    gameOn = canStartPlay = false;
}

void GameManager_T::DisplayWin() {
    // A win empties the player's gauge at once; after a loss it stays as it was until Restart.
    ResetSupraFrappe();
    player->Get<Player_T>().ResetPlayer();
    uiController->ShowPanel(UIPanelName::LEVEL_SUCCESS, true);
    VibrationManager::VibrateSuccess();
    uiManager->InitSuccess();
    OnPointOver.Raise(true);
    if (ia->fire) ia->fire->Stop();
}

void GameManager_T::DisplayLoose() {
    player->Get<Player_T>().ResetPlayer();
    uiController->ShowPanel(UIPanelName::GAME_OVER, true);
    VibrationManager::VibrateFailure();
    uiManager->InitGameOver();
    OnPointOver.Raise(false);
    if (ia->fire) ia->fire->Stop();
}

void GameManager_T::Restart(bool LevelUp) {
    if (LevelUp) {
        ia->SetIA();
        // The board names the level just won, so it is written before LevelUp changes the index.
        // ApplyLevel follows, to take the new level's row.
        if (textLevel) textLevel->Text = "Level " + std::to_string(levelManager->CurrentLevelIndex);
        levelManager->LevelUp();
        ApplyLevel();
    }
    pourcentJaugeFrappe = 0;
    ShowPlayerGauge();
    pourcentJaugeFrappeIA = 0;
    // A point can end with a smash still in flight, and a flag left set would make the next serve
    // super or blocked.
    playerSupraHit = contreIA = IASuperCharge = contrePlayer = false;
    SetPosPlayers();
    uiController->ShowPanel(UIPanelName::TITLE_SCREEN, true);
    canStartPlay = true;
}

}
