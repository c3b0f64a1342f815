/*
 * Keeps the largest floored z its target has reached and writes it into the label.
 */
#include "games/slicing_timing/grapple/distance_meter.h"

#include "engine/math/format.h"

namespace recess::slicing_timing {

void DistanceMeter::OnFrame() {
    if (!Target) return;
    m_Farthest = std::max(m_Farthest, FloorToInt(Target->Position().z));
    Owner().Get<Label>().Text = ToText(m_Farthest) + " m";
}

}
