/*
 * Runs a climb in which a ball is shot from cannon to cannon up to a final block. A tap frees the
 * ball and pushes it towards the current cannon's target; a catch trigger seats it in the next
 * cannon, moves the camera there and starts that cannon's swing, slide or timed shot. Cannons find
 * their successor by index in the cannon manager's list. Boxes touched by the ball gather in the
 * breakable manager and blow up together after a short delay.
 */
#include "games/shooters/hop/cannon_hop.h"

#include <cmath>

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/camera/camera_feedback.h"

namespace recess::hop {
namespace {

// Where a caught ball comes to rest above the pivot; the scene seats the ball at the same 0.2 at
// the start.
constexpr float kSeatHeight = 0.2f;
constexpr float kSeatSeconds = 0.2f;
// The scene's AlongTilt places the cannon after a tilted one for this same 50 degrees, so the two
// must change together.
constexpr float kLastTilt = 50;
constexpr float kAutoShootDelay = 0.5f;
// A ground contact before this time marks a box as standing there; a later one counts as a fall
// and breaks it.
constexpr float kGroundGrace = 0.5f;
constexpr Color kPrimedColor{0.95f, 0.2f, 0.2f, 1};

}

void Abrix_Player::OnFirstFrame() {
    Physics::SetGravity(physicsGravity);
    // With the first cannon at the origin and the camera rig at (0, 3, -15) this is (0, -3, 15).
    // The list must already hold a cannon.
    startingCameraOffset =
        Abrix_CannonManager::Instance->spawnedCannons[0]->Owner().Position() - gameCamera->Position();
}

void Abrix_Player::OnFrame() {
    // Any tap fires, in flight as well.
    if (Input::PointerPressed()) Shoot();
}

void Abrix_Player::Shoot() {
    // Let go of the pivot first, so that the cannon's swing no longer carries the ball along.
    Owner().SetParent({});
    // The impulse has no effect on a kinematic body, so the ball is made dynamic before it.
    playerRigidbody->SetKinematic(false);
    playerRigidbody->AddForce(Unit(target->Position() - Owner().Position()) * shootingPower, ForceMode::Impulse);
    currentCannon->OnPlayerShot();
}

void Abrix_Player::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Tank")) {
        Log::Error("Cannon touched without cannon script");
        return;
    }
    // The tagged trigger sits on a child of the pivot, so the cannon is found by going up the
    // parents.
    if (const auto cannon = other.Owner().FindInParents<Abrix_Cannon>()) TouchCannon(*cannon);
}

void Abrix_Player::TouchCannon(Abrix_Cannon& newCannon) {
    currentCannon = newCannon;
    playerRigidbody->SetKinematic(true);
    // As a child of the pivot the ball follows the cannon's swing or slide. It snaps sideways to
    // the middle at once and glides the rest of the way into the seat.
    Owner().SetParent(newCannon.pivot);
    const Vector3 local = Owner().LocalPosition();
    Owner().SetLocalPosition({0, local.y, local.z});
    TweenLocalPosition(Owner(), {0, kSeatHeight, 0}, kSeatSeconds);
    target = newCannon.target;
    // A quick second catch may come while the camera still moves, and two tweens would pull it to
    // different places.
    CancelTweens(gameCamera);
    // Keeps the starting distance: a cannon at height 4 sends the camera to height 7 and z -15.
    const Vector3 goal = newCannon.Owner().Position() - startingCameraOffset;
    TweenPosition(gameCamera, {0, goal.y, goal.z}, cameraTranslationDuration).Ease(Ease::InOutSine);
    newCannon.OnPlayerEnter();
}

void Abrix_Player::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("Block")) TouchFinalTarget(contact.Points.front().Position);
}

void Abrix_Player::TouchFinalTarget(Vector3 point) {
    playerRigidbody->SetKinematic(true);
    // The scene's Round component takes a scale of 0 as the sign that the ball has splashed.
    playerModel->SetLocalScale(0);
    finalPaintSplash->SetLocalScale(0);
    TweenScale(finalPaintSplash, Vector3(1), 0.2f);
    if (splashParticles) splashParticles->Play();
    finalPaintSplash->SetPosition(point);
}

void Abrix_Cannon::OnFirstFrame() {
    if ((autoShoot || isTransition) && modele) modele->SetTint(Abrix_CannonManager::Instance->autoCannonColor);
}

void Abrix_Cannon::OnPlayerEnter() {
    // A ball that drops back in is seated again by TouchCannon, but the movement tweens and the
    // timed shot are not started a second time.
    if (playerEntered) return;
    playerEntered = true;
    if (viseur) viseur->SetActive(true);
    if (paintParticles) paintParticles->Play();
    const auto& cannons = Abrix_CannonManager::Instance->spawnedCannons;
    // The last cannon has none after it, and aims at none.
    nextCannon = cannonId + 1 < Count(cannons) ? cannons[cannonId + 1] : Ref<Abrix_Cannon>();
    // Of seven cannons, ids 0 to 4 start moving at once, id 5 first tilts towards the last one,
    // and id 6 has no successor and stays still.
    if (cannonId + 2 < Count(cannons)) {
        LaunchMovement();
    } else if (nextCannon) {
        TweenLocalEuler(Owner(), {kLastTilt, 0, 0}, 0.2f).OnComplete(*this, &Abrix_Cannon::LaunchMovement);
    }
    if (autoShoot) {
        CallAfter("AutoShoot", kAutoShootDelay, &Abrix_Cannon::AutoShoot);
    } else if (isTransition) {
        TweenLocalEuler(Owner(), {50, 0, 0}, 0.4f).OnComplete(*this, &Abrix_Cannon::AutoShoot);
    }
}

