#pragma once

#include <functional>
#include <optional>

namespace recess {

/// How long a piece of class-wide state lasts.
enum class Lifetime { Run, Scene };

namespace detail {

class Scoped {
public:
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

    /// Drops every value of that lifetime, the last made first.
    static void ResetAll(Lifetime lifetime);

protected:
    Scoped() = default;
    ~Scoped() = default;

    void Enlist(Lifetime lifetime);
    virtual void Reset() = 0;
};

template <class T, Lifetime kLifetime>
class ScopedValue final : Scoped {
public:
    ScopedValue() = default;
    ScopedValue(T initial) : m_Make([initial](std::optional<T>& value) { value.emplace(initial); }) {}

    ScopedValue& operator=(T value) {
        **this = std::move(value);
        return *this;
    }
    T& operator*() {
        if (!m_Value) [[unlikely]] {
            m_Make(m_Value);
            Enlist(kLifetime);
        }
        return *m_Value;
    }
    T* operator->() { return &**this; }

private:
    void Reset() override { m_Value.reset(); }

    std::optional<T> m_Value;
    std::function<void(std::optional<T>&)> m_Make = [](std::optional<T>& value) { value.emplace(); };
};

}

/// Class-wide state that outlives a reload but not the run: `static inline RunScoped<bool> SkipMenu;`, read with `*`.
/// It is made on first use. `Ref`s and `Event`s empty themselves and need no wrapper.
template <class T>
using RunScoped = detail::ScopedValue<T, Lifetime::Run>;

/// The same for state that ends with the scene, after the scene's objects are gone.
template <class T>
using SceneScoped = detail::ScopedValue<T, Lifetime::Scene>;

}
