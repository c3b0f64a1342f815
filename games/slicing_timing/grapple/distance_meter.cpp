#include "games/slicing_timing/grapple/distance_meter.h"

#include "engine/math/format.h"

namespace recess::slicing_timing {

void DistanceMeter::OnFrame() {
    if (!Target) return;
    const int metres = std::max(0, FloorToInt(Target->Position().z));
    Owner().Get<Label>().Text = ToText(metres) + " m";
}

}
