#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace recess::slicing {

/// A corner of a loop in the cutting plane, with the id of the point it stands for.
struct LoopPoint {
    Vector2 At;
    std::uint32_t Id;
};

/// Fills closed loops with triangles. A loop that goes round counter-clockwise is an outline, one that goes clockwise
/// a hole in the smallest outline around it. Each triangle is three ids that go round the way its loop goes. Points on
/// a straight run are kept, so every edge of a loop is an edge of one triangle.
std::vector<std::uint32_t> FillLoops(const std::vector<std::vector<LoopPoint>>& loops);

}
