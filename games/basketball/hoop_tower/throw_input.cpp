/*
 * Turns pointer events into holding, aiming and throwing a ball. A press takes the ball from the
 * game manager and starts it towards the finger; the frame step then follows the finger until a
 * drag begins, and from there the drag events do. The drag's end either aims and shoots or calls
 * RestPos, as does a release without a drag. The release has to arrive while `drag` is still set,
 * or RestPos would also be called on a ball just thrown.
 */
#include "games/basketball/hoop_tower/throw_input.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/level_builder.h"

namespace recess::hoop_tower {
namespace {

/// How far the ball may follow the finger in one step, in world units.
constexpr float kFollowStep = 0.5f;
constexpr float kGrabSeconds = 0.1f;

bool OneTouchAtMost() {
    return Input::TouchCount() <= 1;
}

}

bool ControlManager_Brenx_Follow::HandlesBall() const {
    return currentBall && !currentBall->IsDoomed();
}

Vector3 ControlManager_Brenx_Follow::HoldingPoint(Vector2 screen) const {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 world = camera->ScreenToWorld({screen, distanceZ});
    // The z is replaced so that the ball stays in one upright plane, wherever the camera's tilt
    // would put the point.
    return {world.x, world.y, camera->Owner().Position().z + distanceZ};
}

void ControlManager_Brenx_Follow::StepTowards(Vector3 point) {
    const Vector3 from = currentBall->Position();
    const Vector3 step = point - from;
    const float length = Length(step);
    // Two units away, the ball covers 0.5, a quarter of the way. Within a step it lands on the
    // point itself, which also keeps a zero length out of the division.
    currentBall->SetPosition(length <= kFollowStep ? point : from + step * (kFollowStep / length));
}

void ControlManager_Brenx_Follow::OnFrame() {
    if (!touch || Input::TouchCount() < 1 || !HandlesBall()) return;
    CancelTweens(*currentBall);
    StepTowards(HoldingPoint(Input::Touches().front().Position));
}

void ControlManager_Brenx_Follow::OnPress(const PointerEvent& event) {
    if (!OneTouchAtMost()) return;
    currentBall = GameManager_Brenx::Instance->GetBall();
    if (!currentBall) return;
    CancelTweens(*currentBall);
    TweenPosition(*currentBall, HoldingPoint(event.Position), kGrabSeconds).Ease(Ease::OutBack);
    touch = true;
    changeDirection = false;
    GameManager_Brenx::Instance->StopShake();
}

void ControlManager_Brenx_Follow::OnDragStart(const PointerEvent& event) {
    touch = false;
    if (!OneTouchAtMost()) return;
    drag = true;
    beginDragPosition = event.Position;
}

void ControlManager_Brenx_Follow::OnDrag(const PointerEvent& event) {
    if (!OneTouchAtMost() || !HandlesBall()) return;
    const Vector2 p = event.Position;
    currentDragRatio = Clamp01(Length(p - beginDragPosition) / Length(MaxPixelAmplitude));
    if (p.y > lastPos.y) {
        // A rise after a pause or a pull-back starts the flick afresh, from its lowest point.
        if (changeDirection) {
            changeDirection = false;
            beginDragPosition = p;
        }
    } else {
        changeDirection = true;
    }
    lastPos = p;
    CancelTweens(*currentBall);
    StepTowards(HoldingPoint(p));
}

Vector3 ControlManager_Brenx_Follow::Aim(Vector2 flick) const {
    Vector3 direction{flick.x, 0, flick.y};
    const LevelManagerCylindre_Brenx& levels = LevelManagerCylindre_Brenx::Current();
    if (levels.isBonusLevel) return direction;
    const Vector3 toHoop = levels.GetPositionHoop() - currentBall->Position();
    // The flick's sideways slope is carried to the hoop's depth, then pulled towards the hoop.
    direction = {direction.x * toHoop.z / direction.z, 0, toHoop.z};
    // A flick of (30, 120) at a hoop 8 deep gives 30 * 8 / 120 = 2 sideways. A correction of 0.5
    // then halves the gap to the hoop's own x and lifts the aim by half the hoop's height over the
    // ball.
    return direction + (toHoop - direction) * AngleCorrection;
}

void ControlManager_Brenx_Follow::OnDragEnd(const PointerEvent& event) {
    if (!OneTouchAtMost()) return;
    if (!HandlesBall()) {
        drag = false;
        return;
    }
    const Vector2 p = event.Position;
    const Vector2 flick = p - beginDragPosition;
    GameManager_Brenx& game = *GameManager_Brenx::Instance;
    // A throw needs a finger that ends above its last drag event, and the ball must still be the
    // game's current one. The check on flick.y also keeps Aim from dividing by zero.
    if (canShoot && flick.y > 0 && p.y > lastPos.y && game.GetBall() == currentBall) {
        game.RotateBallForward(Aim(flick));
        game.Shoot(currentDragRatio, flick.x);
        currentBall->Get<BehaviourBall_Brenx>().ballThrow = true;
    } else {
        currentBall->Get<BehaviourBall_Brenx>().RestPos(false);
    }
    drag = false;
}

void ControlManager_Brenx_Follow::OnRelease(const PointerEvent&) {
    touch = false;
    if (drag || !HandlesBall() || !OneTouchAtMost()) return;
    currentBall->Get<BehaviourBall_Brenx>().RestPos(false);
}

}
