#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/screen.h"

namespace recess {

enum class TouchPhase { Began, Moved, Still, Ended };

/// A finger, or the mouse while its button is down, in this frame. Positions are screen pixels.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{0};
    /// Since the previous frame.
    Vector2 Delta{0};
    Vector2 PressPosition{0};
    /// For a touch that ends while under way: its last movement, even if it was let go exactly where it was last seen.
    Vector2 Flick{0};
    /// It ends because the application lost focus, not because it was let go.
    bool Cancelled = false;
};

/// What the player is doing in this frame. For events on one element, see engine/ui/pointer_handler.h.
namespace Input {

// The pointer is the mouse or the first finger.

/// True in the frame in which it goes down.
bool PointerPressed();
/// True from the frame of the press up to, but not in, the frame of the release.
bool PointerHeld();
bool PointerReleased();
/// Where it is, or was last seen.
Vector2 PointerPosition();

/// In the order in which they began, those that end in this frame included.
std::span<const Touch> Touches();
int TouchCount();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);

// Named buttons, such as "Jump" and "Fire1", are held while any of their keys or on-screen buttons is.
//
// Keys and buttons polled inside a physics step tell what happened since the previous step, so that each press is
// seen by exactly one step however many run in a frame, and held is true in the step that sees the press.

bool ButtonPressed(std::string_view name);
bool ButtonHeld(std::string_view name);
bool ButtonReleased(std::string_view name);
/// Gives a button these keys instead of its own, making it if it is new. "Jump" is Space and "Fire1" is Left Ctrl or
/// Enter at the start of a run; the mapping lasts the run.
void SetButtonKeys(std::string name, std::vector<Key> keys);

/// What was typed in this frame, as UTF-8, with '\b' for each backspace and '\n' for each enter.
const std::string& TypedText();

}

}
