/*
 * Moves the trail's object with the finger, and empties the trail whenever it appears or hides.
 */
#include "framework/input/finger_tracker.h"

#include "engine/render/line_renderer.h"

namespace recess {

void FingerTracker::OnCreated() {
    Instance = this;
    Hide();
}

void FingerTracker::ShowAt(Vector3 p) {
    Owner().SetPosition(p);
    if (showing) return;
    showing = true;
    // Cleared after the move, or the streak could start from the previous touch.
    Clear();
    Owner().SetActive(true);
}

void FingerTracker::Hide() {
    showing = false;
    Owner().SetActive(false);
    Clear();
}

void FingerTracker::Clear() {
    if (FingerTrail) FingerTrail->Clear();
}

}
