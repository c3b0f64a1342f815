#pragma once

#include "games/shared/diamond_wallet.h"
#include "kit/widgets/placement.h"

namespace recess {

/// Gives a scene its diamond wallet, with a counter on `parent`.
Dalvo_CoinManager& AddDiamondWallet(ObjectArg parent, kit::Spot spot = kit::AtTopRight(170, 100));

}
