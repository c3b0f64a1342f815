/*
 * Builds the screens and wires them to the rules. The title's play button opens the gameplay
 * panel, where presses on the touch surface serve customers and the three cards buy upgrades.
 * Labels, buttons and panels are handed to the Upgrade, UpgradeManager and DeskManager objects,
 * which hold them from then on. The away rate, settings and cash counter hang on the safe area
 * instead of a panel.
 */
#include "games/idle/upgrade_desk/scene/desk.h"
#include "games/idle/upgrade_desk/scene/desk_scene.h"
#include "kit/effects/effects.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"
#include "services/screens/cash_counter.h"
#include "services/screens/cash_panels.h"
#include "services/screens/cross_promo_card.h"

namespace recess::idle {
namespace {

using namespace kit;

// Cards are 310 wide, so this pitch leaves gaps of 36. Columns -1, 0 and 1 put their centres at
// -346, 0 and 346.
constexpr float kCardPitch = 346;

/// Serves on the press itself, so that quick tapping feels quick.
class ServeZone final : public Component, public PointerHandler {
public:
    Ref<CustomerQueue> Queue;

    void OnPress(const PointerEvent&) override { Queue->Serve(); }
};

/// Shows a badge while an upgrade can be afforded.
class AffordableBadge final : public Component {
public:
    Ref<Upgrade> Offer;
    Ref<Object> Sign;

private:
    // Compared anew each frame, so the sign follows both earnings and price rises without
    // listening for either. An exact match of cash and cost counts as affordable.
    void OnFrame() override { Sign->SetActive(UpgradeManager::Instance->CurrentCash() >= Offer->CurrentUpgradeCost()); }
};

void AddTitle(UIController& ui, const Desk& desk) {
    UIPanel& panel = Panel(ui, UIPanelName::TITLE_SCREEN);
    Logo(panel, "UPGRADE\nDESK");
    Pulse(PrimaryButton(panel, "play", "PLAY", AtBottom(360)).OnClick(desk.Manager, &DeskManager::Open));
    Hint(panel, kHowToPlay);
    CrossPromoCard(panel, AtBottomRight(160, 660));
}

// Builds the card and gives the upgrade its button, labels and particles. The name, level and cost
// start as empty texts, since their content belongs to the upgrade and not to this layout.
void AddUpgradeCard(UIPanel& panel, Upgrade& upgrade, std::string name, Sprite picture, Color color, float column) {
    Button& card = PillButton(panel, std::move(name), "", AtBottom(230, column * kCardPitch), color, {310, 380});
    card.OnClick(upgrade, &Upgrade::TryUpgrade);
    upgrade.ButtonGO = card.Owner();
    upgrade.UpgradeNameDisplayer = Text(card, "", AtTop(52), 48);
    // The inner call makes a cream disc of 128, and the outer one lays the 92 wide picture on it,
    // leaving a rim of 18.
    Picture(Picture(card, shapes::Circle(), AtCenter(36, -74), Vector2(128), kCream), std::move(picture), {},
            Vector2(92));
    upgrade.CurrentLevelDisplayer = Resize(Text(card, "", AtCenter(36, 68), 54), {140, 80});
    OutlineToSuit(*upgrade.UpgradeNameDisplayer, color);
    OutlineToSuit(*upgrade.CurrentLevelDisplayer, color);
    upgrade.UpradeCostDisplayer = InkText(Plate(card, AtBottom(88), {260, 96}, kWhite), "", {}, 58);
    upgrade.BuyParticles = OverInterface(Sparkle(Group(card, "Glints", {})), 260);

    auto& badge = card.Owner().Add<AffordableBadge>();
    badge.Offer = upgrade;
    // On the card's corner, above the name, which it would otherwise cover as it pulses.
    badge.Sign = Badge(card, AtTopRight(10, -16)).Owner();
}

/// What the desk earns while the player is away. The idle wallet's own rate is left out: this game supplies none,
/// so it would read 0 for ever.
void AddAwayRate(ObjectArg parent, DeskManager& manager) {
    Image& plate = Plate(parent, AtTop(80, -70), {420, 84});
    manager.AwayRateText = Text(plate, "", {}, 40, kYellow);
}

void AddGameplay(UIController& ui, const Desk& desk) {
    UIPanel& panel = Panel(ui, UIPanelName::GAMEPLAY);
    TouchSurface(panel).Add<ServeZone>().Queue = desk.Queue;
    AddUpgradeCard(panel, desk.Lemonade, "upgrade-lemonade", Emoji("🍋"), kGold, -1);
    AddUpgradeCard(panel, desk.Customers, "upgrade-customers", Emoji("🎈"), kTeal, 0);
    AddUpgradeCard(panel, desk.Offline, "upgrade-offline", Emoji("🌙"), kPurple, 1);
    Resize(FreeCashButton(panel, "free-cash", AtTopRight(190, 310)), {320, 130});

    Button& earnings = IconButton(panel, "earnings", Glyph::Gift, AtTopRight(110, 480), kGreen);
    Badge(earnings.OnClick(desk.Manager, &DeskManager::OfferEarnings));
    // DeskManager switches this button on and off every frame, so it shows only while a reward is
    // due.
    desk.Manager.EarningsButton = earnings.Owner();

    Object& banner = Group(panel, "LevelUp", AtTop(500));
    Text(banner, "LEVEL UP!", {}, 130, kYellow);
    desk.Cash.LevelUpTextGO = banner;
}

}

// Must finish before DeskManager's first frame, which writes to AwayRateText, and before its
// OnFrame, which uses EarningsButton and OfflinePanel without checking them.
void BuildInterface(const Desk& desk) {
    UIController& ui = Interface();
    AddTitle(ui, desk);
    AddGameplay(ui, desk);
    AddAwayRate(SafeArea(ui), desk.Manager);
    SettingsMenu(SafeArea(ui));
    CashOfferPanel(ui);
    desk.Manager.OfflinePanel = OfflineRewardPanel(ui, desk.Cash);
    CashCounter(SafeArea(ui), Icon::Cash, AtTopRight(180, 100), 290);
}

}
