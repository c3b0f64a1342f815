/*
 * Turns raw pointer and key signals into state that can be read frame by frame. The `InputFeed`
 * functions queue signals, `BeginFrame` applies them, and the `Input` functions read the result. A
 * signal that would hide an earlier change in the same frame waits for the next one, so a press
 * and release that arrive together are both seen. Physics steps read keys and buttons through
 * counts of changes, because a frame may hold no step or several. On-screen holds and new key
 * assignments skip the queue and act at once.
 */
#include "engine/input/input.h"

#include <array>
#include <map>
#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/input_feed.h"

namespace recess {
namespace {

/// A mouse reports its release a little after its last move. Up to this many frames later it was still under way.
constexpr int kFlickFrames = 5;

struct PointerSignal {
    enum class Kind { Down, Move, Up, Cancel };

    Kind What;
    int Pointer;
    Vector2 Position;
};

struct KeySignal {
    Key Which;
    bool Down;
};

class Pointers {
public:
    void Queue(PointerSignal signal) {
        // A signal with an infinite or NaN position is dropped whole, so no touch takes its
        // position from one.
        if (IsFinite(Vector3(signal.Position, 0))) m_Waiting.push_back(signal);
    }

    void CancelAll() {
        std::vector<PointerSignal> cancels;
        for (const Touch& touch : m_Touches) cancels.push_back({PointerSignal::Kind::Cancel, touch.Id, {}});
        // Pointers with signals still waiting are cancelled too, as their press may not have been
        // applied yet. The cancels go behind those signals, and one that finds no touch is simply
        // used up.
        for (const auto& signal : m_Waiting) cancels.push_back({PointerSignal::Kind::Cancel, signal.Pointer, {}});
        m_Waiting.insert(m_Waiting.end(), cancels.begin(), cancels.end());
    }

    void BeginFrame() {
        Age();
        std::vector<int> postponed;
        for (const auto& signal : std::exchange(m_Waiting, {})) {
            // Once one signal of a pointer is postponed, its later ones must wait too, or they
            // would overtake it. Down, move and up arriving together take three frames: began,
            // moved, ended.
            if (std::ranges::count(postponed, signal.Pointer) == 0 && Apply(signal)) continue;
            postponed.push_back(signal.Pointer);
            m_Waiting.push_back(signal);
        }
        if (const Touch* primary = Primary()) m_Position = primary->Position;
    }

    std::span<const Touch> Touches() const { return m_Touches; }
    Vector2 Position() const { return m_Position; }
    const Touch* Primary() const {
        // With no primary pointer the empty optional matches no id, and the answer is null.
        const auto found = std::ranges::find(m_Touches, m_PrimaryId, &Touch::Id);
        return found == m_Touches.end() ? nullptr : &*found;
    }

private:
    struct Motion {
        Vector2 Delta{0};
        std::int64_t Frame = 0;
    };

    void Age() {
        ++m_Frame;
        // This must come before the erase. Afterwards `Primary` would not find the ended touch,
        // the id would stay set, and no later touch could become primary.
        if (const Touch* primary = Primary(); primary && primary->Phase == TouchPhase::Ended) m_PrimaryId.reset();
        std::erase_if(m_Touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
        for (Touch& touch : m_Touches) {
            touch.Phase = TouchPhase::Still;
            touch.Delta = Vector2(0);
        }
    }

    /// Answers false for a signal that must wait for the next frame.
    bool Apply(const PointerSignal& signal) {
        using Kind = PointerSignal::Kind;
        const auto touch = std::ranges::find(m_Touches, signal.Pointer, &Touch::Id);
        if (touch == m_Touches.end()) {
            if (signal.What == Kind::Down) Begin(signal);
            // With no touch down, moves still carry the pointer position along, as a mouse does
            // when no button is held.
            if (signal.What == Kind::Move && m_Touches.empty()) m_Position = signal.Position;
            return true;
        }
        // A touch that began or ended keeps that phase for the whole frame, so that readers can
        // see it.
        if (touch->Phase == TouchPhase::Began || touch->Phase == TouchPhase::Ended) return false;
        // A second down for a pointer that is already down counts as a move.
        if (signal.What == Kind::Down || signal.What == Kind::Move) {
            Move(*touch, signal.Position);
            return true;
        }
        // The end waits a frame, or it would overwrite the moved phase before it was read.
        if (touch->Phase == TouchPhase::Moved) return false;
        End(*touch, signal);
        return true;
    }

    void Begin(const PointerSignal& signal) {
        // Only a new press can become primary. A second finger that stays down when the first
        // lifts does not take over.
        if (!m_PrimaryId) m_PrimaryId = signal.Pointer;
        m_Touches.push_back({.Id = signal.Pointer, .Position = signal.Position, .PressPosition = signal.Position});
        m_LastMotions[signal.Pointer] = {};
    }

    void Move(Touch& touch, Vector2 position) {
        if (position == touch.Position) return;
        touch.Phase = TouchPhase::Moved;
        // Moves within a frame add up: from 10 to 13 to 18 gives a delta of 8, which is also kept
        // as the last motion for a flick.
        touch.Delta += position - touch.Position;
        touch.Position = position;
        m_LastMotions[touch.Id] = {touch.Delta, m_Frame};
    }

    void End(Touch& touch, const PointerSignal& signal) {
        touch.Cancelled = signal.What == PointerSignal::Kind::Cancel;
        if (!touch.Cancelled) {
            // The release may bring a last bit of movement, so it is applied before the last
            // motion is read. A cancel carries no position and leaves the flick alone.
            Move(touch, signal.Position);
            const Motion& last = m_LastMotions[touch.Id];
            // With the last motion in frame 100, a release in frame 105 still flicks and one in
            // frame 106 does not.
            if (m_Frame - last.Frame <= kFlickFrames) touch.Flick = last.Delta;
        }
        touch.Phase = TouchPhase::Ended;
        m_LastMotions.erase(touch.Id);
    }

    std::vector<PointerSignal> m_Waiting;
    std::vector<Touch> m_Touches;
    std::map<int, Motion> m_LastMotions;
    std::optional<int> m_PrimaryId;
    Vector2 m_Position{0};
    std::int64_t m_Frame = 0;
};

/// A key or a button: how it stands in this frame, and what the physics steps have not yet seen of it.
struct Switch {
    bool Held = false;
    bool HeldBefore = false;
    std::int64_t Downs = 0;
    std::int64_t Ups = 0;
    std::int64_t DownsSeen = 0;
    std::int64_t UpsSeen = 0;

