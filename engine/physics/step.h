#pragma once

/// What the frame loop asks of physics.
namespace recess::physics {

/// Advances the 3D and the 2D world, and then sends their contacts and triggers.
void Step(float seconds);
/// Sets the draw offsets that place bodies between their last two steps. Called once a frame, before the late steps.
void SmoothBodies();

}
