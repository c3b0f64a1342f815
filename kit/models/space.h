#pragma once

#include "kit/models/shape.h"

// A ship and the glowing tube it flies down. The ship's nose points along z; rings stand across z.
namespace recess::kit {

/// A rounded fighter about 1.8 across, its canopy on top.
Shape ShipHull();
/// One gun barrel, longer and brighter at higher tiers; its muzzle is 0.75 ahead of the origin.
Shape CanonBarrel(int tier);
Shape ShieldBubble();
/// A chunky slab `width` across, 2.3 tall from the tube's middle outward, facing along -z.
Shape PartBlock(float width);
Shape StarMark();
/// A bright hoop just inside the tube wall.
Shape GlowHoop();
Shape ShieldPickup();
Shape TriplePickup();
/// Chequered posts and a banner across the tube.
Shape FinishGate();
/// A tube wall of radius 3.6 and height 2 along y, with bright rails along it, seen from inside.
Shape TubeWall();

}
