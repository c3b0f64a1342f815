#pragma once

#include "engine/core/component.h"

namespace recess {

/// Marks a thing of the world that the interface must leave in sight: the player, its goal, what a title shows. What
/// its object and the objects below it draw counts.
class KeepInSight final : public Component {};

}
