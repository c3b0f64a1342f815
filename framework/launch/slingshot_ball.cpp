/*
 * Launches the ball with fixed jumps to either side, and uses tweens to teleport and burst it. A
 * teleport is a chain in which each stage starts the next on completion, and the body stays
 * kinematic until the last one ends.
 */
#include "framework/launch/slingshot_ball.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"

namespace recess {
namespace {

constexpr float kShrinkSeconds = 0.1f;
constexpr float kTravelSeconds = 0.5f;

}

void SlingshotBall::OnFrame() {
    if (IsAlive && Input::KeyPressed(Key::Escape)) ReloadScene();
}

void SlingshotBall::JumpLeft() {
    if (!IsAlive) return;
    SetKinematic(false);
    Jump(-FixedJumpForce.x, FixedJumpForce.y);
}

void SlingshotBall::JumpRight() {
    if (!IsAlive) return;
    SetKinematic(false);
    Jump(FixedJumpForce.x, FixedJumpForce.y);
}

void SlingshotBall::JumpLR() {
    Jump(lr * FixedJumpForce.x, FixedJumpForce.y);
    // Flips the side for the next call: from 1, a force of (3, 8) gives (3, 8), then (-3, 8).
    lr = -lr;
}

void SlingshotBall::SetPosition(Vector3 p) {
    StopMoving();
    Owner().SetRotation(kNoRotation).SetPosition(p);
    if (!Trail) return;
    Trail->SetEnabled(true);
    // Comes after the move, so that no streak joins the old place to the new one.
    Trail->Clear();
}

void SlingshotBall::Teleport(Vector3 entry, Vector3 pos, bool /*keepVelocity*/) {
    SaveSpin();
    SetKinematic(true);
    // Tweens still running on the ball would pull against the new ones.
    CancelTweens(this);
    TweenScale(this, Vector3(0), kShrinkSeconds);
    TweenPosition(this, entry, kShrinkSeconds).OnComplete(this, [this, pos] {
        // Shrinking takes 0.1 seconds, the unseen trip 0.5 and growing back 0.1, so physics
        // resumes after about 0.7.
        TweenPosition(this, pos, kTravelSeconds).OnComplete(this, &SlingshotBall::Emerge);
    });
}

void SlingshotBall::Emerge() {
    TweenScale(this, Vector3(1), kShrinkSeconds).OnComplete(this, [this] {
        SetKinematic(false);
        RestoreSpin();
    });
}

void SlingshotBall::Explode() {
    // The fragments wait until the sphere has shrunk to nothing; the easing makes it swell
    // slightly first.
    TweenScale(Sphere, Vector3(0), kShrinkSeconds)
        .Ease(Ease::InBack)
        .OnComplete(SphereFragments, &ParticleSystem::Play);
}

}
