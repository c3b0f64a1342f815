/*
 * Settles one friction and one bounce value for two touching surfaces, whichever is named first.
 */
#include "engine/physics/surface.h"

#include "engine/math/scalar.h"

namespace recess {
namespace {

float Combined(float a, float b, Combine rule) {
    if (rule == Combine::Smaller) return std::min(a, b);
    if (rule == Combine::Larger) return std::max(a, b);
    return (a + b) / 2;
}

}

float FrictionBetween(const Surface& a, const Surface& b) {
    // The larger enum value wins: Average against Smaller takes Smaller, so 0.6 and 0 give 0.
    return std::max(Combined(a.Friction, b.Friction, std::max(a.FrictionRule, b.FrictionRule)), 0.f);
}

float BounceBetween(const Surface& a, const Surface& b) {
    return Clamp01(Combined(a.Bounce, b.Bounce, std::max(a.BounceRule, b.BounceRule)));
}

}
