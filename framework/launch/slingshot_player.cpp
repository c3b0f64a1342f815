/*
 * Stores each drag from the control zone and turns it into a push on a 3D body, with an arrow to
 * show the aim. `CurrentDrag` is the shared state: the arrow's facing, length and scale and the
 * force of `Jump()` all come from it. `PrepareJump` has to succeed before `Jump(x, z)` does
 * anything, and the arrow is refreshed each frame in between.
 */
#include "framework/launch/slingshot_player.h"

#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "framework/camera/camera_feedback.h"
#include "framework/flow/game_manager.h"
#include "framework/input/control_zone.h"

namespace recess {
namespace {

constexpr float kRestingSpeed = 0.25f;
constexpr float kArrowInSeconds = 0.1f;
constexpr float kArrowOutSeconds = 0.15f;

}

void ScalableTrajectory::ShowTrajectory() {
    // Runs once per showing; restarting the tween on each frame would keep it from finishing.
    if (!showing) {
        showing = true;
        CancelTweens(this);
        TweenScale(this, Vector3(ScaleAmplitude.x), kArrowInSeconds);
    }
    const SlingshotPlayer& player = *SlingshotPlayer::Instance;
    const float ratio = player.CurrentJumpForceRatio();
    Owner().Face(player.CurrentJumpForce());
    for (int i = 0; i < Count(ArrowParts); ++i) {
        const float share = static_cast<float>(i + 1) / static_cast<float>(ArrowParts.size());
        // With 4 parts, a `MaxAmplitude` of 2 and a ratio of 0.5, the parts sit at 0.25, 0.5, 0.75
        // and 1.
        ArrowParts[i]->SetLocalPosition(kForward * (share * MaxAmplitude * ratio));
    }
    // Left to the opening tween while that runs, since both write the scale.
    if (!HasTweens(this)) Owner().SetLocalScale(Lerp(ScaleAmplitude.x, ScaleAmplitude.y, ratio));
}

void ScalableTrajectory::HideTrajectory() {
    showing = false;
    CancelTweens(this);
    TweenScale(this, Vector3(0), kArrowOutSeconds);
}

void SlingshotPlayer::OnCreated() {
    SlingshotBall::OnCreated();
    r = Owner().Get<Body>();
    Instance = this;
}

void SlingshotPlayer::OnFirstFrame() {
    ControlZone::OnPointerUpEvent.Add(this, &SlingshotPlayer::OnRelease);
    ControlZone::OnDragEvent.Add(this, &SlingshotPlayer::OnDrag);
}

void SlingshotPlayer::OnFrame() {
    SlingshotBall::OnFrame();
    if (IsAlive && preparingJump) Trajectory->ShowTrajectory();
}

void SlingshotPlayer::OnRelease() {
    Log::Info("ano jump");
    Jump();
}

void SlingshotPlayer::OnDrag(Vector2 direction, float /*force*/) {
    Log::Info("ano drag");
    CurrentDrag = direction;
}

bool SlingshotPlayer::Moving() const {
    return Length(r->Velocity()) > kRestingSpeed;
}

void SlingshotPlayer::PrepareJump() {
    if (!Moving()) preparingJump = true;
}

void SlingshotPlayer::Jump() {
    if (!IsAlive) return;
    // Forces do not move a kinematic body, so the flag goes first.
    r->SetKinematic(false);
    Log::Info("Jumpforce : " + ToText(CurrentJumpForce()));
    r->AddForce(CurrentJumpForce());
}

void SlingshotPlayer::Jump(float x, float z) {
    if (!IsAlive || !preparingJump) return;
    Trajectory->HideTrajectory();
    preparingJump = false;
    Log::Info("Jump : " + ToText(x) + " " + ToText(z));
    if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeSoft();
    r->Halt().SetKinematic(false).AddForce(ForceFor({x, z}), ForceModeUsed);
}

void SlingshotPlayer::OnTriggerExit(Collider& other) {
    if (!IsAlive || !other.HasTag("PlayZone")) return;
    // Cleared before the call, so that a further exit cannot end the game twice.
    IsAlive = false;
    GameManager::Instance->GameOver();
}

}
