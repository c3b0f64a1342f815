#pragma once

#include <vector>

#include "games/words/solitaire/island_tiles.h"
#include "games/words/solitaire/word_selection.h"

namespace recess::words {

class WordIsland;

/// The word islands' selection, word, score and validate button.
class WordIslandManager final : public WordSelection<Fornu_Tile> {
public:
    static inline Ref<WordIslandManager> Instance;

    Ref<WordIsland> IslandModel;
    Ref<Fornu_Tile> TileModel;

private:
    void OnCreated() override { Instance = *this; }
    void OnFirstFrame() override;
};

/// Seven islands 50 apart, and the camera that glides from one to the next.
class WorldIslandLevel final : public Component {
public:
    static constexpr int kIslands = 7;
    static constexpr float kSpacing = 50;
    /// Words tried for an island before it is left with the last one's letters as far as they went.
    static constexpr int kMostWords = 10;

    std::vector<Ref<WordIsland>> IslandsInLevel;
    int currentIsland = 0;
    /// Raised once, when the last island's word has been sent after it was completed.
    Event<> Finished;

    void InitIsland(const std::string& word);
    void NextIsland();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool m_Finished = false;
};

/// One island: the tiles of one word in a scrambled, connected shape on its holders.
class WordIsland final : public Component {
public:
    Ref<WorldIslandLevel> ParentLevel;
    std::vector<Ref<Fornu_Tile>> TilesInIsland;
    std::vector<Ref<Fornu_TileHolder>> TileHolders;
    Ref<Fornu_TileHolder> HolderModel;
    std::vector<std::vector<Ref<Fornu_TileHolder>>> HolderGrid;

    /// False when a letter found no free holder next to the others; the letters placed so far stay.
    bool InitIsland(const std::string& word);
    void TryValidateIsland();
    void SpawnHolderGrid();
};

}
