/*
 * Maps the share of a tween's time to the share of its way. The ends and the curves without a
 * family are settled first; any other value finds its "in" curve and its variant from its position
 * in `Ease`, so the order there and in the table must match.
 */
#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

namespace recess {
namespace {

using Curve = float (*)(float);

// Makes `Back` dip to about -0.1 before it rises.
constexpr float kOvershoot = 1.70158f;

template <int kPower>
float Power(float t) {
    return static_cast<float>(std::pow(t, kPower));
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Exponential(float t) {
    // Gives about 0.001 at 0; `Eased` returns the exact ends itself.
    return std::exp2(10 * (t - 1));
}
float Circular(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float Back(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
float Elastic(float t) {
    return Exponential(t) * std::cos((1 - t) * 2 * kPi / 0.3f);
}

/// Four parabolas, each half as wide as the next.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float halfWidth) { return halfWidth * halfWidth - (x - centre) * (x - centre); };
    // Only one arc is above zero at a time, so the largest is the current bounce.
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

/// The "in" curves, in the order of `Ease`; "out" and "in-out" are their mirror images.
constexpr Curve kFamilies[] = {Sine,        Power<2>, Power<3>, Power<4>, Power<5>,
                               Exponential, Circular, Back,     Elastic,  Bounce};

}

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Punch || ease == Ease::Shake ? 0 : 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Spring: return 1 - (1 - t) * (1 - t) * std::cos(t * t * 4 * kPi);
        case Ease::Punch: return std::exp2(-6 * t) * (1 - t) * 1.4f * std::sin(t * 6 * kPi);
        case Ease::Shake: return (1 - t) * std::sin(t * 6 * kPi);
        default: break;
    }
    // `OutCubic` has index 7: 7 / 3 picks family 2, the cube, and 7 % 3 = 1 mirrors it.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Curve in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}
