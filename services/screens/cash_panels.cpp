/*
 * Builds the two cash popups and the free cash button that one of them carries. Each panel is
 * assembled once from kit widgets, and its buttons are bound to the controller or the cash
 * manager. The offline panel also hands the manager a label and a particle effect, so that manager
 * must exist before the panel is built.
 */
#include "services/screens/cash_panels.h"

#include "engine/math/format.h"
#include "kit/effects/effects.h"
#include "kit/widgets/widgets.h"
#include "services/screens/video_offer.h"

namespace recess {
namespace {

void AddPrizePicture(Object& card, kit::Icon icon, kit::Spot spot) {
    kit::Rays(card, spot, 560, kit::kGold.WithAlpha(0.7f));
    kit::Pulse(kit::Picture(card, icon, spot, 270));
}

}

RB_FreeCash& FreeCashButton(ObjectArg parent, std::string name, kit::Spot spot) {
    const Assembly assembly;
    auto& offer = VideoOffer<RB_FreeCash>(parent, std::move(name), "", "FreeCash", spot);
    // As in the offline panel below, the button's enabling is left to the ad manager.
    offer.ManuallyControlDisabling = false;
    offer.ChanceToAppear = 100;
    // The caption is written after the button is made because the amount is a field of the offer,
    // which does not exist before then.
    kit::CaptionOf(offer).Text = "+$" + ToText(offer.CashRewardAmount * UpgradeManager::kGainFactor);
    return offer;
}

UIPanel& CashOfferPanel(UIController& ui) {
    UIPanel& panel = kit::Panel(ui, UIPanelName::OFFER_CASH);
    Object& card = kit::Popup(panel, "SHORT OF CASH?", {820, 860}, kit::kTeal);
    AddPrizePicture(card, kit::Icon::Cash, kit::AtTop(310));
    kit::InkText(card, "Watch a video for a top-up", kit::AtBottom(310), 52);

    const auto close = [] { UIController::Instance->HidePanel(UIPanelName::OFFER_CASH); };
    // Both buttons share one handler, so a tap on the video button hides the popup at once,
    // without waiting for the video to end.
    FreeCashButton(card, "offer-cash", kit::AtBottom(150)).Owner().Get<Button>().OnClick(ui, close);
    kit::CloseButton(card, kit::AtBottom(-130)).OnClick(ui, close);
    return panel;
}

UIPanel& OfflineRewardPanel(UIController& ui, UpgradeManager& cash) {
    UIPanel& panel = kit::Panel(ui, UIPanelName::OFFLINE_REWARD);
    Object& card = kit::Popup(panel, "WELCOME BACK", {860, 1200}, kit::kPurple);
    AddPrizePicture(card, kit::Icon::OpenChest, kit::AtTop(290));
    kit::InkText(card, "While you were away you earned", kit::AtTop(490), 46, kit::kSlate);
    // The amount is not written here: the label starts empty and is handed to the manager.
    cash.OfflineRewardText = kit::Text(card, "", kit::AtTop(615), 150, kit::kYellow);
    kit::InkText(card, "and it is paid out double!", kit::AtTop(740), 46, kit::kSlate);

    // Left to the ad manager, whose enabling of the button is what lifts the reward guard again.
    VideoOffer<OfflineRewardedButton>(card, "triple", "GET x" + ToText(UpgradeManager::kVideoFactor), "OfflineReward",
                                      kit::AtBottom(310))
        .ManuallyControlDisabling = false;
    // Passing false takes the plain reward; the multiplied one belongs to the video button above.
    kit::PillButton(card, "collect", "COLLECT", kit::AtBottom(125), kit::kGreen, {620, 150})
        .OnClick(cash, [manager = Ref(cash)] { manager->CollectOfflineReward(false); });
    // The confetti hangs in the interface's safe area rather than on the card, so hiding the card
    // does not hide it.
    cash.CollectParticles = kit::OverInterface(kit::Confetti(kit::Group(kit::SafeArea(ui), "Confetti", {})));
    return panel;
}

}
