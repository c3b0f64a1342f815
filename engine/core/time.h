#pragma once

#include <cstdint>

/// The clocks of the simulation, in seconds. None of them looks at the machine's clock.
namespace recess::Time {

/// Every frame is this long, on any display.
inline constexpr float kFrame = 1.f / 60;

/// The scaled length of this frame; within a physics step, the length of the step.
float Delta();
inline float UnscaledDelta() {
    return kFrame;
}
/// Scaled time since the run began.
float Now();
/// Scaled time since the scene was loaded.
float SinceLoad();
float Unscaled();
/// The same clocks without rounding, for long waits.
double PreciseNow();
double PreciseUnscaled();
/// Whether those clocks have come to `moment`, give or take rounding.
bool HasReached(double moment);
bool UnscaledHasReached(double moment);
/// How many frames have begun in this run.
std::int64_t Frame();

float Scale();
/// Takes effect with the next frame, and outlives a reload.
void SetScale(float scale);
float PhysicsStep();
/// Takes effect at once, and outlives a reload. A frame runs at most 100 steps; beyond that the physics slows down.
void SetPhysicsStep(float seconds);
/// Scaled time that has passed but that no physics step has covered yet; less than one step.
float PhysicsLag();

}
