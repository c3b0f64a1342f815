#pragma once

#include "engine/math/random.h"

namespace recess {

/// The stream that prizes and challenges are drawn from. A game may seed the shared generator afresh at every level,
/// which would make the same prize come up each time.
Generator& PrizeRandom();

}
