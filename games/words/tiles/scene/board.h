#pragma once

#include "games/words/tiles/tile_manager.h"
#include "games/words/tiles/tile_table.h"

namespace recess::words {

inline constexpr float kTileSide = 128;
inline constexpr float kCellSide = 140;

/// A hidden letter tile to copy: a raised face with the letter, its points in a corner and a ring behind it that
/// shows while it is selected.
Tile& TileTemplate(ObjectArg parent);
/// An empty slot of the hand or the table, at a point of its parent.
TileHolder& Cell(ObjectArg parent, std::string name, Vector2 offset, Color tint);
/// Fixed tiles sink into the board and lose their shine; a refused move shakes its tiles and reddens them briefly.
void ShowTableStates(TileTable& table);

}
