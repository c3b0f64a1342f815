#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace recess {

/// What a sequence is waiting for. Made by the functions below and given to `co_await`.
struct Wait {
    enum class Kind { Scaled, Unscaled, PhysicsStep, Condition };

    Kind For = Kind::Scaled;
    float Duration = 0;
    std::function<bool()> Condition;
};

/// A wait of zero or less is one frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
inline Wait UnscaledSeconds(float seconds) {
    return {Wait::Kind::Unscaled, seconds};
}
inline Wait NextFrame() {
    return Seconds(0);
}
/// Resumes after the contacts of the next physics step.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
/// Tested at once and then every frame. Give it a named lambda or one that captures only `this`, references and
/// numbers: GCC 12 mishandles temporaries with destructors inside a `co_await` expression.
template <class Condition>
Wait Until(Condition condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// A timed sequence: a coroutine that a component starts with `Run`. Inside one, `co_await` a wait or another
/// sequence. Take parameters by value, and keep other objects across a wait only as `Ref`s. A sequence that is a
/// method of a component also ends when that component is destroyed, wherever it is hosted.
class [[nodiscard]] Sequence {
public:
    struct promise_type;

    Sequence(Sequence&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(m_Coroutine, other.m_Coroutine);
        return *this;
    }
    ~Sequence() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

    /// Runs up to the next wait if the present one is over, and answers whether there is more to come.
    /// `Component::Run` does this for its sequences; call it only to drive one that has no host.
    bool Advance(bool afterPhysicsStep = false);

private:
    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : m_Coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_Coroutine;
};

struct Sequence::promise_type {
    struct Pause {
        bool Over;

        bool await_ready() const { return Over; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    promise_type() = default;
    template <class Self, class... Rest>
    requires std::is_base_of_v<Entity, std::remove_cvref_t<Self>> promise_type(Self& self, Rest&...)
        : Author(self.Id()) {}

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    Pause await_transform(Wait wait);
    Pause await_transform(Sequence inner);

    Handle Author;
    Sequence Inner{{}};
    Wait Pending;
    bool Waiting = false;
    double WakeTime = 0;
    std::int64_t WaitFrame = 0;
};

}
