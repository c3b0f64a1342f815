/*
 * Builds the draw pile by copying the model tile once per bag letter, and keeps the copies
 * inactive under the deck until drawn. Both ways of drawing end in TakeAt, which takes the entry
 * out of the pile, activates the tile and refreshes the counter and shadow.
 */
#include "games/words/tiles/tile_deck.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/util/extensions.h"
#include "games/words/tiles/tile_manager.h"

namespace recess::words {

void TileDeck::InitDeck() {
    CardsInDeck.clear();
    // Without a manager or a model the pile stays empty and the display is not refreshed.
    if (!TileManager::Instance || !TileManager::Instance->TileModel) return;
    Tile& model = *TileManager::Instance->TileModel;
    for (const BagLetter& letter : MakeDefaultBag()) {
        Tile& tile = Copy(model, Owner());
        tile.Owner().SetActive(false);
        tile.Letter = letter.Letter;
        tile.Points = letter.Points;
        CardsInDeck.emplace_back(tile);
        tile.Owner().SetLocalPosition(Vector3(0));
        tile.Owner().SetRotation(Owner().Rotation());
    }
    UpdateCardStackDisplay();
}

void TileDeck::UpdateCardStackDisplay() {
    const int count = Count(CardsInDeck);
    if (RemainingTilesDisplayer) RemainingTilesDisplayer->Text = fmt::format("{}", count);
    // The shadow grows by half a unit per tile up to 26: 10 tiles give 5, while 98 would give 49
    // and are held at 26.
    if (DeckStackAppearance) DeckStackAppearance->Offset = {std::min(static_cast<float>(count) * 0.5f, 26.f), 0};
}

void TileDeck::ShuffleDeck() {
    IListExtensions::Shuffle(CardsInDeck);
}

Tile* TileDeck::TakeAt(std::size_t index) {
    Tile* tile = CardsInDeck[index].Get();
    CardsInDeck.erase(CardsInDeck.begin() + static_cast<std::ptrdiff_t>(index));
    if (tile) tile->Owner().SetActive(true);
    UpdateCardStackDisplay();
    return tile;
}

Tile* TileDeck::DrawCard() {
    if (CardsInDeck.empty()) {
        Log::Error("DEck is empty! : ");
        return nullptr;
    }
    // The index is random, so a draw does not depend on ShuffleDeck.
    return TakeAt(static_cast<std::size_t>(Random().Int(0, Count(CardsInDeck))));
}

Tile* TileDeck::GetTileWithLetter(char16_t letter) {
    const auto found = std::ranges::find_if(CardsInDeck, [&](const Ref<Tile>& tile) { return tile->Letter == letter; });
    if (found == CardsInDeck.end()) {
        Log::Error("No tile with this letter left in the deck : " + CharText(letter));
        return nullptr;
    }
    // Takes the first match in pile order; other tiles with the same letter stay.
    return TakeAt(static_cast<std::size_t>(found - CardsInDeck.begin()));
}

}
