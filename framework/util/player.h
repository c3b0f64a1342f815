#pragma once

#include "engine/core/component.h"

namespace recess {

/// Marks an object as the player's.
class Player : public Component {};

}
