#pragma once

#include <span>
#include <string_view>

#include "kit/models/shape.h"

namespace recess::kit {

/// A hat's origin is the middle of its opening, and its front is +z. It is about 0.8 wide and up to 0.7 high.
struct Hat {
    std::string_view Name;
    Shape (*Make)();
};

/// A dozen hats, from the plainest to the grandest.
std::span<const Hat> Hats();

}
