#pragma once

#include "kit/models/shape.h"

// Burning buildings and the water cannon that puts them out. Buildings face -z, their pivot in their middle.
namespace recess::kit {

/// A block of flats without its windows: walls, a roof edge, a door at the foot of its front.
Shape Tenement(Vector3 size, Color walls);
/// About 1 wide and 1.2 tall, in the front face; the frame faces -z.
Shape OpenWindow();
Shape ClosedWindow();
Shape BalconyWindow();
/// A brass nozzle on a red body, pointing along z.
Shape WaterCannon();
Shape WaterDrop();

}
