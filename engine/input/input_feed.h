#pragma once

#include <string_view>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace recess {

class Component;

/// The way in for the window, the driver and automatic players. Positions are screen pixels.
///
/// Events wait for the next frame. A pointer or key changes once a frame, so a press, its moves and its release are
/// spread over frames when they come together.
namespace InputFeed {

/// The mouse is pointer 0; fingers take any other number, or that one.
void PointerDown(Vector2 position, int pointer = 0);
/// Without a press, this only tells where the mouse is.
void PointerMove(Vector2 position, int pointer = 0);
void PointerUp(Vector2 position, int pointer = 0);

/// May be repeated while the key is held: only a text field sees the repeats.
void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string_view utf8);

/// Holds or lets go of a named button for an on-screen control. Holds add up, and take effect at once, so a press
/// during the frame's pointer events shows in that frame's steps.
void HoldButton(std::string_view name, bool held);

/// Lets go of every pointer and key, as when focus is lost.
void ReleaseAll();

/// While `field` is live and has not given the keyboard back, games see no key pressed or held.
void CaptureKeyboard(Component& field, bool captured);
/// Whether an on-screen keyboard should show.
bool IsKeyboardCaptured();

/// The frame loop's steps.
void BeginFrame();
void BeginPhysicsStep();
void EndPhysicsStep();

}

}
