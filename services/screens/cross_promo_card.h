#pragma once

#include "kit/widgets/placement.h"
#include "services/promotion/cross_promo.h"

namespace recess {

/// A card, 270 by 340, named "cross-promo", that previews another game of the collection and opens its page when
/// tapped. Only games with an address under "links.games" in the settings take turns; with none the card is hidden.
CrossPromoManager& CrossPromoCard(ObjectArg parent, kit::Spot spot);

}
