#pragma once

union SDL_Event;
struct SDL_Window;

/// Notices when another program destroys the game's window, as a window manager's "close" may. On X every request on
/// a destroyed window fails, and the display library's own answer to a failure is to end the process on the spot,
/// losing the game's progress. Here the window only reads as gone. Elsewhere all of this does nothing.
namespace recess::WindowWatch {

/// Starts watching `window`.
void Watch(SDL_Window* window);
/// Takes in an event that SDL passed on from the display as it came.
void Follow(const SDL_Event& event);
/// Whether the window is known to be gone.
bool IsGone();
/// Asks the display whether the window is still there, and waits for the answer: drawing in a window that is gone
/// may crash the driver.
bool CheckGone();
/// Takes in the last failures of the window's own destruction, before SDL gives the display library back its handler.
void Settle();

}
