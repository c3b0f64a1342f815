#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/sequence.h"
#include "engine/input/key.h"
#include "engine/input/screen.h"
#include "engine/math/random.h"

namespace recess {

/// Touches the screen and the keys as a person would, through the engine's real input.
/// Positions are screen pixels and seconds are unscaled. A gesture ends once the game has seen all of it.
class Hand {
public:
    /// With a `jitter`, each gesture begins up to that many seconds late.
    explicit Hand(float jitter = 0, std::uint64_t seed = 0) : m_Jitter(jitter), m_Random(seed) {}

    static Vector2 ScreenCentre() { return Screen::Size() / 2.f; }

    // Single events, which the game sees in the next frame.

    void Down(Vector2 position = ScreenCentre());
    void MoveTo(Vector2 position);
    void Up(Vector2 position);
    /// Lifts the finger where it is, if it is down.
    void Up();
    void SetKey(Key key, bool held);
    /// Lifts the finger and every key.
    void LetGo();

    bool IsDown() const { return m_Down; }
    Vector2 Position() const { return m_Position; }

    // Gestures, to `co_await`.

    /// Takes two frames.
    Sequence Tap(Vector2 position = ScreenCentre());
    Sequence Hold(Vector2 position, float seconds);
    /// Even steps, released while still moving.
    Sequence Drag(Vector2 from, Vector2 to, float seconds);
    /// Moves the finger in even steps and leaves it down.
    Sequence Slide(Vector2 to, float seconds);
    /// Waits until a tap would reach the button of that name, then taps it.
    Sequence Press(std::string name);
    Sequence TapKey(Key key);
    /// The delay that the jitter puts before a gesture, for those made of single events.
    Sequence Hesitate();

private:
    float m_Jitter;
    Generator m_Random;
    Vector2 m_Position{0};
    bool m_Down = false;
    std::set<Key> m_HeldKeys;
};

/// The nearest whole number of frames.
int FramesIn(float seconds);
/// Lets exactly that many frames pass.
Sequence WaitFrames(int count);

}