void Abrix_Cannon::LaunchMovement() {
    if (!nextCannon) return;
    // Rotation wins when both flags are set.
    if (isRotating) {
        BeginRotation();
    } else if (isTranslating) {
        BeginTranslation();
    }
}

void Abrix_Cannon::AutoShoot() {
    Abrix_Player::Instance->Shoot();
}

void Abrix_Cannon::BeginRotation() {
    const Vector3 toNext = nextCannon->Owner().Position() - Owner().Position();
    const float a = std::atan2(toNext.y, toNext.x) * 180 / kPi;
    // The barrel points along its up axis, hence the 90. With the next cannon straight above, a is
    // 90 and the swing of 40 starts at 90 - 90 - 20 = -20 degrees.
    const float from = a - 90 - rotationAmplitude / 2;
    TweenLocalEuler(Owner(), Axis::Z, from, rotationDuration / 2);
    TweenAroundLocal(Owner(), kForward, rotationAmplitude, rotationDuration)
        .Delay(rotationDuration / 2)
        .Ease(rotationEase)
        .PingPong(0);
}

void Abrix_Cannon::BeginTranslation() {
    // Moves the pivot and not the cannon itself, so the seat and the target slide while the
    // position that the camera follows stays put. The delay below lets this first move finish.
    TweenLocalPosition(pivot, Axis::X, -translationDistance / 2, translationDuration / 2);
    TweenLocalPosition(pivot, Axis::X, translationDistance, translationDuration)
        .Delay(translationDuration / 2)
        .Ease(translationEase)
        .PingPong(0);
}

void Abrix_Cannon::OnPlayerShot() {
    if (shootParticles) shootParticles->Play();
    if (viseur) viseur->SetActive(false);
}

void Abrix_Breakable::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("Ground")) {
        if (Time::Now() < kGroundGrace) {
            GroundCube = true;
        } else {
            Explode();
        }
    } else if (contact.Other.HasTag("Player")) {
        Prime();
    }
}

void Abrix_Breakable::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) Prime();
}

void Abrix_Breakable::Prime() {
    if (Primed) return;
    Abrix_BreakableManager::Instance->AddPrimed(*this);
    Primed = true;
    CancelTween(tweenId);
    // Fades from the current tint to red in 0.25 s, which is over before the default delay of 0.5
    // s sets the box off.
    tweenId = TweenProperty(
        *ModelGO, [](const MeshRenderer& renderer) { return renderer.SharedMaterial()->Tint; },
        [](MeshRenderer& renderer, Color color) { renderer.SetTint(color); }, kPrimedColor, 0.25f);
}

void Abrix_Breakable::Explode() {
    ModelGO->Owner().SetActive(false);
    if (ExplosionParticles) {
        // Detached, so that the burst stays where it began even if the crate moves on.
        ExplosionParticles->Owner().SetParent({});
        ExplosionParticles->Play();
    }
}

void Abrix_Breakable::SetColor(Color c) {
    ModelGO->SetTint(c);
}

void Abrix_BreakableManager::OnFirstFrame() {
    for (const auto& box : BeakablesInLevel) {
        // A look, so it draws from the effects' stream and leaves the game's own alone.
        const float u = EffectsRandom().Float(0, 1);
        const float v = EffectsRandom().Float(RandomBreakableColorRange.x, RandomBreakableColorRange.y);
        // The product of the two draws leans towards the start of the gradient: 0.5 and 0.8 give
        // 0.4.
        box->SetColor(BreakableColors.At(u * v));
    }
}

void Abrix_BreakableManager::AddPrimed(Abrix_Breakable& breakable) {
    if (std::ranges::find(PrimedBreakables, Ref<Abrix_Breakable>(breakable)) != PrimedBreakables.end()) return;
    PrimedBreakables.emplace_back(breakable);
    // Each new box restarts the wait for all of them: one primed at 0 s and another at 0.3 s both
    // go off at 0.8 s.
    CancelCalls("ExplodePrimedBreakables");
    CallAfter("ExplodePrimedBreakables", PrimeDelay, &Abrix_BreakableManager::ExplodePrimedBreakables);
}

void Abrix_BreakableManager::ExplodePrimedBreakables() {
    for (const auto& box : PrimedBreakables) {
        // A box may have been destroyed while it waited.
        if (!box) continue;
        box->Explode();
        if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeHard();
    }
    PrimedBreakables.clear();
}

void Abrix_BreakableManager::FindBreakablesInScene() {
    BeakablesInLevel = FindAllInScene<Abrix_Breakable>();
}

}
