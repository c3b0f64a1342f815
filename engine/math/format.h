#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/fwd.hpp>

namespace recess {

/// A number laid out by a pattern such as "0", "000", "00.0" or "0.##": each `0` is a digit that always shows, each `#`
/// one that shows when needed. Decimal halves go away from zero (4.95 is "5.0"), and there is no "-0".
std::string Format(float value, std::string_view pattern);
std::string Format(double value, std::string_view pattern);
template <std::integral T>
std::string Format(T value, std::string_view pattern) {
    return Format(static_cast<double>(value), pattern);
}

/// Up to 7 digits: "0.1", "1234567", "1.234568E+07", "NaN", "Infinity".
std::string ToText(float value);
/// Up to 15 digits.
std::string ToText(double value);
/// Whole numbers in full; flags as "True" and "False".
template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}
/// "(1.0, 2.0)"
std::string ToText(const glm::vec2& value);
/// "(1.0, 2.0, 3.0)"
std::string ToText(const glm::vec3& value);

/// The number that the whole text spells, blanks around it aside. Empty for anything else or anything out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Likewise, for finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}
