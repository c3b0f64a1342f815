#pragma once

#include "engine/math/vector.h"

namespace recess {
class Body;
class Object;
}

// The keyboard test drives of the drift ball and the drift car.
namespace recess::driving {

/// While the up arrow is held, a unit of speed along `forward` each frame; while left or right is, a turn of
/// `turnForce` about the world's up axis.
void ArrowKeysPushAndTurn(Body& body, Vector3 forward, float turnForce);
/// While the up arrow is held, a unit of speed along `arrow`; left and right turn the arrow itself, `turnRate`
/// degrees a second.
void ArrowKeysPushAlongArrow(Body& body, Object& arrow, float turnRate);

}
