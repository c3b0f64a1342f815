#pragma once

#include "kit/models/shape.h"

// A woolly sheep and the pieces of a meadow fence.
namespace recess::kit {

/// The body and head of a sheep, facing +z, its belly about 0.45 above the origin; its legs are apart.
Shape SheepBody();
/// One leg, hanging from its hip at the origin.
Shape SheepLeg();
/// A fence panel one unit long along z, standing on the origin, with two rails.
Shape FencePanel();
/// A round post with a cap, standing on the origin.
Shape FencePost();

}
