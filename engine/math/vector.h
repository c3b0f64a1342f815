#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"

// Space is left-handed: y is up, +z is forward, +x is right. Angles are in degrees.
namespace recess {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kLeft{-1, 0, 0};
inline constexpr Vector3 kDown{0, -1, 0};
inline constexpr Vector3 kBack{0, 0, -1};
inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

/// A half-line; `Direction` has unit length.
struct Ray {
    Vector3 Origin;
    Vector3 Direction;

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

inline float Length(Vector2 v) {
    return glm::length(v);
}
inline float Length(Vector3 v) {
    return glm::length(v);
}
inline float Distance(Vector2 a, Vector2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vector3 a, Vector3 b) {
    return glm::distance(a, b);
}
inline float Dot(Vector2 a, Vector2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

/// The unit vector, or zero for a vector no longer than 0.00001.
Vector2 Unit(Vector2 v);
Vector3 Unit(Vector3 v);

/// Blends from `a` to `b`; `t` is clamped to 0..1.
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
bool IsFinite(Vector3 v);

/// Follows `target` like a critically damped spring; `velocity` is carried from call to call.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

/// The angle between two vectors, 0 to 180; 0 when either is zero.
float Angle(Vector3 a, Vector3 b);
/// The same angle, negative when the turn from `from` to `to` goes backwards about `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// The counter-clockwise angle from `from` to `to`, -180 to 180.
float SignedAngle(Vector2 from, Vector2 to);
/// `v` turned counter-clockwise.
Vector2 Rotated(Vector2 v, float degrees);

/// Roll about z, then pitch about x, then yaw about y.
Quaternion FromEuler(Vector3 degrees);
inline Quaternion FromEuler(float pitch, float yaw, float roll) {
    return FromEuler({pitch, yaw, roll});
}
/// Each angle lies in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AroundAxis(Vector3 axis, float degrees);
/// The rotation whose forward axis is `direction`; no rotation for a zero direction.
Quaternion Facing(Vector3 direction, Vector3 upHint = kUp);
/// The shortest rotation that takes one direction to another.
Quaternion RotationBetween(Vector3 from, Vector3 to);
/// The normalised linear blend, the short way; `t` is clamped to 0..1.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
/// The spherical blend, the short way; `t` is clamped to 0..1.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
float Angle(Quaternion a, Quaternion b);

}
