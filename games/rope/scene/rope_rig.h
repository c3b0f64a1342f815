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

struct RopeRig {
    PivotRotator& Rope;
    /// The score zones past the feet for each way of turning; the backward one starts switched off.
    Object& ForwardZone;
    Object& BackwardZone;
};

/// A rope over a row of `span` units centred on `centre` at ground level, with its holders, its lap marker and its
/// score zones.
RopeRig AddRope(Object& parent, Vector3 centre, float span, const RopeLook& look);

}
