/*
 * Moves the pieces of a level and turns the ball's contacts into a win, a loss or a collected
 * star. Hoops and stars share the movement of `MovingObject`, which tweens between a remembered
 * rest position and an offset from it. When the ball leaves a hoop's trigger, the hoop marks it as
 * dunked and half a second later reports success to `LemraManager`; a game-over trigger reports
 * failure instead. Both paths check the ball's `Dunked` flag, so after the first dunk neither
 * another hoop nor a game-over trigger counts.
 */
#include "games/basketball/cut_and_dunk/dunk_pieces.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "framework/settings/vibration_manager.h"
#include "games/basketball/cut_and_dunk/lemra_manager.h"

namespace recess::basketball {
namespace {

constexpr float kStepAfterDunk = 0.02f;
constexpr float kSuccessDelay = 0.5f;
constexpr std::string_view kSuccessCall = "TriggerLevelSuccess";

constexpr float kStarSwayDegrees = 120;
constexpr float kStarSway = 2;
constexpr float kStarShrink = 0.25f;

}

void MovingObject::OnFirstFrame() {
    if (moveOnStart) InitMovement();
}

void MovingObject::InitMovement() {
    // The rest position is read at this moment, so the object must stand in its place when this is
    // called; `goBack` and `goIn` both measure from it.
    defaultPosition = Owner().LocalPosition();
    if (MovementOffset == Vector2(0)) return;
    const Vector3 target = defaultPosition + Vector3(MovementOffset, 0);
    Tween leg = TweenLocalPosition(Owner(), target, MovementDuration).Ease(MovementEase);
    // With a pause, `goBack` and `goIn` keep scheduling each other. For a duration of 3 and a
    // pause of 1, the object arrives at 3 s, leaves at 4, is back at 7 and leaves again at 8.
    if (PauseBetweenLoops > 0) {
        leg.OnComplete(this, &MovingObject::goBack);
    } else {
        leg.PingPong(0);
    }
}

void MovingObject::goBack() {
    TweenLocalPosition(Owner(), defaultPosition, MovementDuration)
        .Delay(PauseBetweenLoops)
        .Ease(MovementEase)
        .OnComplete(this, &MovingObject::goIn);
}

void MovingObject::goIn() {
    TweenLocalPosition(Owner(), defaultPosition + Vector3(MovementOffset, 0), MovementDuration)
        .Delay(PauseBetweenLoops)
        .Ease(MovementEase)
        .OnComplete(this, &MovingObject::goBack);
}

void PhysicsBasketBall::OnCreated() {
    r = Owner().Get<Body>();
}

void PhysicsBasketBall::OnFrame() {
    if (!Input::KeyPressed(Key::Escape)) return;
    // Puts the time scale back to normal before the reload, so that a changed scale does not carry
    // over into the new scene.
    Time::SetScale(1);
    ReloadScene();
}

void PhysicsBasketBall::OnContactEnter(const Contact& contact) {
    const Object& other = contact.OtherCollider.Owner();
    if (other.HasTag("Ground")) return;
    if (other.HasTag("Bounce")) {
        Log::Error("BOUNCE");
        // Keeps the direction and replaces the speed: with a magnitude of 20, a velocity of (3, 4,
        // 0) becomes (12, 16, 0).
        if (const auto pad = other.FindInParents<BouncePlatform>())
            r->SetVelocity(Unit(r->Velocity()) * pad->BounceMagnitude);
        OnImpact.Raise(true);
        return;
    }
    VibrationManager::VibrateLight();
    OnImpact.Raise(false);
    const auto renderer = contact.Other.FindInChildren<MeshRenderer>();
    if (!renderer || !impactParticles) return;
    impactParticles->StartColor = renderer->Tint();
    impactParticles->Owner().SetPosition(contact.Other.Position());
    impactParticles->Play();
}

void PhysicsBasketBall::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("GameOver") || Dunked || !LemraManager::Instance) return;
    // The marker is placed first because `LevelFailed` replaces the current level, and the ball's
    // position is needed before that.
    LemraManager::Instance->ShowGameOverFeedback(Owner().Position());
    LemraManager::Instance->LevelFailed();
}

