#pragma once

#include "engine/core/object.h"
#include "engine/physics/cloth.h"
#include "engine/render/material.h"
#include "kit/palette.h"

namespace recess::basketball {

// The parts of a hoop for a ball that is 1 across. Each hangs on a parent whose origin is the middle of the rim, with
// the backboard towards +z.

inline constexpr float kRimRadius = 0.9f;
inline constexpr float kRimThickness = 0.065f;
inline constexpr float kNetLength = 1.25f;
/// The box that every backboard fills.
inline constexpr Vector3 kBoardSize{3.1f, 2.3f, 0.16f};
inline constexpr Vector3 kBoardCentre{0, 0.8f, 1.08f};
inline constexpr int kBoardStyles = 3;

/// Share one among hoops to recolour them all at once.
struct HoopMaterials {
    MaterialPtr Rim = MakeMaterial({.Tint = kit::kRed, .Gloss = 0.6f});
    MaterialPtr Board = MakeMaterial(kWhite);
    MaterialPtr Lines = MakeMaterial(kit::kRed);
};

/// The ring and its bracket, without colliders.
Object& AddRim(Object& parent, const HoopMaterials& materials);
/// A child tagged "HoopCircle" whose children, tagged likewise, make the ring solid.
Object& AddRimColliders(Object& parent);
/// A swaying net. List the ball's collider in its `Spheres`.
Cloth& AddNet(Object& parent);
/// A board without a collider, in one of `kBoardStyles` outlines.
Object& AddBackboard(Object& parent, const HoopMaterials& materials, int style = 0);

}
