#pragma once

#include "kit/models/shape.h"

// The golf course's things, in the house style.
namespace recess::kit {

/// 1 across, centred on the origin, with a few dimples and a stripe to show it spin.
Shape GolfBall();
/// A pole standing on the origin, `height` tall, with a pennant at the top that flies along +x.
Shape GolfFlag(float height, Color pennant);
/// The rim of the hole, flat on the ground at the origin.
Shape GolfCup(float radius);
/// A sand trap of the given radius, a little below the ground.
Shape Bunker(float radius);

}
