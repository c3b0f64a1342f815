#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace recess {

/// A function that belongs to an object or component and is skipped once that owner is destroyed.
///
/// The owner is given as `this`, a reference or a `Ref`. The function is a method of the owner or a lambda, and
/// may leave out all the arguments. In anything that is later copied as part of a template, use a method or
/// capture `Ref`s: those follow the copy, a captured `this` does not.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Function>
    Callback(Owner&& owner, Function function) {
        const Ref target(owner);
        m_Owner = target.template As<Entity>();
        m_Call = [target, function = std::move(function)](Args... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Function>) {
                if constexpr (std::is_invocable_v<Function&, Args...>) {
                    function(args...);
                } else {
                    function();
                }
            } else if constexpr (std::is_invocable_v<Function, decltype(*target), Args...>) {
                std::invoke(function, *target, args...);
            } else {
                std::invoke(function, *target);
            }
        };
    }

    /// True while there is a function and its owner exists.
    explicit operator bool() const { return static_cast<bool>(m_Owner); }
    const Ref<Entity>& Owner() const { return m_Owner; }

    void operator()(Args... args) const {
        if (m_Owner) m_Call(args...);
    }

private:
    Ref<Entity> m_Owner;
    std::function<void(Args...)> m_Call;
};

}
