#pragma once

#include "kit/models/shape.h"

// The character's anatomy. Each part's origin is the joint that it turns about. White parts take the outfit's colour.
namespace recess::kit::anatomy {

inline constexpr const char* kRig = "Rig";
inline constexpr const char* kTorso = "Torso";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kEyes = "Eyes";
inline constexpr const char* kLeftArm = "LeftArm";
inline constexpr const char* kRightArm = "RightArm";
inline constexpr const char* kLeftLeg = "LeftLeg";
inline constexpr const char* kRightLeg = "RightLeg";

/// Above the feet. The character flips about this point.
inline constexpr Vector3 kChest(0, 0.7f, 0);
// From the chest, on the right side.
inline constexpr Vector3 kNeck(0, 0.16f, 0);
inline constexpr Vector3 kShoulder(0.22f, 0.07f, 0);
inline constexpr Vector3 kHip(0.12f, -0.28f, 0);
// From the neck.
inline constexpr Vector3 kHeadCentre(0, 0.28f, 0);
inline constexpr Vector3 kEyeLine(0, 0.27f, 0);
inline constexpr Vector3 kHatLine(0, 0.445f, -0.025f);
/// From the shoulder.
inline constexpr Vector3 kPalm(0, -0.33f, 0);

Shape Shirt();
Shape Trousers();
Shape Hair();
Shape Face(Color skin);
Shape OpenEyes();
Shape DazedEyes();
Shape Sleeve();
Shape Forearm(Color skin);
Shape LegAndShoe();

}
