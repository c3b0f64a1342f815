#pragma once

#include "kit/stage.h"

namespace recess::kit {

enum class Land { Meadow, Desert, Snowfield, Sweets, Town };

/// The light that suits a land.
Mood MoodOf(Land land);

/// Level ground to the horizon, without a collider, around an empty clearing: low plants at its edge, trees or
/// buildings from 8 beyond it, then hills and clouds. Keep the camera within 5 of the clearing.
Object& Landscape(const Ref<Object>& parent, Land land, float clearingRadius, Vector3 position = {});

}
