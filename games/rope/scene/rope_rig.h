#pragma once

#include "games/rope/rope.h"
#include "games/rope/themes.h"

namespace recess::rope {

struct RopeLook {
    Color Rope;
    Color Holders;
    Color Trim;

    bool operator==(const RopeLook&) const = default;
};

/// Where a rope stands before it first turns, and how fast it sets off.
struct RopeStart {
    /// Degrees that the rope turns from its start to the feet.
    float BeforeFeet;
    /// Degrees a second.
    float Speed;
};

/// An arena's rope hangs high behind the row, and comes down soon after "GO !".
inline constexpr RopeStart kArenaStart{155, 180};
/// Where the level starts by itself, the rope lies behind the heels and turns a little slower than in the arena, so
/// that a newcomer sees it come round before it first reaches the feet, more than three seconds after the start. It
/// is no slower, as the slower the rope, the sooner before its lowest point it meets the body, and a jump a little
/// late has not lifted the feet by then.
inline constexpr RopeStart kGentleStart{334, 165};

struct RopeRig {
    PivotRotator& Rope;
    /// The score zones past the feet for each way of turning; the backward one starts switched off.
    Object& ForwardZone;
    Object& BackwardZone;
};

/// A rope over a row of `span` units centred on `centre` at ground level, with its holders, its lap marker and its
/// score zones.
RopeRig AddRope(Object& parent, Vector3 centre, float span, const RopeLook& look, RopeStart start = kArenaStart);

}
