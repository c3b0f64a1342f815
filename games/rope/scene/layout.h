#pragma once

#include "engine/math/vector.h"

// Where things stand in an arena. The rope turns about a level axis at the height of its holders, and the
// characters stand in a row under that axis, facing the camera's side.
namespace recess::rope::layout {

inline constexpr float kPivotHeight = 2.1f;
inline constexpr float kRopeRadius = 2;
/// The yaw of the rope's axis, at which it also comes to rest on the ground.
inline constexpr float kRopeYaw = -75;
inline constexpr float kSpacing = 0.95f;
/// The ground ray's reach below which the rope catches the player.
inline constexpr float kCatchHeight = 0.3f;
/// Score zones sit this far past the feet on each side; the perfect zone spans this far each way of the rope.
inline constexpr float kScoreZoneAngle = 15;
inline constexpr float kPerfectZoneAngle = 40;
/// Opponents take off when the rope is this far from their feet.
inline constexpr float kOpponentJumpAngle = 40;

inline Quaternion RopeRest() {
    return FromEuler({0, kRopeYaw, 0});
}
/// Along the row of characters.
inline Vector3 RowDirection() {
    return RopeRest() * kForward;
}
/// Level, from the row away from the camera.
inline Vector3 AwayFromCamera() {
    return RopeRest() * kRight;
}
/// The rotation of a character in the row, facing the camera.
inline Quaternion FacingCamera() {
    return Facing(-AwayFromCamera());
}

}
