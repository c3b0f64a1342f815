#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/math/vector.h"

union SDL_Event;

namespace recess {

/// Passes a window's mouse, finger, key and text events on to `InputFeed`, in game-screen pixels.
class WindowInput {
public:
    /// `windowSize` is in the units of the mouse events. Other kinds of event are ignored.
    void Feed(const SDL_Event& event, Vector2 windowSize);
    /// Lets go of everything that is held.
    void ReleaseAll();

private:
    void FeedFinger(const SDL_Event& event, Vector2 windowSize);

    /// The pointer number of each finger that is down, by device and finger.
    std::map<std::pair<std::int64_t, std::int64_t>, int> m_Fingers;
    int m_LastPointer = 0;
};

}
