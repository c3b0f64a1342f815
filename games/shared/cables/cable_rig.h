#pragma once

#include "games/shared/cables/cable_joint.h"

namespace recess {

/// Makes `anchor` the top of a cable that holds `held`: joint, curve, drawn line, 2D outline and sparks.
/// The `LineRenderer` is on the object of `CurveToDraw`.
CableJoint& AddCable(Object& anchor, Body& held, Color color, float width);

}
