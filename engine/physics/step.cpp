/*
 * Drives both worlds from one clock, the 3D one first.
 */
#include "engine/physics/step.h"

#include "engine/physics/internal/plane.h"
#include "engine/physics/internal/space.h"

namespace recess::physics {

void Step(float seconds) {
    Space::Current().Step(seconds);
    Plane::Current().Step(seconds);
}

void SmoothBodies() {
    // A lag of a quarter step gives 0.75; a whole step or more gives 0.
    const float ahead = 1 - Clamp01(Time::PhysicsLag() / Time::PhysicsStep());
    Space::Current().Smooth(ahead);
    Plane::Current().Smooth(ahead);
}

}
