#pragma once

#include "engine/physics/body.h"

namespace recess::slicing_timing {

/// What a held cable does to its body each physics step: keep the speed at `fixedSpeed`, when that is given, and
/// push across the cable by `force`, when that is given.
void PullOnCable(Body& body, Vector3 anchor, std::optional<float> fixedSpeed, std::optional<float> force);

}
