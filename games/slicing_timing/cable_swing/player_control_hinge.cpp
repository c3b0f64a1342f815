/*
 * Swings the player from the ceiling on a cable. A press casts a ray along CableOrientation and
 * hangs the body from a hinge at the hit point; each physics step then pulls on the cable until a
 * release, or contact with ground or ceiling, lets go. Jovra_ControlZone turns pointer events into
 * those presses and releases. A run ends once, at the end line or by Die, with m_Ended letting
 * only the first of them through.
 */
#include "games/slicing_timing/cable_swing/player_control_hinge.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "framework/flow/game_manager.h"
#include "framework/input/roles.h"
#include "framework/motion/follow_game_object.h"
#include "games/slicing_timing/cable_swing/cable_pull.h"

namespace recess::slicing_timing {
namespace {

constexpr float kAimReach = 100;
constexpr float kShotReach = 1000;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kDeathCameraSeconds = 1.5f;
constexpr float kDeathCameraOffset = 10;
/// Slower than this upward, a rider on the ground rests there.
constexpr float kRestingSpeed = 1;

LayerMask CeilingLayer() {
    return Layer::Named("Ceiling");
}

std::optional<RayHit> CastAtCeiling(Vector3 from, Vector3 direction, float reach) {
    // The direction is made unit length, so reach is a true distance however long CableOrientation
    // is. The result is empty when no ceiling lies within it.
    return Physics::CastRay({from, Unit(direction)}, reach, CeilingLayer(), Triggers::Ignore);
}

}

void Jovra_PlayerControlHinge::OnCreated() {
    Instance = this;
    r = Owner().Find<Body>();
}

Vector3 Jovra_PlayerControlHinge::AnchorPosition() const {
    return CableJoint->Owner().Position();
}

void Jovra_PlayerControlHinge::OnFingerDown() {
    if (!CanMove) return;
    GameManager::Instance->StartSession();
    // Contacts are ignored until this is set, so the player doesn't bounce before the first press.
    started = true;
    ShootCableWithDelay();
}

void Jovra_PlayerControlHinge::OnFingerUp() {
    if (CanMove) ReleaseCable();
}

void Jovra_PlayerControlHinge::ShootCableWithDelay(float) {
    CableLine->Owner().SetActive(true);
    // An earlier tween left running would go on writing the line's points, and in the delayed mode
    // its completion would fire a second shot.
    CancelTween(tweenCable);
    if (TetherCableInstantly) {
        // Tethers before the tween starts, because updateCableDisplay then draws towards the
        // anchor, which has to be at the new hit point already.
        ShootCable();
        tweenCable =
            TweenValue(Owner(), 0, 1, CableShootDuration).OnUpdate(this, &Jovra_PlayerControlHinge::updateCableDisplay);
    } else {
        tweenCable = TweenValue(Owner(), 0, 1, CableShootDuration)
                         .OnUpdate(this, &Jovra_PlayerControlHinge::updateCableDisplay)
                         .OnComplete(this, &Jovra_PlayerControlHinge::ShootCable);
    }
}

void Jovra_PlayerControlHinge::updateCableDisplay(float t) {
    // Read afresh on every update, since the player moves while the cable flies out. At t = 0.25
    // the tip is a quarter of the way from where the player is now.
    const Vector3 from = Owner().Position();
    const Vector3 to = TetherCableInstantly ? AnchorPosition() : rayCastHitPosition;
    currentCableTarget = Lerp(from, to, t);
    CableLine->Points = {from, currentCableTarget};
    if (!ShootCableParticleSystem) return;
    for (int step = 0; step < StepsForParticleAnimation; ++step) {
        ShootCableParticleSystem->Owner().SetPosition(currentCableTarget);
        ShootCableParticleSystem->Emit(1);
    }
}

void Jovra_PlayerControlHinge::ShootCable() {
    const auto hit = CastAtCeiling(Owner().Position(), CableOrientation, kShotReach);
    if (!hit) return;
    // Follows the hit test, so a missed shot costs no speed.
    if (ResetVelocityOnShootCable) r->SetVelocity(Vector3(0));
    // The hinge takes hold where the anchor stands when it wakes, so it is put in place first.
    Object& anchor = CableJoint->Owner();
    anchor.SetPosition(hit->Point);
    anchor.SetActive(true);
    CableActive = true;
    CableJoint->ConnectedBody = r;
    CableJoint->UseMotor = true;
    CableJoint->SetEnabled(true);
    if (UseDistanceForMotorForce) {
        const float length = Clamp(Distance(Owner().Position(), hit->Point), DistanceAmplitude.x, DistanceAmplitude.y);
        // A longer cable moves the motor speed towards MotorForceAmplitude.y. With distances (5,
        // 15) and speeds (100, 300), a length of 10 gives 0.5 and so 200; the clamp holds anything
        // past 15 at 300.
        CableJoint->Motor.TargetVelocity = Lerp(MotorForceAmplitude.x, MotorForceAmplitude.y,
                                                InverseLerp(DistanceAmplitude.x, DistanceAmplitude.y, length));
    }
}

void Jovra_PlayerControlHinge::ReleaseCable() {
    if (CableJoint) {
        CableJoint->ConnectedBody = {};
        CableJoint->Owner().SetActive(false);
    }
    if (ReleaseCableParticleSystem) {
        const Vector3 from = Owner().Position();
        for (int step = 0; step < StepsForParticleAnimation; ++step) {
            // Spreads the bursts along the cable from the player outwards. With 10 steps the
            // fractions run 0, 0.1 up to 0.9, so the tip itself gets none. Without the casts,
            // integer division would put them all at the player.
            ReleaseCableParticleSystem->Owner().SetPosition(Lerp(
                from, currentCableTarget, static_cast<float>(step) / static_cast<float>(StepsForParticleAnimation)));
            ReleaseCableParticleSystem->Emit(ParticlesEmittedPerStep);
        }
    }
    CableActive = false;
    CableLine->Owner().SetActive(false);
}

void Jovra_PlayerControlHinge::OnFrame() {
    // Keeps the last point when nothing is hit, so the delayed cable still has a target to draw
    // to.
    if (const auto hit = CastAtCeiling(Owner().Position(), CableOrientation, kAimReach))
        rayCastHitPosition = hit->Point;
    // While the tween runs, updateCableDisplay owns the line; afterwards this keeps both ends
    // attached as the player swings.
    if (CableActive && CableJoint && !IsTweenRunning(tweenCable))
        CableLine->Points = {Owner().Position(), AnchorPosition()};
}

void Jovra_PlayerControlHinge::OnPhysicsStep() {
    if (!CableActive) return;
    // An empty optional turns that part off. The push scales with the offset to the anchor:
    // hanging 3 straight below it with a force of 2 gives 6 along z and nothing along y.
    PullOnCable(*r, AnchorPosition(), UseFixedSpeed ? std::optional(FixedSpeed) : std::nullopt,
                AddForceOnCable ? std::optional(ForceOnCable) : std::nullopt);
}

void Jovra_PlayerControlHinge::OnContactEnter(const Contact& contact) {
    const Vector3 v = r->Velocity();
    if (!started) return;
    const Object& other = contact.Other;
    if (other.HasTag("Ground")) {
        if (CableActive) {
            ReleaseCable();
            // Only a rider moving backwards is thrown forward again: (1, -3, -4) becomes (1, 20,
            // 10). With z at 0 or more the velocity is left alone.
            if (v.z < 0) r->SetVelocity({v.x, 20, 10});
        } else {
            Bounce();
        }
    } else if (other.HasTag("Ceiling") && CableActive) {
        ReleaseCable();
        if (v.z < 0) r->SetVelocity({v.x, -2, 7});
    }
}

void Jovra_PlayerControlHinge::OnContactStay(const Contact& contact) {
    // A rider who stays on the ground causes no new enter event, so this kicks off the next
    // bounce. Bounce leaves y at 15 or more, so it doesn't fire again until the rise has faded
    // below 1.
    if (started && !CableActive && contact.Other.HasTag("Ground") && r->Velocity().y < kRestingSpeed) Bounce();
}

void Jovra_PlayerControlHinge::Bounce() {
    const Vector3 v = r->Velocity();
    // Raises speeds to a minimum without cutting faster ones: (0, -5, 12) becomes (0, 15, 12).
    r->SetVelocity({v.x, std::max(v.y, 15.f), std::max(v.z, 10.f)});
}

void Jovra_PlayerControlHinge::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("EndLine") || m_Ended) return;
    m_Ended = true;
    ReleaseCable();
    CanMove = false;
    SuccessAnimation();
}

