/*
 * Translates SDL events into InputFeed calls, with positions converted from the window to the game
 * screen. A press counts only between the side bars, but a pointer that is down may move and lift
 * anywhere, so a drag that leaves the screen still ends. Fingers are numbered in m_Fingers from
 * press to release, while the mouse passes no number.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/input/input_feed.h"
#include "engine/input/screen.h"

namespace recess {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Enter;
        default: return KeyNamed(SDL_GetKeyName(code));
    }
}

bool IsBetweenBars(Vector2 position) {
    return position.x >= 0 && position.x <= Screen::kWidth;
}

void FeedButton(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vector2 position = Screen::FromWindow({event.x, event.y}, windowSize);
    if (event.type == SDL_MOUSEBUTTONUP) {
        InputFeed::PointerUp(position);
    } else if (IsBetweenBars(position)) {
        InputFeed::PointerDown(position);
    }
}

}

void WindowInput::Feed(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedButton(event.button, windowSize); break;
        case SDL_MOUSEMOTION:
            InputFeed::PointerMove(Screen::FromWindow({event.motion.x, event.motion.y}, windowSize));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event, windowSize); break;
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym.sym)) InputFeed::KeyDown(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) InputFeed::KeyUp(*key);
            break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        default: break;
    }
}

void WindowInput::ReleaseAll() {
    // Once forgotten, a finger that is still down is unknown to FeedFinger, so its later moves and
    // release are dropped.
    m_Fingers.clear();
    InputFeed::ReleaseAll();
}

void WindowInput::FeedFinger(const SDL_Event& event, Vector2 windowSize) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives a finger's place as a fraction of the window: 0.25 in a window 400 wide is 100.
    const Vector2 position = Screen::FromWindow(Vector2(finger.x, finger.y) * windowSize, windowSize);
    const std::pair<std::int64_t, std::int64_t> id(finger.touchId, finger.fingerId);
    // A second press from a finger already down falls through and counts as a move.
    if (event.type == SDL_FINGERDOWN && IsBetweenBars(position) && !m_Fingers.contains(id)) {
        // Numbers are not reused: the first finger gets 1, and the next press gets 2 even after
        // the first has lifted.
        InputFeed::PointerDown(position, m_Fingers[id] = ++m_LastPointer);
        return;
    }
    const auto known = m_Fingers.find(id);
    if (known == m_Fingers.end()) return;
    if (event.type == SDL_FINGERUP) {
        InputFeed::PointerUp(position, known->second);
        m_Fingers.erase(known);
    } else {
        InputFeed::PointerMove(position, known->second);
    }
}

}
