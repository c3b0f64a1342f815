/*
 * Steps, wraps and rounds plain numbers; the rounding functions all end in TruncateToInt, so NaN
 * and range are dealt with in one place.
 */
#include "engine/math/scalar.h"

namespace recess {

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

float Wrap(float value, float length) {
    if (!(length > 0)) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on the length: -1e-9 wrapped to 360 comes out as 360, which is
    // outside the range and becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Wrap(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

}
