/*
 * Builds a row of decorative tiles, one for each byte of the text, with the letter large and its
 * points from the word bank in a corner. Capitals are expected, as a small letter would show one
 * point.
 */
#include "games/words/title_tiles.h"

#include <fmt/format.h>

#include "games/words/word_bank.h"
#include "kit/shapes.h"

namespace recess::words {

void TitleTiles(ObjectArg parent, std::string_view letters, kit::Spot spot) {
    using namespace kit;
    constexpr float kSide = 150, kPitch = 168;
    Object& row = Group(parent, "TitleTiles", spot, {kPitch * static_cast<float>(letters.size()), kSide});
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Centres the row on zero: four letters stand at -252, -84, 84 and 252.
        const float offset = (static_cast<float>(i) - static_cast<float>(letters.size() - 1) / 2) * kPitch;
        Image& face =
            Picture(row, shapes::Raised(30), AtCenter(i % 2 == 0 ? 8.f : -8.f, offset), Vector2(kSide), kCream);
        face.TakesTouches = false;
        face.Owner().SetLocalEuler({0, 0, i % 2 == 0 ? -6.f : 5.f});
        face.Owner().Add<DropShadow>().Offset = {0, -10};
        InkText(face, std::string(1, letters[i]), AtCenter(8), 104);
        const int points = WordBankManager::GetPointsForLetter(static_cast<char16_t>(letters[i]));
        Resize(InkText(face, fmt::format("{}", points), AtBottomRight(28, 28), 38, kSlate), {44, 40});
    }
}

}
