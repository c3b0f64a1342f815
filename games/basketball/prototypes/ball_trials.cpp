#include "games/basketball/prototypes/ball_trials.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace recess::basketball {

void TapBasketball::OnCreated() {
    r = Owner().Get<Body>();
}

void TapBasketball::OnFrame() {
    if (Input::KeyPressed(Key::Space)) Down();
    if (Input::KeyHeld(Key::Space)) DownHold();
}

void TapBasketball::Down() {
    Moving = true;
    const Vector3 velocity = r->Velocity();
    r->SetVelocity({velocity.x, 0, velocity.z});
    r->AddForce(kDown * DownForce, DownForceMode);
    r->SetAngularVelocity(Vector3(0));
    r->AddTorque(kRight * DownTorque);
}

void TapBasketball::DownHold() {
    r->AddForce(kDown * DownHoldForce * Time::Delta(), DownHoldForceMode);
}

void TapBasketball::OnPhysicsStep() {
    if (!Moving) return;
    const Vector3 velocity = r->Velocity();
    r->SetVelocity({velocity.x, velocity.y, MovingSpeed});
}

void TapBasketball::OnContactEnter(const Contact& contact) {
    if (!contact.OtherCollider.HasTag("Ground")) return;
    Vector3 spin = r->AngularVelocity();
    if (spin.x < 0) spin = -spin;
    r->SetAngularVelocity(spin * BounceTorqueMultiplier);
}

void HopControl::OnCreated() {
    r = Owner().Get<Body>();
}

void HopControl::OnFrame() {
    if (Input::KeyPressed(Key::Space)) Fly();
}

void HopControl::Fly() {
    r->SetVelocity(Vector3(0));
    r->AddForce(FlyForce, FlyForceMode);
    r->SetAngularVelocity(Vector3(0));
    r->SetAngularVelocity(kRight * FlyTorque);
}

void OneWayFollow::OnCreated() {
    if (Follow) StartFollow();
}

void OneWayFollow::StartFollow() {
    offset = Target->Position() - Owner().Position();
    Follow = true;
    SetEnabled(true);
}

void OneWayFollow::OnLateFrame() {
    if (!Follow || !Target) return;
    if (FollowRotation) {
        if (Follow_Local) {
            Owner().SetLocalRotation(Target->LocalRotation());
        } else {
            Owner().SetRotation(Target->Rotation());
        }
    }
    const Vector3 current = Follow_Local ? Owner().LocalPosition() : Owner().Position();
    Vector3 goal = (Follow_Local ? Target->LocalPosition() : Target->Position()) - offset;
    if (LimitX) goal.x *= LimitXFactor;
    if (!X) goal.x = current.x;
    if (!Y) goal.y = current.y;
    if (!Z) goal.z = current.z;
    if (SmoothMove) {
        camTarget = goal;
        goal = current + ClampLength(camTarget - current, SmoothFollowMaxSpeed * Time::Delta());
    }
    if (Follow_Local) {
        Owner().SetLocalPosition(goal);
    } else {
        Owner().SetPosition(goal);
    }
}

}
