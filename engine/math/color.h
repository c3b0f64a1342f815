#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace recess {

/// A colour as it appears on screen, each channel from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    /// Hue, saturation and value each run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Lighter(float amount) const {
        return {Lerp(r, 1, amount), Lerp(g, 1, amount), Lerp(b, 1, amount), a};
    }
    constexpr Color Darker(float amount) const {
        return {Lerp(r, 0, amount), Lerp(g, 0, amount), Lerp(b, 0, amount), a};
    }

    /// Scales all four channels.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Blends from `x` to `y`; `t` is clamped to 0..1.
constexpr Color Lerp(Color x, Color y, float t) {
    return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

}