void PhysicsBasketBall::DunkAnimation() {
    if (std::exchange(Dunked, true)) return;
    if (DunkParticles) DunkParticles->Play();
    if (DunkedGO) DunkedGO->SetActive(true);
    OnDunk.Raise();
    VibrationManager::VibrateSuccess();
}

void Hoop::OnFirstFrame() {
    if (OverrideHoopScale != 1) SetHoopScale(OverrideHoopScale);
    InitMovement();
}

// Multiplies the scales that the parts have now, and the back plate's offset with them so that it
// keeps its place against the hoop. One factor is remembered, so call `ResetScale` before applying
// another.
void Hoop::SetHoopScale(float f) {
    currentScale = f;
    if (BackPlate)
        BackPlate->SetLocalPosition(BackPlate->LocalPosition() * f).SetLocalScale(BackPlate->LocalScale() * f);
    if (HoopModel) HoopModel->SetLocalScale(HoopModel->LocalScale() * f);
    if (Colliders) Colliders->SetLocalScale(Colliders->LocalScale() * f);
}

void Hoop::ResetScale() {
    // A factor of 0 cannot be divided out again, so the parts then stay as they are.
    if (currentScale == 0) return;
    const float f = currentScale;
    if (BackPlate)
        BackPlate->SetLocalPosition(BackPlate->LocalPosition() / f).SetLocalScale(BackPlate->LocalScale() / f);
    if (HoopModel) HoopModel->SetLocalScale(HoopModel->LocalScale() / f);
    if (Colliders) Colliders->SetLocalScale(Colliders->LocalScale() / f);
    currentScale = 1;
}

void Hoop::OnTriggerEnter(Collider&) {
    Log::Info("enter");
}

void Hoop::OnTriggerExit(Collider& other) {
    if (!other.HasTag("BasketBall")) return;
    const auto ball = other.Owner().FindInParents<PhysicsBasketBall>();
    // A ball that drops back through a hoop after its dunk must not restart the success delay.
    if (!ball || ball->Dunked) return;
    ball->DunkAnimation();
    Time::SetScale(1);
    Time::SetPhysicsStep(kStepAfterDunk);
    if (NetModelGO) {
        TweenScale(NetModelGO, Axis::X, 1.5f, 0.1f).PingPong(3);
        TweenScale(NetModelGO, Axis::Y, 0.75f, 0.2f).PingPong(1);
    }
    if (DunkParticles) DunkParticles->Play();
    CancelCalls(kSuccessCall);
    CallAfter(kSuccessCall, kSuccessDelay, &Hoop::TriggerLevelSuccess);
}

void Hoop::TriggerLevelSuccess() {
    if (LemraManager::Instance) LemraManager::Instance->LevelSuccess(false);
}

void BonusStar::OnFirstFrame() {
    if (ModelGO) {
        TweenLocalEuler(ModelGO, Axis::Z, kStarSwayDegrees, kStarSway).Ease(Ease::InOutQuad).PingPong(0);
    }
    InitMovement();
}

void BonusStar::OnTriggerEnter(Collider& other) {
    // The exchange stands first, so it runs whatever the tag is. With the tests swapped, other
    // objects would no longer use up the star.
    if (std::exchange(Collected, true) || !other.HasTag("BasketBall")) return;
    if (CollectParticles) CollectParticles->Play();
    OnCollected.Raise();
    VibrationManager::VibrateSuccess();
    // This marks the star for the current attempt; it joins the stored total when the level is
    // won.
    if (LemraManager::Instance) LemraManager::Instance->CollectedStar();
    if (ModelGO) TweenScale(ModelGO, Vector3(0), kStarShrink).Ease(Ease::InBack).ThenDeactivate();
}

}
