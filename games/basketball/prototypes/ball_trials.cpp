/*
 * Drives two bodies from the space bar. Presses are read per frame, while the dribble's forward
 * speed is set again in each physics step after the first press, so bounces and friction cannot
 * slow it for long.
 */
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
    // Clearing the fall or rise first gives every slam the same strength.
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
    // With the default -2, a spin of 5 about x becomes -10, and -10 becomes -20, so bounces keep
    // one direction.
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

}
