/*
 * Assembles a card that advertises the collection's other games. A fixed table of games is
 * filtered down to those with a page to open, and the result goes to the promotion component,
 * which also receives the clip player and title label it works with. The list is settled when the
 * card is built, so later changes to the settings do not reach it.
 */
#include "services/screens/cross_promo_card.h"

#include "engine/platform/settings.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"
#include "services/promotion/previews.h"

namespace recess {
namespace {

struct PromotedGame {
    // Serves as both the key below "links.games." and the scene name to compare with, so the two
    // must be spelled alike.
    std::string_view Scene;
    const char* Title;
    Film (*Preview)();
};

constexpr PromotedGame kPromotedGames[] = {
    {"upgrade-desk", "Upgrade Desk", previews::UpgradeDesk},
    {"hoop-tower", "Hoop Tower", previews::HoopTower},
    {"cut-and-dunk", "Cut and Dunk", previews::CutAndDunk},
};

std::vector<CrossPromoGameInfos> GamesWithAPage() {
    std::vector<CrossPromoGameInfos> games;
    for (const PromotedGame& game : kPromotedGames) {
        std::string address = Settings::Text("links.games." + std::string(game.Scene));
        // A game does not advertise itself: in the scene "hoop-tower", with all three addresses
        // set, the list holds Upgrade Desk and Cut and Dunk.
        if (address.empty() || game.Scene == CurrentScene().Name) continue;
        // The preview function is called here, so a film is made only for a game that is listed.
        games.push_back({game.Title, std::move(address), game.Preview()});
    }
    return games;
}

}

CrossPromoManager& CrossPromoCard(ObjectArg parent, kit::Spot spot) {
    const Assembly assembly;
    Object& card = kit::Card(parent, spot, {270, 340}, kWhite).Owner().SetName("cross-promo");
    Object& screen = kit::Group(card, "Preview", kit::AtTop(135), Vector2(238));
    screen.Add<Mask>().CornerRadius = 48;

    auto& promo = card.Add<CrossPromoManager>();
    promo.PreviewPlayer = screen.Add<ClipPlayer>();
    promo.GameTitleDisplayer = kit::InkText(card, "", kit::AtBottom(46), 38);
    promo.AvailableGames = GamesWithAPage();
    kit::Picture(kit::Picture(card, kit::shapes::Circle(), kit::AtTopRight(20, 20), Vector2(76), kit::kGreen),
                 kit::Glyph::Play, {}, 42);
    card.SetActive(!promo.AvailableGames.empty()).Add<Button>().OnClick(promo, &CrossPromoManager::Action);
    return promo;
}

}
