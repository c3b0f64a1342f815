#pragma once

#include <vector>

#include "kit/models/shape.h"

// The shapes that models are composed of. Each is centred on the origin with its axis along y, unless it says
// otherwise. `sides` is the number of steps around the axis: lower it for whatever is small on the screen.
namespace recess::kit {

Shape Box(Vector3 size, Color color);
/// 108 triangles, shaded as if its edges were round.
Shape RoundedBox(Vector3 size, float radius, Color color);
Shape Sphere(float radius, Color color, int sides = 12);
/// The upper half of a sphere, standing on the origin, closed below.
Shape Dome(float radius, Color color, int sides = 12);
/// `height` includes both round ends.
Shape Capsule(float radius, float height, Color color, int sides = 10);
Shape Cylinder(float radius, float height, Color color, int sides = 12);
/// A cylinder with rounded rims: wheels, pedestals, coins.
Shape Puck(float radius, float height, float rounding, Color color, int sides = 16);
/// Stands on the origin and points up.
Shape Cone(float radius, float height, Color color, int sides = 12);
/// A ring lying flat; `thickness` is the radius of its tube.
Shape Torus(float radius, float thickness, Color color, int sides = 16, int tubeSides = 6);
/// A flat circle facing up.
Shape Disc(float radius, Color color, int sides = 24);
/// A flat band between two circles, facing up.
Shape Ring(float innerRadius, float outerRadius, Color color, int sides = 48);
/// A flat rectangle facing up.
Shape Sheet(float width, float depth, Color color);

/// Sweeps a profile of (radius, height) points, given from bottom to top, around the y axis. Gentle bends are shaded
/// smooth and sharp ones stay sharp. Start and end at radius 0 for a closed shape.
Shape Lathe(const std::vector<Vector2>& profile, Color color, int sides = 12);
/// A closed tube along a path, whose radius goes from `radius` to `endRadius`.
Shape TaperedTube(const std::vector<Vector3>& path, float radius, float endRadius, Color color, int sides = 6);
Shape Tube(const std::vector<Vector3>& path, float radius, Color color, int sides = 6);
/// Points of a curve from `from` to `to` that leans towards `pull`, as a path for a tube.
std::vector<Vector3> Bend(Vector3 from, Vector3 pull, Vector3 to, int steps = 5);
/// An outline in x and y, which may be concave and run either way round, made `depth` thick along z.
Shape Extrude(std::vector<Vector2> outline, float depth, Color color);
/// A plump faceted star facing along z, with a point up.
Shape Star(float radius, float depth, Color color, int points = 5);
/// A cut stone with its point down, a little less high than wide.
Shape Gem(float radius, Color color, int sides = 8);

}
