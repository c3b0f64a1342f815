#pragma once

#include <optional>
#include <string>
#include <utility>

namespace recess {

/// Why something could not be done, as one line for a person.
struct Failure {
    std::string Reason;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_Value(std::move(value)) {}
    Result(Failure failure) : m_Error(std::move(failure.Reason)) {}

    explicit operator bool() const { return m_Value.has_value(); }
    const T& operator*() const { return m_Value.value(); }
    const T* operator->() const { return &m_Value.value(); }
    const std::string& Error() const { return m_Error; }

private:
    std::optional<T> m_Value;
    std::string m_Error;
};

}
