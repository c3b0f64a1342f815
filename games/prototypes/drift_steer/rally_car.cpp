/*
 * Drives the rally car through one session, from ignition to a crash or the finish. Both endings
 * clear IsAlive first, which stops scoring and keeps a finished car from still losing the level.
 */
#include "games/prototypes/drift_steer/rally_car.h"

#include "framework/flow/game_manager.h"

namespace recess::prototypes {
namespace {

constexpr float kCrashSeconds = 0.7f;
constexpr float kBrakingSeconds = 1.2f;

}

void RallyCar::OnFirstFrame() {
    GameManager::OnGameStarted.Add(this, &RallyCar::Ignite);
}

void RallyCar::OnFrame() {
    DriftSteerControl::OnFrame();
    if (!IsAlive) return;
    const float share = Owner().Position().z / Course->Length;
    // Halfway along a road of 260, z is 130 and the score 50. The clamp keeps a car behind the
    // start at 0.
    GameManager::Instance->SetCurrentScore(FloorToInt(100 * Clamp01(share)));
    if (share >= 1) Finish();
}

void RallyCar::CarLeftTheRoad() {
    if (!IsAlive) return;
    IsAlive = false;
    currentRotation = targetRotation = 0;
    // A kinematic body stays where it crashed while the blast plays, until the game over follows.
    r->Halt().SetKinematic(true);
    Crashed.Raise();
    CallAfter("GameOver", kCrashSeconds, [] { GameManager::Instance->GameOver(); });
}

void RallyCar::Finish() {
    ReleaseJoystick();
    IsAlive = false;
    // The car rolls out past the line as its drive fades to 0, instead of stopping dead.
    TweenValue(this, ForwardForce, 0, kBrakingSeconds).OnUpdate(this, [this](float force) { ForwardForce = force; });
    DriftingLateralForce = 0;
    GameManager::Instance->LevelSuccess();
}

}
