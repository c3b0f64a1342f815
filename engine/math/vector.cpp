/*
 * Adds vector and rotation helpers on top of glm, with defined results for directions too short to
 * have one. Unit turns such a vector into zero, and Angle, AroundAxis and Facing test for that
 * zero and answer 0 degrees or no rotation. FromEuler and ToEuler have to agree on the order of
 * the three turns.
 */
#include "engine/math/vector.h"

namespace recess {
namespace {

constexpr float kShortestLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = Length(v);
    return length > kShortestLength ? v / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    return Length(v) > maxLength ? Unit(v) * maxLength : v;
}

/// Rounding noise around zero would otherwise read as 359.99998.
float StableDegrees(double radians) {
    constexpr double kNoise = 1e-4;
    const double degrees = glm::degrees(radians);
    if (std::abs(degrees) < kNoise) return 0;
    return Wrap(static_cast<float>(degrees < 0 ? degrees + 360 : degrees), 360);
}

// Expects a unit vector. Near the x axis kRight would project to almost nothing, so kBack is used
// there.
Vector3 AnyPerpendicular(Vector3 direction) {
    return Unit(ProjectOnPlane(std::abs(direction.x) < 0.9f ? kRight : kBack, direction));
}

}

Vector2 Unit(Vector2 v) {
    return UnitOrZero(v);
}
Vector3 Unit(Vector3 v) {
    return UnitOrZero(v);
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // At the end b itself is returned, as a + (b - a) can miss it by a rounding error.
    return t >= 1 ? b : a + (b - a) * Clamp01(t);
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return t >= 1 ? b : a + (b - a) * Clamp01(t);
}
Vector2 ClampLength(Vector2 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vector3 ClampLength(Vector3 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    return Distance(from, to) <= maxDistance ? to : from + Unit(to - from) * maxDistance;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    const Vector3 unit = Unit(normal);
    return v - unit * Dot(v, unit);
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    // This is the exact solution of the spring over deltaTime, not a step of integration, so long
    // frames stay stable and two half steps match a whole one but for rounding. The drift needs
    // the old velocity, so it is taken before velocity is overwritten.
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const Vector3 offset = current - target;
    const Vector3 drift = (velocity + offset * frequency) * deltaTime;
    velocity = (velocity - drift * frequency) * decay;
    return target + (offset + drift) * decay;
}

float Angle(Vector3 a, Vector3 b) {
    const Vector3 from = Unit(a);
    const Vector3 to = Unit(b);
    if (from == Vector3(0) || to == Vector3(0)) return 0;
    // The arc tangent stays precise near 0 and 180, where an arc cosine loses digits.
    return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float SignedAngle(Vector2 from, Vector2 to) {
    return SignedAngle(Vector3(from, 0), Vector3(to, 0), kForward);
}

Vector2 Rotated(Vector2 v, float degrees) {
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
}

Quaternion FromEuler(Vector3 degrees) {
    return AroundAxis(kUp, degrees.y) * AroundAxis(kRight, degrees.x) * AroundAxis(kForward, degrees.z);
}

// Reads the angles from the turned axes. Looking straight down, FromEuler(90, 30, 10) comes back
// as about (90, 20, 0), which is the same rotation.
Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = StableDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-5) return {pitch, StableDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, StableDegrees(std::atan2(forward.x, forward.z)), StableDegrees(std::atan2(right.y, up.y))};
}

Quaternion AroundAxis(Vector3 axis, float degrees) {
    const Vector3 unit = Unit(axis);
    return unit == Vector3(0) ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quaternion Facing(Vector3 direction, Vector3 upHint) {
    const Vector3 forward = Unit(direction);
    if (forward == Vector3(0)) return kNoRotation;
    Vector3 right = Unit(Cross(Unit(upHint), forward));
    // The hint is zero or parallel to the direction, so any roll will do.
    if (right == Vector3(0)) right = AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion RotationBetween(Vector3 from, Vector3 to) {
    const Vector3 axis = glm::cross(glm::dvec3(Unit(from)), glm::dvec3(Unit(to)));
    const float angle = Angle(from, to);
    // Equal and opposite directions both leave no axis; the angle tells them apart, and only the
    // opposite ones need a substitute axis for their half turn.
    const bool opposite = angle > 90 && Length(axis) <= kShortestLength;
    return AroundAxis(opposite ? AnyPerpendicular(Unit(from)) : axis, angle);
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    const float share = Clamp01(t);
    // q and -q are the same rotation; b is flipped when the dot product is negative, or the blend
    // would go the long way round.
    return glm::normalize(a * (1 - share) + (glm::dot(a, b) < 0 ? -b : b) * share);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, Ratio(maxDegrees, angle));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // The real part is the cosine of half the angle. Without its sign, q and -q measure the same
    // and the result stays within 0 to 180.
    return Degrees(2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

}
