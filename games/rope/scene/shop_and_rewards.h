#pragma once

#include "games/rope/scene/playground.h"

namespace recess::rope {

/// Adds what there is to earn and to buy between levels: the wallet, the shop, experience, the daily reward and the
/// treasure room. The game's own panels must exist, and the manager's mode be set.
void AddShopAndRewards(const Playground& playground);

}
