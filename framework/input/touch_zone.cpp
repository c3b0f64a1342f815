/*
 * Turns pointer events into a drag vector and a ratio, and drives the joystick, the finger trail
 * and the player from them. The press shows the joystick, the drag's start fixes the origin, each
 * drag step measures before it steers, and the release stops the player and hides what was shown.
 * Subclasses change this through `SetMoving`, `MeasureDrag` and `Steer`. The swipe zone adds a
 * pair of world points, and hands the stretch between them to the cutter at each drag step.
 */
#include "framework/input/touch_zone.h"

#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "framework/input/core_control.h"
#include "framework/input/finger_tracker.h"
#include "framework/input/roles.h"

namespace recess {
namespace {

constexpr float kJoystickReach = 75;
constexpr float kLongestSwipePiece = 2;

}

void PlaceJoystickHead(UIRect& head, const PointerEvent& event) {
    // Clamping the length keeps the direction: a finger 90 right and 120 up from the press is 150
    // pixels away, so the head goes to (45, 60).
    head.SetAnchoredPosition(ClampLength(event.Position - event.PressPosition, kJoystickReach));
}

void ShowDragValue(const Ref<Label>& label, Vector2 drag) {
    if (label) label->Text = Format(drag.x, "0.00") + " " + Format(drag.y, "0.00");
}

void TouchZone::OnPress(const PointerEvent& event) {
    if (!TWO_STEP_JOYSTICK) SetMoving(true);
    if (UI_Joystick) {
        UI_Joystick->Owner().SetActive(true);
        UI_Joystick->SetAnchoredPosition(event.PressPosition);
        if (UI_JoystickHead) PlaceJoystickHead(*UI_JoystickHead, event);
    }
    ShowFinger(event);
}

void TouchZone::OnDragStart(const PointerEvent& event) {
    beginDragPosition = event.Position;
    ShowFinger(event);
}

void TouchZone::OnDrag(const PointerEvent& event) {
    if (CoreControl::Instance) CoreControl::Instance->Move(event.Delta.y);
    MeasureDrag(event);
    ShowDragValue(DEBUG_DragValue, currentDrag);
    if (UI_Joystick && UI_JoystickHead) PlaceJoystickHead(*UI_JoystickHead, event);
    Steer();
    // Needs the ratio measured in this step. Sliding back to the threshold or below stops the
    // player in mid-drag.
    if (TWO_STEP_JOYSTICK) SetMoving(currentDragRatio > TwoStepRatio);
    ShowFinger(event);
}

void TouchZone::OnDragEnd(const PointerEvent&) {
    if (CoreControl::Instance) CoreControl::Instance->EndMove();
}

void TouchZone::OnRelease(const PointerEvent&) {
    // Done here rather than at the drag's end, because a press that never became a drag has set
    // the player moving too.
    SetMoving(false);
    if (UI_Joystick) UI_Joystick->Owner().SetActive(false);
    if (FingerTracker::Instance) FingerTracker::Instance->Hide();
}

void TouchZone::SetMoving(bool moving) {
    if (SteeredPlayer::Instance) SteeredPlayer::Instance->SetMovement(moving);
}

void TouchZone::MeasureDrag(const PointerEvent& event) {
    // With no angle offset, a drag from (100, 100) to (130, 140) gives (-30, -40). Its length is
    // 50, so an amplitude of (60, 80), whose length is 100, makes the ratio 0.5.
    currentDrag = -Rotated(event.Position - beginDragPosition, AngleOffset);
    currentDragRatio = Clamp01(Ratio(Length(currentDrag), Length(MaxPixelAmplitude)));
}

Vector3 TouchZone::WorldPoint(const PointerEvent& event) const {
    return Camera::Main()->ScreenToWorld({event.Position, FingerTrackerZDistance});
}

void TouchZone::ShowFinger(const PointerEvent& event) const {
    if (FingerTracker::Instance) FingerTracker::Instance->ShowAt(WorldPoint(event));
}

void SwipeZone::OnPress(const PointerEvent& event) {
    TouchZone::OnPress(event);
    RestartPiece(event);
}

void SwipeZone::OnDragStart(const PointerEvent& event) {
    dragging = true;
    TouchZone::OnDragStart(event);
    RestartPiece(event);
}

void SwipeZone::OnDrag(const PointerEvent& event) {
    TouchZone::OnDrag(event);
    worldPosition = WorldPoint(event);
    Cut();
    // The trailing point catches up only after the cut, so a long piece is cut whole before it is
    // dropped. Until then each step cuts again from the same point. Depth does not count towards
    // the distance.
    if (Distance(Vector2(lastWorldPosition), Vector2(worldPosition)) > kLongestSwipePiece) {
        lastWorldPosition = worldPosition;
    }
}

void SwipeZone::OnRelease(const PointerEvent& event) {
    TouchZone::OnRelease(event);
    dragging = false;
}

void SwipeZone::Cut() const {
    if (SwipeCutter::Instance) SwipeCutter::Instance->TryCutAll(worldPosition, lastWorldPosition);
}

void SwipeZone::RestartPiece(const PointerEvent& event) {
    if (FingerTracker::Instance) lastWorldPosition = WorldPoint(event);
}

}
