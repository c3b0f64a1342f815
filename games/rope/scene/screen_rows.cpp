/*
 * Lays out the ranking's rows for the result screens and supplies the opponents' names. Each row
 * carries a LeaderboardElement with references to its own pictures and texts, which are filled in
 * later.
 */
#include "games/rope/scene/screen_rows.h"

#include "engine/math/format.h"
#include "engine/ui/graphic.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"

namespace recess::rope {
namespace {

using namespace kit;

constexpr Vector2 kRowSize{720, 62};
constexpr float kRowGap = 8;

LeaderboardElement& RankingRow(ObjectArg parent, int rank) {
    Image& banner = Picture(parent, shapes::Pill(), {}, kRowSize);
    banner.Owner().SetName("Rank" + ToText(rank));
    auto& row = banner.Owner().Add<LeaderboardElement>();
    row.banner = banner;
    auto& outline = banner.Owner().Add<Outline>();
    outline.Tint = kGold;
    outline.Width = 6;
    row.playerOutline = outline;

    // The place is fixed when the row is made and is not handed to the element, so a row keeps its
    // number whoever is shown in it.
    Label& place = Text(banner, ToText(rank), AtLeft(44), 44);
    Resize(place, {60, 56});
    row.rankImage = Picture(banner, Icon::Crown, AtLeft(110), 54);
    row.username = Resize(Text(banner, "", AtCenter(0, 40), 44), {480, 56});
    // Centred like the name and a little wider than its box, so that it strikes through the whole
    // name.
    row.crossLine = Picture(banner, Sprite{}, AtCenter(0, 40), {500, 8}, kRed.WithAlpha(0.85f)).Owner();
    row.crossLine->SetName("CrossLine");
    return row;
}

}

std::vector<Ref<LeaderboardElement>> RankingRows(ObjectArg parent, int count, Spot spot) {
    // Nine rows take 9 * 62 + 8 * 8 = 622. Their centres lie at 31, 101 and so on to 591, so the
    // last row ends exactly at 622.
    const float height = count * kRowSize.y + (count - 1) * kRowGap;
    Object& column = Group(parent, "Ranking", spot, {kRowSize.x, height});
    std::vector<Ref<LeaderboardElement>> rows;
    for (int i = 0; i < count; ++i) {
        const float fromTop = kRowSize.y / 2 + i * (kRowSize.y + kRowGap);
        LeaderboardElement& row = RankingRow(column, i + 1);
        Place(*row.banner, AtTop(fromTop));
        rows.emplace_back(row.Owner().SetActive(false).Get<LeaderboardElement>());
    }
    return rows;
}

std::vector<std::string> OpponentNames() {
    return {"Mia",     "Leo",     "Zoe",    "Noah",      "Luna",    "Kai",     "Ivy",   "Max",
            "Ruby",    "Finn",    "Nora",   "Oscar",     "Lily",    "Hugo",    "Ella",  "Theo",
            "Skipper", "JumpJay", "Bouncy", "RopeQueen", "Hopster", "Flipz",   "Tilly", "Sunny",
            "Pip",     "Coco",    "Rocket", "Maple",     "Dash",    "Bubbles", "Ziggy", "Pixel"};
}

}
