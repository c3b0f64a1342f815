/*
 * Turns held arrow keys into one frame's push and turn, so both functions have to be called every
 * frame.
 */
#include "games/driving/drift/arrow_keys.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"

namespace recess::driving {

void ArrowKeysPushAndTurn(Body& body, Vector3 forward, float turnForce) {
    if (Input::KeyHeld(Key::Up)) body.AddForce(forward, ForceMode::VelocityChange);
    if (Input::KeyHeld(Key::Left)) body.AddTorque(kUp * -turnForce);
    if (Input::KeyHeld(Key::Right)) body.AddTorque(kUp * turnForce);
}

void ArrowKeysPushAlongArrow(Body& body, Object& arrow, float turnRate) {
    if (Input::KeyHeld(Key::Up)) body.AddForce(arrow.Forward(), ForceMode::VelocityChange);
    // Scaled by the frame's length: 90 degrees a second over 0.02 seconds is 1.8 degrees.
    const float turn = turnRate * Time::Delta();
    if (Input::KeyHeld(Key::Left)) arrow.SetLocalEuler(arrow.LocalEuler() - kUp * turn);
    if (Input::KeyHeld(Key::Right)) arrow.SetLocalEuler(arrow.LocalEuler() + kUp * turn);
}

}
