#include "engine/input/input.h"

#include <bitset>
#include <map>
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
        if (IsFinite(Vector3(signal.Position, 0))) m_Waiting.push_back(signal);
    }

    void CancelAll() {
        std::vector<PointerSignal> cancels;
        for (const Touch& touch : m_Touches) cancels.push_back({PointerSignal::Kind::Cancel, touch.Id, {}});
        for (const auto& signal : m_Waiting) cancels.push_back({PointerSignal::Kind::Cancel, signal.Pointer, {}});
        m_Waiting.insert(m_Waiting.end(), cancels.begin(), cancels.end());
    }

    void BeginFrame() {
        Age();
        std::vector<int> postponed;
        for (const auto& signal : std::exchange(m_Waiting, {})) {
            if (std::ranges::count(postponed, signal.Pointer) == 0 && Apply(signal)) continue;
            postponed.push_back(signal.Pointer);
            m_Waiting.push_back(signal);
        }
        if (const Touch* primary = Primary()) m_Position = primary->Position;
    }

    std::span<const Touch> Touches() const { return m_Touches; }
    Vector2 Position() const { return m_Position; }
    const Touch* Primary() const {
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
            if (signal.What == Kind::Move && m_Touches.empty()) m_Position = signal.Position;
            return true;
        }
        if (touch->Phase == TouchPhase::Began || touch->Phase == TouchPhase::Ended) return false;
        if (signal.What == Kind::Down || signal.What == Kind::Move) {
            Move(*touch, signal.Position);
            return true;
        }
        if (touch->Phase == TouchPhase::Moved) return false;
        End(*touch, signal);
        return true;
    }

    void Begin(const PointerSignal& signal) {
        if (!m_PrimaryId) m_PrimaryId = signal.Pointer;
        m_Touches.push_back({.Id = signal.Pointer, .Position = signal.Position, .PressPosition = signal.Position});
        m_LastMotions[signal.Pointer] = {};
    }

    void Move(Touch& touch, Vector2 position) {
        if (position == touch.Position) return;
        touch.Phase = TouchPhase::Moved;
        touch.Delta += position - touch.Position;
        touch.Position = position;
        m_LastMotions[touch.Id] = {touch.Delta, m_Frame};
    }

    void End(Touch& touch, const PointerSignal& signal) {
        touch.Cancelled = signal.What == PointerSignal::Kind::Cancel;
        if (!touch.Cancelled) {
            Move(touch, signal.Position);
            const Motion& last = m_LastMotions[touch.Id];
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

struct Keyboard {
    using Keys = std::bitset<kKeyCount>;

    std::vector<KeySignal> Waiting;
    Keys Held, HeldBefore;
    std::string WaitingText, Text;
    Ref<Component> Captor;

    void BeginFrame() {
        Text = std::exchange(WaitingText, {});
        HeldBefore = Held;
        for (const KeySignal& signal : std::exchange(Waiting, {})) {
            const auto index = static_cast<std::size_t>(signal.Which);
            if (Held[index] != HeldBefore[index]) {
                Waiting.push_back(signal);
            } else {
                Held[index] = signal.Down && !InputFeed::IsKeyboardCaptured();
            }
        }
    }
};

RunScoped<Pointers> g_Pointers;
RunScoped<Keyboard> g_Keyboard;

bool PrimaryIsIn(TouchPhase phase) {
    const Touch* primary = g_Pointers->Primary();
    return primary && primary->Phase == phase;
}

bool WasHeld(Key key) {
    return g_Keyboard->HeldBefore[static_cast<std::size_t>(key)];
}

}

namespace Input {

bool PointerPressed() {
    return PrimaryIsIn(TouchPhase::Began);
}

bool PointerHeld() {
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
    return KeyHeld(key) && !WasHeld(key);
}

bool KeyHeld(Key key) {
    return g_Keyboard->Held[static_cast<std::size_t>(key)];
}

bool KeyReleased(Key key) {
    return !KeyHeld(key) && WasHeld(key);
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
    if (key == Key::Backspace) Type("\b");
    if (key == Key::Enter || (key == Key::Escape && IsKeyboardCaptured())) Type("\n");
}

void KeyUp(Key key) {
    g_Keyboard->Waiting.push_back({key, false});
}

void Type(std::string_view utf8) {
    g_Keyboard->WaitingText += utf8;
}

void ReleaseAll() {
    g_Pointers->CancelAll();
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
    return g_Keyboard->Captor && g_Keyboard->Captor->IsLive();
}

void BeginFrame() {
    g_Pointers->BeginFrame();
    g_Keyboard->BeginFrame();
}

}

}
