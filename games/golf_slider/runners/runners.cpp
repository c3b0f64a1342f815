/*
 * Moves the players and obstacles of four small games: a lane runner, a flyer, a bouncing ball and
 * a charged jump. The two runners share the CanMove gate, which the GameManager's start and end
 * events open and close, and both score through Woosh. The ball needs no input: each tween starts
 * the next step on completion, from BounceLocal to Down to Impact and back. The jump is timed
 * between a press and its release.
 */
#include "games/golf_slider/runners/runners.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/flow/game_manager.h"
#include "framework/settings/vibration_manager.h"

namespace recess::golf {
namespace {

/// What both runners do as they pass a trigger.
void Woosh() {
    Log::Info("woosh");
    GameManager::Instance->AddScore(1);
    VibrationManager::VibrateMedium();
}

/// From 0 to 100, the upper end included.
float Percent() {
    return Random().Float(0, 100);
}

}

void SessionRunner::OnFirstFrame() {
    GameManager::OnGameStarted.Add(this, &SessionRunner::StartRunning);
    GameManager::OnGameEnded.Add(this, &SessionRunner::StopRunning);
}

void SessionRunner::OnDestroyed() {
    // The events are static and outlive this object, so a listener left in them would point at a
    // destroyed runner.
    GameManager::OnGameStarted.Remove(this);
    GameManager::OnGameEnded.Remove(this);
}

void DashPlayer::OnFrame() {
    if (!CanMove) return;
    // Rebuilt from nothing each frame, so letting go brings the runner back to the middle lane.
    left = right = false;
    const float middle = Screen::Width() / 2;
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Ended) continue;
        if (touch.Position.x < middle) left = true;
        if (touch.Position.x > middle) right = true;
    }
    if (Input::KeyHeld(Key::Left)) left = true;
    if (Input::KeyHeld(Key::Right)) right = true;

    // Left alone gives 0 - 4 = -4, right alone 4, and both together cancel out to 0.
    TargetX = (right ? MaxAmplitude : 0) - (left ? MaxAmplitude : 0);
    // A tween starts only when the target changes; otherwise it would begin again every frame.
    // Cancelling first keeps two slides from pulling at X together.
    if (TargetX != lastTargetX) {
        lastTargetX = TargetX;
        CancelTweens(Owner());
        TweenLocalPosition(Owner(), Axis::X, TargetX, MovementDuration);
    }
    Owner().Find<Body>()->SetVelocity(kForward * MovingSpeed);
}

void DashPlayer::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("Enemy")) GameManager::Instance->GameOver();
}

void DashPlayer::OnTriggerEnter(Collider&) {
    Woosh();
}

void DashObstacle::Shuffle() {
    for (const auto& part : {L, C, R, Coin}) part->SetActive(false);
    ShowOne();
    // The second draw is independent and may pick the same block again. With two draws at most,
    // one of the three lanes stays open.
    if (Percent() < 50) ShowOne();
}

void DashObstacle::ShowOne() {
    // Below 30 is the left block, from there to 60 the right, the rest the middle: 45 shows R, 72
    // shows C. The coin goes to a side that this block leaves free, and a second draw may move it.
    const float r = Percent();
    if (r < 60) {
        (r < 30 ? L : R)->SetActive(true);
        if (Percent() < 50) Coin->SetLocalPosition({0, 1.5f, 2}).SetActive(true);
        return;
    }
    C->SetActive(true);
    if (Percent() < 50) {
        const float x = Percent() < 50 ? -3.f : 3.f;
        Coin->SetLocalPosition({x, 1.5f, 2}).SetActive(true);
    }
}

void DashControlZone::OnFrame() {
    if (const auto camera = Camera::Main()) AngleOffset = -camera->Owner().Euler().y;
}

void FlyPlayer::OnFrame() {
    const auto& zone = DashControlZone::Instance;
    if (!zone || !CockpitGO) return;
    const Vector2 drag = zone->CurrentDrag();
    // A zero drag has no direction, so it is handled apart. At a drag ratio of 0.5 and an
    // amplitude of 5 the cockpit sits 2.5 from the centre.
    const Vector2 offset = Length(drag) > 0 ? Unit(drag) * (MovementAmplitude * zone->CurrentDragRatio()) : Vector2(0);
    CockpitGO->SetLocalPosition({offset.x, offset.y, 0});
}

void FlyPlayer::OnPhysicsStep() {
    if (CanMove) Owner().Find<Body>()->SetVelocity(kForward * MovingSpeed);
}

void FlyPlayer::OnTriggerEnter(Collider&) {
    Woosh();
}

