#pragma once

#include "engine/particles/particle_system.h"

namespace recess::slicing_timing {

/// Switches the sparks of a cut on or off, with the second system that its first child holds.
void SwitchSparks(const Ref<ParticleSystem>& sparks, bool on);

}
