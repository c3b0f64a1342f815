#pragma once

#include "framework/ui/ui_controller.h"
#include "kit/widgets/placement.h"
#include "services/ads/cash_buttons.h"
#include "services/cash/upgrade_manager.h"

namespace recess {

/// A video button that pays a little cash, on offer whenever a video is ready.
RB_FreeCash& FreeCashButton(ObjectArg parent, std::string name, kit::Spot spot);

/// The `OFFER_CASH` popup that a refused upgrade opens, with the buttons "offer-cash" and "close".
UIPanel& CashOfferPanel(UIController& ui);

/// The `OFFLINE_REWARD` popup, with the buttons "collect" and, for the video, "triple". The scene shows it when the
/// reward is due and hides it when it no longer is.
UIPanel& OfflineRewardPanel(UIController& ui, UpgradeManager& cash);

}
