#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace recess {

// A material of `Shading::Liquid` shows the part of its mesh that lies under a level surface, with the surface laid
// across the cut, so a liquid model fills and empties and sloshes with a few numbers. It reads these properties:
//
//   "_FillAmount"             the surface lies 0.5 minus this above the object's origin, along the world's up: the
//                             liquid rises as the value falls (0.5 puts it at the origin, -0.5 one unit above)
//   "_WobbleX", "_WobbleZ"    how far the surface rises for each unit along the world's x and z: the slosh
//   "_FoamDepth"              the depth of the band of foam under the surface, in world units (0.05)
//   "_Tint"                   the liquid ("_Color", else white)
//   "_FoamColor"              the band of foam (the top colour)
//   "_TopColor", "_RimColor"  the surface, at its middle and at its edge (a lighter tint; the top colour)
//
// Colours multiply the material's own tint. The surface is one fan about the middle of the cut, which suits vessels
// whose cross-section is convex: glasses, bottles, jugs.

struct LiquidSurface {
    /// A point of the surface, in the world.
    Vector3 Point{0};
    /// Up, out of the liquid.
    Vector3 Normal{0, 1, 0};
};

/// Where the properties of `look` put the surface for an object placed by `toWorld`.
LiquidSurface SurfaceOf(const Material& look, const Matrix& toWorld);

/// Replaces `into` with what shows of a liquid: in the world, tinted by its vertices, its lid facing up.
void FillVessel(const Mesh& vessel, const Material& look, const Matrix& toWorld, Mesh& into);

}
