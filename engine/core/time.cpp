#include "engine/core/time.h"

#include <cmath>

#include "engine/core/run_scoped.h"
#include "engine/core/scheduler.h"
#include "engine/math/scalar.h"

namespace recess {
namespace {

/// Durations arrive as floats, so a moment that should fall on a frame can miss it by this much.
constexpr double kRounding = 1e-6;
constexpr float kFastestScale = 100;
constexpr float kShortestPhysicsStep = 1e-4f;
/// Enough for the shortest steps that games ask for (0.0002 s) at the normal pace, or the normal step at the fastest
/// pace. Beyond it the physics falls behind the clock rather than take ever longer frames.
constexpr int kMostPhysicsStepsPerFrame = 100;

struct Clocks {
    std::int64_t Frame = 0;
    double Now = 0;
    double LoadedAt = 0;
    double PhysicsLag = 0;
    float Scale = 1;
    float FrameLength = Time::kFrame;
    float PhysicsStep = 0.02f;
    int PhysicsStepsThisFrame = 0;
    bool InPhysicsStep = false;
};

RunScoped<Clocks> g_Clocks;

}

namespace Time {

float Delta() {
    return g_Clocks->InPhysicsStep ? g_Clocks->PhysicsStep : g_Clocks->FrameLength;
}
float Now() {
    return static_cast<float>(PreciseNow());
}
float SinceLoad() {
    return static_cast<float>(g_Clocks->Now - g_Clocks->LoadedAt);
}
float Unscaled() {
    return static_cast<float>(PreciseUnscaled());
}
double PreciseNow() {
    return g_Clocks->Now;
}
double PreciseUnscaled() {
    return static_cast<double>(g_Clocks->Frame) * kFrame;
}
bool HasReached(double moment) {
    return PreciseNow() + kRounding >= moment;
}
bool UnscaledHasReached(double moment) {
    return PreciseUnscaled() + kRounding >= moment;
}
std::int64_t Frame() {
    return g_Clocks->Frame;
}

float Scale() {
    return g_Clocks->Scale;
}
void SetScale(float scale) {
    g_Clocks->Scale = scale > 0 ? std::min(scale, kFastestScale) : 0;
}
float PhysicsStep() {
    return g_Clocks->PhysicsStep;
}
void SetPhysicsStep(float seconds) {
    g_Clocks->PhysicsStep = std::max(kShortestPhysicsStep, seconds);
}
float PhysicsLag() {
    return static_cast<float>(std::max(g_Clocks->PhysicsLag, 0.0));
}

}

void AdvanceClocks() {
    Clocks& clocks = *g_Clocks;
    ++clocks.Frame;
    clocks.FrameLength = Time::kFrame * clocks.Scale;
    clocks.Now += clocks.FrameLength;
    clocks.PhysicsLag += clocks.FrameLength;
    clocks.PhysicsStepsThisFrame = 0;
}

// Dropping the lag makes every load of a scene meet its physics steps on the same frames.
void RestartSceneClock() {
    g_Clocks->LoadedAt = g_Clocks->Now;
    g_Clocks->PhysicsLag = 0;
}

bool BeginPhysicsStep() {
    Clocks& clocks = *g_Clocks;
    clocks.InPhysicsStep = clocks.PhysicsLag + kRounding >= clocks.PhysicsStep;
    if (clocks.InPhysicsStep && clocks.PhysicsStepsThisFrame == kMostPhysicsStepsPerFrame) {
        clocks.PhysicsLag = std::fmod(clocks.PhysicsLag, static_cast<double>(clocks.PhysicsStep));
        clocks.InPhysicsStep = false;
    }
    if (clocks.InPhysicsStep) {
        clocks.PhysicsLag -= clocks.PhysicsStep;
        ++clocks.PhysicsStepsThisFrame;
    }
    return clocks.InPhysicsStep;
}

}
