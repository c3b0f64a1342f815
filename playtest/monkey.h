#pragma once

#include <cstdint>

#include "engine/core/sequence.h"
#include "engine/runtime.h"

namespace recess {

/// Random taps, holds, drags, second fingers, button presses, keys and focus changes for that many seconds.
/// It ends with nothing held and the focus on.
Sequence PlayLikeAMonkey(Runtime& runtime, float seconds, std::uint64_t seed);

}