void Jovra_PlayerControlHinge::SuccessAnimation() {
    if (SuccessParticles) SuccessParticles->Play();
    // The body is frozen only when the shrink ends, so the player coasts on for those 0.3 s, while
    // Finished and LevelSuccess go out without waiting.
    TweenScale(ModelGO, Vector3(0), kShrinkSeconds).Ease(Ease::InBack).OnComplete(this, [this] {
        r->SetKinematic(true);
        r->UseGravity = false;
    });
    Finished.Raise();
    GameManager::Instance->LevelSuccess();
}

void Jovra_PlayerControlHinge::Die() {
    if (m_Ended) return;
    m_Ended = true;
    r->SetKinematic(true);
    r->UseGravity = false;
    if (DeathParticles) DeathParticles->Play();
    const Ref<Camera> camera = Camera::Main();
    // The follower is switched off first, or it would compete with the tween for the camera's
    // position.
    if (const auto follow = camera->Owner().Find<FollowGameObject>()) follow->SetEnabled(false);
    TweenPosition(camera->Owner(), Owner().Position() + kRight * kDeathCameraOffset, kDeathCameraSeconds)
        .Ease(Ease::OutBack);
    Died.Raise();
    GameManager::Instance->GameOver();
}

void Jovra_ControlZone::OnFrame() {
    AngleOffset = -Camera::Main()->Owner().Euler().y;
}

void Jovra_ControlZone::OnPress(const PointerEvent& event) {
    TouchZone::OnPress(event);
    lastWorldPosition = WorldPoint(event);
    Jovra_PlayerControlHinge::Instance->OnFingerDown();
}

void Jovra_ControlZone::OnDragStart(const PointerEvent& event) {
    TouchZone::OnDragStart(event);
    lastWorldPosition = WorldPoint(event);
}

void Jovra_ControlZone::OnDrag(const PointerEvent& event) {
    TouchZone::OnDrag(event);
    const Vector3 world = WorldPoint(event);
    // Compares x and y only, and keeps the old point for moves of 0.5 or less, so slow drags add
    // up: two steps of 0.3 the same way make 0.6 and the second one counts.
    if (Distance(Vector2(world), Vector2(lastWorldPosition)) > 0.5f) lastWorldPosition = world;
}

void Jovra_ControlZone::OnRelease(const PointerEvent& event) {
    TouchZone::OnRelease(event);
    if (Jovra_PlayerControlHinge::Instance->CanMove) Jovra_PlayerControlHinge::Instance->ReleaseCable();
}

void Jovra_ControlZone::Steer() {
    // Does nothing in a scene without a SteeredPlayer.
    if (SteeredPlayer::Instance) SteeredPlayer::Instance->SetDirection(currentDrag);
}

}
