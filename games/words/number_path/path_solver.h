#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/resources/int_grid.h"

namespace recess::words {

/// One path: its start cell first, then each cell it takes in order.
using NumberPath = std::vector<glm::ivec2>;

/// A way to paint every empty cell of a level, a path for each start cell in grid order; none when there is none.
std::optional<std::vector<NumberPath>> SolvePaths(const IntGrid& grid);

}
