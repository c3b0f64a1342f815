#pragma once

// The frame loop's side of the clocks, the delayed calls and the sequences. Internal to the engine.
namespace recess {

void AdvanceClocks();
void RestartSceneClock();
/// Answers whether a physics step is due; if so the frame time is the step's length until the next call.
bool BeginPhysicsStep();

void RunDelayedCalls();
void ResumeSequences(bool afterPhysicsStep = false);

}
