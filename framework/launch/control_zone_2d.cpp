/*
 * Readies the player when a drag starts, shows it the pull at each step, and makes it jump with
 * the last pull when the drag ends.
 */
#include "framework/launch/control_zone_2d.h"

#include "framework/input/touch_zone.h"
#include "framework/launch/slingshot_player_2d.h"

namespace recess {

void ControlZone2D::OnDragStart(const PointerEvent& event) {
    SlingshotPlayer2D::Instance->PrepareJump();
    beginDragPosition = event.Position;
}

void ControlZone2D::OnDrag(const PointerEvent& event) {
    const Vector2 pull = beginDragPosition - event.Position;
    // The pull runs against the finger: 50 pixels to the left at an amplitude of 100 gives 0.5.
    // The axes are clamped separately, so a corner pull can reach (1, 1).
    currentDrag = {Clamp(Ratio(pull.x, MaxPixelAmplitude.x), -1, 1), Clamp(Ratio(pull.y, MaxPixelAmplitude.y), -1, 1)};
    ShowDragValue(DEBUG_DragValue, currentDrag);
    SlingshotPlayer2D::Instance->CurrentDrag = currentDrag;
}

void ControlZone2D::OnDragEnd(const PointerEvent&) {
    SlingshotPlayer2D::Instance->Jump(currentDrag.x, currentDrag.y);
}

}