    void Set(bool held) {
        if (held == Held) return;
        Held = held;
        // Only real changes are counted; a repeated down or up has returned above.
        ++(held ? Downs : Ups);
    }
    // A key pressed in a frame without a physics step and released in the next leaves `Downs` one
    // ahead of `DownsSeen`, so the next step still sees the press.
    bool Pressed(bool inStep) const { return inStep ? Downs > DownsSeen : Held && !HeldBefore; }
    bool Released(bool inStep) const { return inStep ? Ups > UpsSeen : !Held && HeldBefore; }
    // Within a step, a press not yet seen counts as held even if the key is already up.
    bool IsHeld(bool inStep) const { return Held || (inStep && Pressed(true)); }
    // Catching up here keeps a second step in the same frame from seeing the same press again.
    void StepSeen() {
        DownsSeen = Downs;
        UpsSeen = Ups;
    }
};

struct NamedButton {
    std::vector<Key> Keys;
    /// How many on-screen controls hold it.
    int Holds = 0;
    Switch State;
};

struct Keyboard {
    std::vector<KeySignal> Waiting;
    std::array<Switch, kKeyCount> Keys;
    std::map<std::string, NamedButton, std::less<>> Buttons{
        {"Jump", {{Key::Space}}},
        {"Fire1", {{Key::LeftControl, Key::Enter}}},
    };
    std::set<std::string, std::less<>> UnknownNamesLogged;
    bool InPhysicsStep = false;
    std::string WaitingText, Text;
    Ref<Component> Captor;

    void BeginFrame() {
        Text = std::exchange(WaitingText, {});
        // Taken before the signals are applied, as the difference between the two flags is what
        // marks a change in this frame.
        for (Switch& key : Keys) key.HeldBefore = key.Held;
        for (const KeySignal& signal : std::exchange(Waiting, {})) {
            Switch& key = Keys[static_cast<std::size_t>(signal.Which)];
            // A key changes at most once a frame. For down, up, down in one batch, the up comes in
            // the second frame and the last down in the third.
            if (key.Held != key.HeldBefore) {
                Waiting.push_back(signal);
            } else {
                // While a field has the keyboard, a down is applied as up. Releases pass as usual,
                // so a key held when the capture began can still be let go.
                key.Set(signal.Down && !InputFeed::IsKeyboardCaptured());
            }
        }
        // Buttons come after the keys, whose new state they read.
        for (auto& [name, button] : Buttons) {
            button.State.HeldBefore = button.State.Held;
            Update(button);
        }
    }

    void Update(NamedButton& button) const {
        const auto isHeld = [this](Key key) { return Keys[static_cast<std::size_t>(key)].Held; };
        // Any one source is enough, so passing from one key to another that is already down makes
        // no new press.
        button.State.Set(button.Holds > 0 || std::ranges::any_of(button.Keys, isHeld));
    }

    void StepSeen() {
        for (Switch& key : Keys) key.StepSeen();
        for (auto& [name, button] : Buttons) button.State.StepSeen();
    }

    const Switch& Of(Key key) const { return Keys[static_cast<std::size_t>(key)]; }

