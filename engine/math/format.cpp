/*
 * Turns numbers into text and back. Pattern formatting works on decimal digits: ScaledDigits
 * prints the number, cuts and rounds it as a string, and PatternText pads that string, places the
 * point and trims optional zeros. The parsers share one template that must consume the whole text,
 * and ScaledDigits itself uses ParseInt to read an exponent.
 */
#include "engine/math/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace recess {
namespace {

// A float is widened to double before printing, and further digits would show its binary error:
// 0.1 would gain a tail such as 0.100000001.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string GeneralText(double value, int precision) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Negative zero also equals 0, so it loses its sign here.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, precision);
}

// Adds one to the last digit and carries leftwards: "129" becomes "130" and "99" becomes "100". An
// empty string becomes "1".
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// The digits of `magnitude` times ten to the `decimals`, rounded. Rounding the printed digits rather than the binary
/// value is what makes 4.95, stored as 4.9499998, count as a half.
std::string ScaledDigits(double magnitude, int precision, int decimals) {
    const std::string printed = fmt::format("{:.{}e}", magnitude, precision - 1);
    const std::size_t exponentAt = printed.find('e');
    // How many digits remain after rounding. For 4.95 with one decimal, the text is "4.950000e+00"
    // and 0 + 1 + 1 keeps two.
    const int kept = ParseInt(printed.substr(exponentAt + 1)).value_or(0) + 1 + decimals;
    // The first digit lies at least two places beyond the last one shown, so the number rounds to
    // zero, written as no digits.
    if (kept < 0) return {};

    std::string digits = printed.front() + printed.substr(2, exponentAt - 2);
    // Keeps one extra digit to round by: "495" drops its 5 and "49" becomes "50". When nothing is
    // kept, as for 0.05 with one decimal, the 5 alone still rounds up to "1".
    digits.resize(static_cast<std::size_t>(kept) + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) AddOne(digits);
    // If all digits are zeros the search finds nothing and the whole string is erased, so zero
    // comes back empty.
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::size_t CountZeros(std::string_view pattern) {
    return static_cast<std::size_t>(std::ranges::count(pattern, '0'));
}

std::string PatternText(double value, int precision, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFiniteText(value);

    const std::size_t point = pattern.find('.');
    const std::string_view fractionPattern = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    const std::size_t decimals = fractionPattern.size();

    std::string digits = ScaledDigits(std::abs(value), precision, static_cast<int>(decimals));
    // Empty digits mean that the value rounded to zero: -0.04 under "0.0" gives "0.0" without a
    // sign.
    const std::string sign = value < 0 && !digits.empty() ? "-" : "";
    // Counts every decimal, optional ones included, so that the split below has enough digits. For
    // 0.05 under "0.##", "5" is padded to "005" and splits into "0" and "05".
    const std::size_t shortest = CountZeros(pattern.substr(0, point)) + decimals;
    if (digits.size() < shortest) digits.insert(0, shortest - digits.size(), '0');

    const std::string whole = digits.substr(0, digits.size() - decimals);
    // Trailing zeros go only down to the number of `0` places in the pattern: under "0.0#", "50"
    // becomes "5" but "00" stays "0".
    std::string fraction = digits.substr(whole.size());
    while (fraction.size() > CountZeros(fractionPattern) && fraction.back() == '0') fraction.pop_back();
    return sign + whole + (fraction.empty() ? "" : ".") + fraction;
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars accepts no leading plus, so it is removed here, except in "+-5", which would
    // otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early means trailing text, as in "12a". The last test is for floating types, where
    // from_chars also accepts "inf" and "nan".
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}

std::string Format(float value, std::string_view pattern) {
    return PatternText(value, kFloatDigits, pattern);
}

std::string Format(double value, std::string_view pattern) {
    return PatternText(value, kDoubleDigits, pattern);
}

std::string ToText(float value) {
    return GeneralText(value, kFloatDigits);
}

std::string ToText(double value) {
    return GeneralText(value, kDoubleDigits);
}

std::string ToText(const glm::vec2& value) {
    return fmt::format("({}, {})", Format(value.x, "0.0"), Format(value.y, "0.0"));
}

std::string ToText(const glm::vec3& value) {
    return fmt::format("({}, {}, {})", Format(value.x, "0.0"), Format(value.y, "0.0"), Format(value.z, "0.0"));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}
