/*
 * Turns gestures into input events spread over frames. Down, MoveTo and Up post one event each and
 * note where the finger is; the gestures are coroutines built on these, with frames let pass in
 * between. A gesture keeps a pointer to its Hand, so the Hand must outlive it.
 */
#include "playtest/hand.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input_feed.h"
#include "playtest/inspection.h"

namespace recess {

void Hand::Down(Vector2 position) {
    m_Down = true;
    m_Position = position;
    InputFeed::PointerDown(position);
}

void Hand::MoveTo(Vector2 position) {
    m_Position = position;
    InputFeed::PointerMove(position);
}

void Hand::Up(Vector2 position) {
    m_Down = false;
    m_Position = position;
    InputFeed::PointerUp(position);
}

void Hand::Up() {
    if (m_Down) Up(m_Position);
}

void Hand::SetKey(Key key, bool held) {
    if (held) {
        m_HeldKeys.insert(key);
        InputFeed::KeyDown(key);
    } else if (m_HeldKeys.erase(key) > 0) {
        InputFeed::KeyUp(key);
    }
}

// SetKey erases the key from the set, which is what ends the loop. It takes the key by value, so
// the key outlasts its element.
void Hand::LetGo() {
    Up();
    while (!m_HeldKeys.empty()) SetKey(*m_HeldKeys.begin(), false);
}

Sequence Hand::Tap(Vector2 position) {
    return Hold(position, 0);
}

Sequence Hand::Hold(Vector2 position, float seconds) {
    co_await Hesitate();
    Down(position);
    co_await WaitFrames(std::max(FramesIn(seconds), 1));
    Up();
    co_await NextFrame();
}

Sequence Hand::Drag(Vector2 from, Vector2 to, float seconds) {
    // At least two steps, so that a move comes between press and release. With 10 steps, Slide
    // covers nine tenths of the way in 9 frames and Up does the rest.
    const auto steps = static_cast<float>(std::max(FramesIn(seconds), 2));
    co_await Hesitate();
    Down(from);
    co_await NextFrame();
    // The release itself takes the last step.
    co_await Slide(glm::mix(from, to, (steps - 1) / steps), (steps - 1) * Time::kFrame);
    Up(to);
    co_await NextFrame();
}

Sequence Hand::Slide(Vector2 to, float seconds) {
    // Copied, since MoveTo changes m_Position at each step.
    const Vector2 from = m_Position;
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        MoveTo(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        co_await NextFrame();
    }
}

Sequence Hand::Press(std::string name) {
    co_await Hesitate();
    while (!FindButton(name)) co_await NextFrame();
    Up();
    // No wait may come between the loop and this line, or the button could be gone and the
    // optional empty.
    Down(*FindButton(name));
    co_await NextFrame();
    // A button that is sliding in is followed.
    Up(FindButton(name).value_or(m_Position));
    co_await NextFrame();
}

Sequence Hand::TapKey(Key key) {
    co_await Hesitate();
    SetKey(key, true);
    co_await NextFrame();
    SetKey(key, false);
    co_await NextFrame();
}

Sequence Hand::Hesitate() {
    return WaitFrames(m_Random.Int(0, FramesIn(m_Jitter) + 1));
}

int FramesIn(float seconds) {
    return RoundToInt(seconds / Time::kFrame);
}

Sequence WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

}
