/*
 * Turns a held key or pointer into a swing. On a press, the frame step casts a ray at the ceiling
 * and `Attach` moves the joint's anchor to the hit; on a release the anchor is switched off.
 * `CableActive` links the two steps: while it is set, the physics step pulls on the cable. The
 * knife reuses this path with its own choice of grip and a spin on release. The target runs apart
 * from it: a trigger starts a shudder, whose end sets the halves flying.
 */
#include "games/slicing_timing/grapple/grapple_control.h"

#include "engine/core/journal.h"
#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "framework/ui/ui_controller.h"
#include "games/slicing_timing/cable_swing/cable_pull.h"

namespace recess::slicing_timing {
namespace {

constexpr float kReach = 1000;
constexpr float kBurstForce = 400;
constexpr float kShudder = 0.25f;
constexpr float kShudderSeconds = 0.02f;
constexpr int kShudders = 3;

bool Pressed() {
    return Input::KeyPressed(Key::Space) || Input::PointerPressed();
}

bool Released() {
    return Input::KeyReleased(Key::Space) || Input::PointerReleased();
}

}

void GrappleControl::OnCreated() {
    r = Owner().Find<Body>();
}

void GrappleControl::OnFrame() {
    if (Pressed()) {
        if (UIController::Instance) UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
        ShootCable();
    }
    // Checked after the press, so a tap that begins and ends within one frame leaves no cable.
    if (Released()) ReleaseCable();
    CableLine->Owner().SetActive(CableActive);
    if (!CableActive || !CableJoint) return;
    const Ref<Body> held = CableJoint->ConnectedBody;
    // The connected anchor is a point in the held body's own space, so the line's end turns with
    // the body.
    const Vector3 end =
        held ? Vector3(held->Owner().WorldMatrix() * Vector4(CableJoint->ConnectedAnchor, 1)) : Owner().Position();
    CableLine->Points = {end, CableJoint->Owner().Position()};
}

void GrappleControl::OnPhysicsStep() {
    if (!CableActive) return;
    PullOnCable(*r, CableJoint->Owner().Position(), UseFixedSpeed ? std::optional(FixedSpeed) : std::nullopt,
                AddForceOnCable ? std::optional(ForceOnCable) : std::nullopt);
}

std::optional<RayHit> GrappleControl::AimAtCeiling() const {
    return Physics::CastRay({Owner().Position(), Unit(CableOrientation)}, kReach, Layer::Named("Ceiling"),
                            Triggers::Ignore);
}

void GrappleControl::Attach(const RayHit& hit) {
    Object& anchor = CableJoint->Owner();
    anchor.SetActive(true);
    CableActive = true;
    Log::Info("hit at " + ToText(hit.Point));
    anchor.SetPosition(hit.Point);
    // A hit 8 away with a multiplier of 0.75 gives a length of 6.
    CableJoint->Length =
        UseFixedCableLength ? FixedCableLength : Distance(Owner().Position(), hit.Point) * FlexibleCableMultiplier;
}

void GrappleControl::ShootCable() {
    const auto hit = AimAtCeiling();
    if (!hit) return Log::Error("no hit");
    if (ResetVelocityOnShootCable) r->SetVelocity(Vector3(0));
    Attach(*hit);
}

void GrappleControl::ReleaseCable() {
    if (CableJoint) CableJoint->Owner().SetActive(false);
    CableActive = false;
}

void Jovra_Knife::OnFirstFrame() {
    Log::Error("hack on update");
    PlaceCenterOfMass();
}

void Jovra_Knife::OnFrame() {
    GrappleControl::OnFrame();
    PlaceCenterOfMass();
}

void Jovra_Knife::PlaceCenterOfMass() {
    if (CenterOfMass) r->CenterOfMass = CenterOfMass->LocalPosition();
}

void Jovra_Knife::ShootCable() {
    const auto hit = AimAtCeiling();
    if (!hit) return Log::Info("no hit");
    // Heights are compared in the world, since the knife may be upside down, but the grip is
    // stored as a point local to the knife.
    const Object& upper = A->Position().y > B->Position().y ? *A : *B;
    CableJoint->ConnectedAnchor = upper.LocalPosition();
    Attach(*hit);
}

void Jovra_Knife::ReleaseCable() {
    GrappleControl::ReleaseCable();
    // With a multiplier of 0.6, a forward speed of 9 gives a torque of 5.4 about x; flying back
    // reverses the spin.
    r->AddTorque(kRight * (r->Velocity().z * TorqueOnReleaseMultiplier));
}

void Jovra_KnifeTarget::OnTriggerEnter(Collider& other) {
    const Ref<Body> body = other.AttachedBody();
    if (!other.Owner().HasTag("Player") && !(body && body->Owner().HasTag("Player"))) return;
    // Off at the first touch, so the knife's later contacts cannot start a second burst.
    if (const auto box = Owner().Find<BoxCollider>()) box->SetEnabled(false);
    Explode();
}

void Jovra_KnifeTarget::Explode() {
    TweenPosition(Owner(), Axis::Z, Owner().Position().z + kShudder, kShudderSeconds)
        .PingPong(kShudders)
        .Unscaled()
        .OnComplete(this, &Jovra_KnifeTarget::Burst);
}

void Jovra_KnifeTarget::Burst() {
    if (ExplodeParticles) ExplodeParticles->Play();
    if (!Part_L || !Part_R) {
        if (ModelGO) ModelGO->SetActive(false);
        return;
    }
    for (const Ref<Body>& half : {Part_L, Part_R}) {
        half->UseGravity = true;
        // Kinematic bodies ignore forces, so both halves are freed before the pushes below.
        half->SetKinematic(false);
    }
    Part_L->AddForce(kRight * -kBurstForce);
    Part_R->AddForce(kRight * kBurstForce);
}

}
