#pragma once

#include "kit/models/shape.h"

// The arena's models, made of the kit's shapes. Paint white what the owner's colour tints.
namespace recess::tanks {

/// Tracks, hull and lamps, 3.6 wide and 4.4 long, standing on its origin and facing +z.
kit::Shape TankHull();
/// Its origin is where it turns; the barrel points along +z.
kit::Shape TankTurret();
kit::Shape Gravestone();
/// 2 on a side, standing on its origin.
kit::Shape Crate();
/// Its nose points along +z.
kit::Shape MissileShape();
kit::Shape GoldPiece();
/// A round island of grass on a bank of earth, its top at a height of 0.
kit::Shape ArenaFloor(float radius);

}
