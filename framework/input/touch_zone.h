#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace recess {

class Label;
class UIRect;

/// Puts a joystick's head towards the finger, at most 75 pixels from the press.
void PlaceJoystickHead(UIRect& head, const PointerEvent& event);

/// What the games' touch surfaces share: the drag vector, a floating joystick, the finger trail, and feeding the
/// `CoreControl` and the `SteeredPlayer`. Everything it drives is optional. Its object needs a `TouchArea`.
///
/// A game's zone overrides the hooks below, or a pointer event, calling the base and adding its own step.
class TouchZone : public Component, public PointerHandler {
public:
    /// Turns the finger's movement counter-clockwise, in degrees.
    float AngleOffset = 0;
    /// Its length is that of a full drag.
    Vector2 MaxPixelAmplitude{0};
    /// The player moves only while the drag ratio is above `TwoStepRatio`, instead of from the press on.
    bool TWO_STEP_JOYSTICK = false;
    float TwoStepRatio = 0.5f;
    /// Anchor the base at the bottom left of the screen, and the head in the middle of the base.
    Ref<UIRect> UI_Joystick;
    Ref<UIRect> UI_JoystickHead;
    /// How far in front of the main camera the finger is taken to be.
    float FingerTrackerZDistance = 0;
    Ref<Label> DEBUG_DragValue;

    /// From the finger back to where the drag began, in pixels. It and the ratio last until the next drag step.
    Vector2 CurrentDrag() const { return currentDrag; }
    /// From 0 to 1.
    float CurrentDragRatio() const { return currentDragRatio; }

    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

protected:
    /// Starts or stops the player: by default the `SteeredPlayer`.
    virtual void SetMoving(bool moving);
    /// Sets `currentDrag` and `currentDragRatio` at a drag step.
    virtual void MeasureDrag(const PointerEvent& event);
    /// Hands the measured drag to the player; by default to nobody.
    virtual void Steer() {}

    Vector3 WorldPoint(const PointerEvent& event) const;

    Vector2 beginDragPosition{0};
    Vector2 currentDrag{0};
    float currentDragRatio = 0;

private:
    void ShowFinger(const PointerEvent& event) const;
};

/// A touch zone that also follows the finger through the world, and hands each piece of its path to the
/// `SwipeCutter`.
class SwipeZone : public TouchZone {
public:
    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

protected:
    /// Cuts along the latest piece.
    void Cut() const;

    /// From the drag's start until the release.
    bool dragging = false;
    /// The finger, and the point that trails it by up to two units.
    Vector3 worldPosition{0};
    Vector3 lastWorldPosition{0};

private:
    void RestartPiece(const PointerEvent& event);
};

/// Swallows every pointer event.
class Draggable : public Component, public PointerHandler {};

/// Writes a drag vector into a debug label, if there is one.
void ShowDragValue(const Ref<Label>& label, Vector2 drag);

}
