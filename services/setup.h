#pragma once

// The services that a scene takes as they come. Their screens are in services/screens/.
namespace recess {

class UAManager;

/// The three managers that outlive a reload: start-up, consent with its window, and ads. Call it before making any
/// rewarded button.
void AddServices();
/// Counts each load of the scene as a session.
void AddSessionCounter();
/// Schedules the reminders to come back, on the first run.
void AddReminders();
/// Lets the H key hide the interface, for recording footage. Name the touch zone "Control" to keep it working.
UAManager& AddCaptureMode();

}
