/*
 * Turns drag steps into translation or force on the object's own body, which is looked up once at
 * creation.
 */
#include "framework/input/core_control.h"

#include "engine/math/format.h"

namespace recess {

void CoreControl::OnCreated() {
    Instance = this;
    r = Owner().Find<Body>();
}

void CoreControl::Move(float z) {
    Log::Info("move : " + ToText(z));
    if (Movement == MovementMode::FORCE) {
        Push(z);
    } else {
        // Velocity left from an earlier push would otherwise add to the translation.
        if (Movement == MovementMode::HYBRID) r->SetVelocity(Vector3(0));
        Owner().Move(kForward * z * MoveSpeed);
    }
    lastZ = z;
}

void CoreControl::EndMove() {
    // The last step sets the parting push: 12 pixels at a `MoveForce` of 1 give 12.
    if (Movement == MovementMode::HYBRID) Push(lastZ);
}

}
