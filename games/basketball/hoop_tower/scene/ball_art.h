#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace recess::hoop_tower {

/// White with dark seams, to tint. It is one unit across at the look holder's basketball scale.
MeshPtr BasketballMesh();
/// White and one unit across, with texture coordinates like a map of the world.
MeshPtr PlainSphereMesh();
/// The orange of the ball that a new player has.
MaterialPtr ClassicBallMaterial();

/// The colour of a ball where its surface faces a direction.
using Pattern = Color (*)(Vector3 direction);
/// A material for the plain sphere. Its texture is made once per pattern, and painted only when first drawn.
MaterialPtr PatternMaterial(Pattern pattern, float gloss = 0.4f);

}