void FlyObstacle::Place() {
    // Only the child moves; the object that carries this component keeps its place in the line.
    obstacleGO->SetLocalPosition(Random().InUnitSphere() * Amplitude);
    obstacleGO->SetLocalEuler({0, 0, Random().Float(0, 360)});
}

void BouncePlayer::OnFirstFrame() {
    CallAfter("BounceLocal", delay, &BouncePlayer::BounceLocal);
}

void BouncePlayer::BounceLocal() {
    CancelTween(tweenBounce);
    CancelTween(tweenBounceShadow);
    if (ShadowGO) tweenBounceShadow = TweenScale(ShadowGO, ScaleMinUp, BounceUpDuration).Ease(BounceUpEase);
    tweenBounce = TweenLocalPosition(BallGO, Axis::Y, BounceLocalHeight, BounceUpDuration)
                      .Ease(BounceUpEase)
                      .OnComplete(this, &BouncePlayer::Down);
}

void BouncePlayer::Down() {
    CancelTween(tweenBounceShadow);
    if (ShadowGO) {
        // Same delay and duration as the ball's fall, so the shadow is full-sized just as the ball
        // lands.
        tweenBounceShadow =
            TweenScale(ShadowGO, ScaleMaxDown, BounceDownDuration).Delay(UpAirDelay).Ease(BounceDownEase);
    }
    tweenBounce = TweenLocalPosition(BallGO, Axis::Y, 0, BounceDownDuration)
                      .Delay(UpAirDelay)
                      .Ease(BounceDownEase)
                      .OnComplete(this, &BouncePlayer::Impact);
}

void BouncePlayer::Impact() {
    if (ImpactParticles) ImpactParticles->Play();
    CancelTween(tweenBounceShadow);
    if (ShadowGO) {
        tweenBounceShadow = TweenScale(ShadowGO, Axis::X, ScaleMaxDown.x * BounceImpactScale.x, BounceImpactDuration)
                                .Ease(BounceImpactEase);
    }
    tweenBounce = TweenScale(BallGO, BounceImpactScale, BounceImpactDuration)
                      .Ease(BounceImpactEase)
                      .PingPong(1)
                      .OnComplete(this, &BouncePlayer::BounceLocal);
    Landed.Raise();
}

void Kovin_PlayerControl::OnFrame() {
    if (Input::KeyPressed(Key::Escape)) ReloadScene();
    if (Input::PointerPressed()) ChargeJump();
    if (Input::PointerReleased()) ReleaseJump();
}

void Kovin_PlayerControl::ChargeJump() {
    // A second press while charging must not restart the clock.
    if (charging) return;
    charging = true;
    timeOfCharge = Time::Now();
    tweenId = TweenScale(MODEL, ChargeMaxScale, TimeForMaxJump).Ease(ChargeEase);
}

void Kovin_PlayerControl::ReleaseJump() {
    // A release with no charge before it counts as 0 seconds, which is under MinTimeForJump and so
    // hops.
    const float t = timeOfCharge == 0 ? 0 : Time::Now() - timeOfCharge;
    Log::Info("Charge time : " + std::to_string(t));
    charging = false;
    if (t < MinTimeForJump) {
        SmallJump();
        return;
    }
    if (t > TimeForJumpCancel) {
        CancelJump();
        return;
    }
    // With the defaults, 0.5 seconds gives k = 0.5, a force of 8.5 and a torque of 1.5. From 1 to
    // 2 seconds k stays at 1, so the force holds at 12 until the cancel limit.
    const float k = Clamp01(t / TimeForMaxJump);
    const float force = Lerp(MinJumpForce, MaxJumpForce, k);
    auto& body = *Owner().Find<Body>();
    body.AddForce(JumpDirection * force, ForceMode::Impulse);
    body.AddTorque(kForward * (MaxJumpTorque * k), ForceMode::Force);
    CancelTween(tweenId);
    TweenScale(MODEL, NormalScale, 0.2f).Ease(Ease::OutBack);
    Jumped.Raise(force);
}

void Kovin_PlayerControl::SmallJump() {
    CancelTween(tweenId);
    TweenScale(MODEL, NormalScale, 0.1f);
    auto& body = *Owner().Find<Body>();
    body.AddForce(JumpDirection * SmallJumpForce, ForceMode::Impulse);
    body.AddTorque(kForward * SmallJumpTorque, ForceMode::Force);
    Jumped.Raise(SmallJumpForce);
}

void Kovin_PlayerControl::CancelJump() {
    // Undoes the squash without a force and without raising Jumped, so listeners count no jump.
    CancelTween(tweenId);
    TweenScale(MODEL, NormalScale, 0.2f).Ease(Ease::OutBounce);
}

}
