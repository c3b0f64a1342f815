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

/// A rope over a row of `span` units centred on `centre` at ground level, with its holders, its lap marker, and the
/// score zones of the place to play when one is given.
PivotRotator& AddRope(Object& parent, Vector3 centre, float span, const RopeLook& look, Core* place = nullptr);

}
