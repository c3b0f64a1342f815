/*
 * Puts a diamond counter on the screen and creates the wallet that displays its number there.
 */
#include "games/shared/diamond_counter.h"

#include "kit/widgets/meters.h"

namespace recess {

Dalvo_CoinManager& AddDiamondWallet(ObjectArg parent, kit::Spot spot) {
    const Assembly assembly;
    Label& counter = kit::Counter(parent, kit::Icon::Diamond, "0", spot);
    auto& wallet = NewObject("DiamondWallet").Add<Dalvo_CoinManager>();
    wallet.coinNumberDisplayer = counter;
    // The panel is whatever object `kit::Counter` has put the label under.
    wallet.coinDisplayerPanel = counter.Owner().Parent();
    return wallet;
}

}
