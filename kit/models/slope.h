#pragma once

#include "kit/models/shape.h"

// The snowy slope's things, in the house style.
namespace recess::kit {

/// A board 1.6 long along z, its deck at the origin, with bindings for two feet.
Shape Snowboard(Color deck);
/// A post that holds a rail up, from the ground at the origin to `height`.
Shape RailPost(float height, Color color);

}
