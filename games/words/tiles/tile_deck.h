#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "games/words/tiles/tile.h"

namespace recess::words {

/// The finite draw pile: the 98 letters of the bag as hidden tiles under the deck.
class TileDeck final : public Component {
public:
    Ref<DropShadow> DeckStackAppearance;
    Ref<Label> RemainingTilesDisplayer;
    std::vector<Ref<Tile>> CardsInDeck;

    void InitDeck();
    void UpdateCardStackDisplay();
    void ShuffleDeck();
    Tile* DrawCard();
    Tile* GetTileWithLetter(char16_t letter);

private:
    Tile* TakeAt(std::size_t index);
};

}
