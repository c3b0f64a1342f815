#pragma once

#include "engine/core/object.h"

namespace recess::rope {

/// The curve that the rope's shadow lies on: on the ground under the current arena's rope, wherever it turns.
void AddRopeShadowCurve(Object& background);

/// The row of pieces that draws the shadow along that curve.
void AddRopeShadow();

}
