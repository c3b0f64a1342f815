#pragma once

#include "kit/models/shape.h"

// Built things. Each stands on the origin and shows its front to -z, where a camera usually is.
namespace recess::kit {

/// Pickets along x, 0.8 high.
Shape Fence(float length, Color color);
/// Pickets along an arc around the origin; the angles are yaws.
Shape RoundFence(float radius, float fromAngle, float toAngle, Color color);
/// 1.8 wide.
Shape Bench(Color color);
/// 3 high.
Shape StreetLamp();
/// 3 wide and 3.5 high.
Shape House(Color walls, Color roof);
/// A block with windows on all four sides; a storey is 1.2 high.
Shape CityBlock(float width, float depth, int storeys, Color walls);
/// 2.4 high.
Shape Parasol(Color stripes);
/// A balloon on a string, 2.2 high.
Shape Balloon(Color color);
/// A string of coloured flags that sags between two points.
Shape Bunting(Vector3 from, Vector3 to);
/// A plain onlooker for crowds, 1.1 high and about 250 triangles.
Shape Spectator(int seed);

}
