/*
 * Builds the window that asks for advertising consent and ties its buttons to the manager that
 * stores the answer. The layout depends on one fact, whether a privacy policy address is
 * configured, which decides both the card's height and the link's visibility.
 */
#include "services/screens/consent_window.h"

#include "kit/widgets/widgets.h"

namespace recess {
namespace {

constexpr int kAboveTheGame = 1000;
constexpr float kLinkHeight = 110;
constexpr const char* kQuestion =
    "Short videos keep these games free.\nMay the ads use your personal data to suit you better?\n"
    "You can play everything either way.";

// Both answers are the same button with another name, caption and colour; only the captured flag
// reaches the manager.
void AddAnswer(Object& card, GDPRManager& manager, bool consent, kit::Spot spot) {
    kit::PillButton(card, consent ? "consent-accept" : "consent-refuse", consent ? "YES, I AGREE" : "NO, THANKS", spot,
                    consent ? kit::kGreen : kit::kBlue, {640, 150})
        .OnClick(manager, [target = Ref(manager), consent] { target->SetConsent(consent); });
}

}

Object& ConsentWindow(GDPRManager& manager) {
    const bool hasPolicy = !GDPRManager::PrivacyPolicyAddress().empty();
    // As a child of the manager's object, the window goes wherever that object goes and is
    // destroyed with it.
    Object& window = NewOverlayCanvas("ConsentWindow", kAboveTheGame).Owner().SetParent(manager.Owner());
    // The card grows only to make room for the link: 1110 without a policy, 1220 with one.
    Object& card = kit::Popup(window, "YOUR PRIVACY", {880, 1110 + (hasPolicy ? kLinkHeight : 0)}, kit::kTeal);
    kit::Picture(card, kit::Icon::Padlock, kit::AtTop(240), 220);
    kit::Paragraph(card, kQuestion, kit::AtTop(520), {780, 290});
    AddAnswer(card, manager, true, kit::AtTop(790));
    AddAnswer(card, manager, false, kit::AtTop(975));

    Button& link = kit::TextButton(card, "learn-more", "Learn more", kit::AtBottom(85));
    link.OnClick(manager, &GDPRManager::LearnMore).Owner().SetActive(hasPolicy);
    Label& caption = kit::CaptionOf(link);
    caption.Tint = kit::kIndigo;
    caption.Effects = {};
    return window;
}

}
