#pragma once

#include "engine/core/scene.h"

// Small motions that bring a screen to life. They ignore the time scale and use no tween, so a game's own tweens
// neither cancel nor notice them. Put them on objects whose pose the game does not drive.
namespace recess::kit {

/// Springs up to full size each time the object is switched on.
void PopIn(ObjectArg object);
/// Breathes, to draw the eye.
void Pulse(ObjectArg object, float growth = 0.05f);
/// Rocks gently from side to side.
void Sway(ObjectArg object, float degrees = 2);
/// Turns clockwise for ever.
void Spin(ObjectArg object, float degreesPerSecond = 20);

}