    /// Empty, with one line in the log the first time, for a name that no button has.
    NamedButton* Find(std::string_view name) {
        const auto found = Buttons.find(name);
        if (found != Buttons.end()) return &found->second;
        if (UnknownNamesLogged.emplace(name).second) {
            Log::Error(fmt::format("There is no input button named \"{}\"", name));
        }
        return nullptr;
    }

    template <class Read>
    bool Ask(std::string_view name, Read read) {
        const NamedButton* button = Find(name);
        return button && std::invoke(read, button->State, InPhysicsStep);
    }
};

RunScoped<Pointers> g_Pointers;
RunScoped<Keyboard> g_Keyboard;

bool PrimaryIsIn(TouchPhase phase) {
    const Touch* primary = g_Pointers->Primary();
    return primary && primary->Phase == phase;
}

}

namespace Input {

bool PointerPressed() {
    return PrimaryIsIn(TouchPhase::Began);
}

bool PointerHeld() {
    // A released touch stays listed for one frame, so the ended phase has to be ruled out.
    return g_Pointers->Primary() && !PointerReleased();
}

bool PointerReleased() {
    return PrimaryIsIn(TouchPhase::Ended);
}

Vector2 PointerPosition() {
    return g_Pointers->Position();
}

std::span<const Touch> Touches() {
    return g_Pointers->Touches();
}

int TouchCount() {
    return Count(Touches());
}

bool KeyPressed(Key key) {
    return g_Keyboard->Of(key).Pressed(g_Keyboard->InPhysicsStep);
}

bool KeyHeld(Key key) {
    return g_Keyboard->Of(key).IsHeld(g_Keyboard->InPhysicsStep);
}

bool KeyReleased(Key key) {
    return g_Keyboard->Of(key).Released(g_Keyboard->InPhysicsStep);
}

bool ButtonPressed(std::string_view name) {
    return g_Keyboard->Ask(name, &Switch::Pressed);
}

bool ButtonHeld(std::string_view name) {
    return g_Keyboard->Ask(name, &Switch::IsHeld);
}

bool ButtonReleased(std::string_view name) {
    return g_Keyboard->Ask(name, &Switch::Released);
}

void SetButtonKeys(std::string name, std::vector<Key> keys) {
    // A name not yet known makes a new button.
    NamedButton& button = g_Keyboard->Buttons[std::move(name)];
    button.Keys = std::move(keys);
    g_Keyboard->Update(button);
}

const std::string& TypedText() {
    return g_Keyboard->Text;
}

}

namespace InputFeed {

void PointerDown(Vector2 position, int pointer) {
    g_Pointers->Queue({PointerSignal::Kind::Down, pointer, position});
}

void PointerMove(Vector2 position, int pointer) {
    g_Pointers->Queue({PointerSignal::Kind::Move, pointer, position});
}

void PointerUp(Vector2 position, int pointer) {
    g_Pointers->Queue({PointerSignal::Kind::Up, pointer, position});
}

void KeyDown(Key key) {
    g_Keyboard->Waiting.push_back({key, true});
    // These keys also go into the text, in order with the typed characters. Escape ends a line as
    // Enter does, but only while the keyboard is captured.
    if (key == Key::Backspace) Type("\b");
    if (key == Key::Enter || (key == Key::Escape && IsKeyboardCaptured())) Type("\n");
}

void KeyUp(Key key) {
    g_Keyboard->Waiting.push_back({key, false});
}

void Type(std::string_view utf8) {
    g_Keyboard->WaitingText += utf8;
}

void HoldButton(std::string_view name, bool held) {
    NamedButton* button = g_Keyboard->Find(name);
    if (!button) return;
    // Counted, so a button under two controls is let go only when both release it. A surplus
    // release stops at zero.
    button->Holds = std::max(0, button->Holds + (held ? 1 : -1));
    g_Keyboard->Update(*button);
}

void ReleaseAll() {
    g_Pointers->CancelAll();
    // Queued behind waiting presses, so those are seen before they end. For a key that is not held
    // it changes nothing.
    for (int key = 0; key < kKeyCount; ++key) KeyUp(static_cast<Key>(key));
}

void CaptureKeyboard(Component& field, bool captured) {
    if (captured) {
        g_Keyboard->Captor = field;
    } else if (g_Keyboard->Captor == &field) {
        g_Keyboard->Captor = nullptr;
    }
}

bool IsKeyboardCaptured() {
    // A captor that is gone or no longer live gives the keyboard back without a call.
    return g_Keyboard->Captor && g_Keyboard->Captor->IsLive();
}

void BeginFrame() {
    g_Pointers->BeginFrame();
    g_Keyboard->BeginFrame();
}

void BeginPhysicsStep() {
    g_Keyboard->InPhysicsStep = true;
}

void EndPhysicsStep() {
    g_Keyboard->InPhysicsStep = false;
    // Marked as seen only after the step, so that every component in it sees the same presses.
    g_Keyboard->StepSeen();
}

}

}
