#pragma once

#include "kit/widgets/meters.h"
#include "services/cash/cash_displayer.h"

namespace recess {

/// Gives a counter on a label its line for the difference, below it, and its tick.
void FurnishCounter(AnimatedCounter& counter);

/// The cash of the scene's `UpgradeManager` on a plate. It has to be active at that manager's first frame, so put it
/// in the safe area or on a panel that starts shown.
template <std::derived_from<CashDisplayer> T = CashDisplayer>
T& CashCounter(ObjectArg parent, kit::Icon icon = kit::Icon::Cash, kit::Spot spot = kit::AtTopRight(170, 100),
               float width = 260) {
    const Assembly assembly;
    T& counter = kit::Counter(parent, icon, "0", spot, width).Owner().Add<T>();
    FurnishCounter(counter);
    return counter;
}

}
