#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace recess {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike `std::clamp` this is defined for reversed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Blends from `a` to `b`; `t` is clamped to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// `a / b`, or 0 when `b` is 0.
constexpr float Ratio(float a, float b) {
    return b == 0 ? 0 : a / b;
}
/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return Clamp01(Ratio(value - a, b - a));
}

float MoveTowards(float from, float to, float maxStep);
/// `value` wrapped into [0, length).
float Wrap(float value, float length);
/// The short way from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// The remainder in 0..count-1, also for a negative `value`; 0 when `count` is not positive.
constexpr int Remainder(std::int64_t value, std::int64_t count) {
    return count <= 0 ? 0 : static_cast<int>((value % count + count) % count);
}

// Conversions to int saturate, and give 0 for NaN.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The nearest int to a 64-bit result.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

/// The size of a container as an int.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

}
