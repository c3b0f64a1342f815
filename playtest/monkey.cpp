/*
 * Plays at random through the same input as a person. Monkey.Play is an endless coroutine that
 * picks one action after another, and PlayLikeAMonkey advances it by hand, once a frame, until the
 * time is up. It can stop in the middle of a gesture, so the last frame lets go of everything. The
 * choices come from one seeded generator, so the order of the draws is part of what a seed means.
 */
#include "playtest/monkey.h"

#include <array>

#include "engine/core/time.h"
#include "engine/input/input_feed.h"
#include "playtest/hand.h"
#include "playtest/inspection.h"

namespace recess {
namespace {

constexpr int kSecondFinger = 1;
constexpr float kLongestGesture = 1.2f;
constexpr float kLongestPause = 0.4f;
/// A drag may leave the screen by this many pixels, as a mouse can.
constexpr float kOvershoot = 150;
constexpr std::array kKeys{Key::Space, Key::Left, Key::Right, Key::Up, Key::Down, Key::Enter, Key::Backspace};
constexpr std::array kTypings{"a", "Zoë", "<size=999>", "</color>", "🙂", " "};
/// Keeps the monkey's numbers apart from those of a game with the same seed.
constexpr std::uint64_t kMonkeyStream = 0x6d6f6e6b6579;

class Monkey {
public:
    Monkey(Runtime& runtime, std::uint64_t seed) : m_Runtime(runtime), m_Random(seed) {}

    Sequence Play() {
        // An action that is listed more often is taken more often.
        static constexpr std::array kActions{&Monkey::Tap,     &Monkey::Tap,   &Monkey::Tap,        &Monkey::Hold,
                                             &Monkey::Drag,    &Monkey::Drag,  &Monkey::Drag,       &Monkey::Press,
                                             &Monkey::Press,   &Monkey::Press, &Monkey::TwoFingers, &Monkey::UseKeys,
                                             &Monkey::LookAway};
        while (true) {
            // Three of the thirteen entries are Tap, and Press falls back to Tap when no button
            // can be reached.
            const auto action = m_Random.Pick(kActions);
            co_await (this->*action)();
            if (m_Random.Chance(0.5f)) co_await WaitFrames(FramesIn(m_Random.Float(0, kLongestPause)));
        }
    }

private:
    Sequence Tap() { return m_Hand.Tap(Somewhere()); }

    Sequence Hold() {
        // Drawn in a statement of its own, as C++ leaves the order of arguments open and a seed
        // must give the same gesture under any compiler.
        const Vector2 position = Somewhere();
        return m_Hand.Hold(position, SomeTime());
    }

    Sequence Drag() {
        const Vector2 from = Somewhere();
        const Vector2 to = Somewhere(kOvershoot);
        return m_Hand.Drag(from, to, SomeTime());
    }

    Sequence Press() {
        const auto buttons = ReachableButtons();
        return buttons.empty() ? Tap() : m_Hand.Tap(m_Random.Pick(buttons).Position);
    }

    Sequence TwoFingers() {
        const auto buttons = ReachableButtons();
        const Vector2 second = buttons.empty() ? Somewhere() : m_Random.Pick(buttons).Position;
        // Stays down for the whole of the other gesture. If that is cut short, the release below
        // never runs and ReleaseAll lifts this finger.
        InputFeed::PointerDown(second, kSecondFinger);
        // Named first, since GCC 12 miscompiles a conditional operand of co_await.
        Sequence gesture = m_Random.Chance(0.5f) ? Press() : Drag();
        co_await std::move(gesture);
        InputFeed::PointerUp(second, kSecondFinger);
    }

    Sequence UseKeys() {
        const Key key = m_Random.Pick(kKeys);
        InputFeed::Type(m_Random.Pick(kTypings));
        m_Hand.SetKey(key, true);
        co_await Hold();
        m_Hand.SetKey(key, false);
    }

    Sequence LookAway() {
        m_Hand.Down(Somewhere());
        co_await NextFrame();
        // The focus goes while the finger is down, and the finger lifts only after it is back.
        m_Runtime.SetFocus(false);
        co_await WaitFrames(FramesIn(SomeTime()));
        m_Runtime.SetFocus(true);
        m_Hand.Up();
    }

    Vector2 Somewhere(float margin = 0) {
        const float x = m_Random.Float(-margin, Screen::Width() + margin);
        return {x, m_Random.Float(-margin, Screen::Height() + margin)};
    }

    /// Mostly short.
    float SomeTime() {
        const float share = m_Random.Float();
        // Squaring favours small values: a share of 0.5 gives 0.25 * 1.2 = 0.3 seconds.
        return share * share * kLongestGesture;
    }

    Runtime& m_Runtime;
    Generator m_Random;
    Hand m_Hand;
};

}

Sequence PlayLikeAMonkey(Runtime& runtime, float seconds, std::uint64_t seed) {
    // The frame number makes a second call in the same game play differently, while a replay that
    // calls at the same frame repeats itself.
    Monkey monkey(runtime, seed + kMonkeyStream + Time::Frame());
    // Declared after `monkey`, and so destroyed before it, since the coroutine points to it.
    Sequence antics = monkey.Play();
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        // Of 60 frames, 59 advance the antics and the last one only releases. If `seconds` rounds
        // to no frames, nothing is pressed and nothing needs releasing.
        if (frame < frames) {
            antics.Advance();
        } else {
            InputFeed::ReleaseAll();
            runtime.SetFocus(true);
        }
        co_await NextFrame();
    }
}

}
