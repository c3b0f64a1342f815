#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace recess {

/// Writes a property, given the eased progress. That is exactly 1 at the end and may lie outside 0..1 on the way.
///
/// A function like `std::function<void(float)>` that can only be moved, and keeps a function of a few fields inside
/// itself: a frame over many tweens then finds each writer beside the rest of its tween, not somewhere on the heap.
class TweenWriter {
public:
    TweenWriter() = default;
    TweenWriter(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<std::decay_t<Function>, TweenWriter> &&
             std::is_invocable_v<std::decay_t<Function>&, float>) TweenWriter(Function&& function) {
        using Stored = std::decay_t<Function>;
        if constexpr (sizeof(Stored) <= kRoom && alignof(Stored) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<Stored>) {
            ::new (static_cast<void*>(m_Room)) Stored(std::forward<Function>(function));
            m_Call = [](void* room, float progress) { (*std::launder(static_cast<Stored*>(room)))(progress); };
            m_Move = [](void* from, void* to) {
                Stored* moved = std::launder(static_cast<Stored*>(from));
                if (to) ::new (to) Stored(std::move(*moved));
                moved->~Stored();
            };
        } else {
            *this = TweenWriter([held = std::make_unique<Stored>(std::forward<Function>(function))](float progress) {
                (*held)(progress);
            });
        }
    }

    TweenWriter(TweenWriter&& other) noexcept { Take(other); }
    TweenWriter& operator=(TweenWriter&& other) noexcept {
        if (this != &other) {
            Clear();
            Take(other);
        }
        return *this;
    }
    TweenWriter& operator=(std::nullptr_t) {
        Clear();
        return *this;
    }
    ~TweenWriter() { Clear(); }

    explicit operator bool() const { return m_Call != nullptr; }
    void operator()(float progress) { m_Call(m_Room, progress); }

private:
    static constexpr std::size_t kRoom = 64;

    void Take(TweenWriter& other) {
        if (!other.m_Call) return;
        other.m_Move(other.m_Room, m_Room);
        m_Call = std::exchange(other.m_Call, nullptr);
        m_Move = std::exchange(other.m_Move, nullptr);
    }
    void Clear() {
        if (m_Call) m_Move(m_Room, nullptr);
        m_Call = nullptr;
        m_Move = nullptr;
    }

    void (*m_Call)(void* room, float progress) = nullptr;
    /// Moves the function to `to` and ends it where it was; with no `to`, only ends it.
    void (*m_Move)(void* from, void* to) = nullptr;
    alignas(std::max_align_t) std::byte m_Room[kRoom];
};

}
