#pragma once

#include <vector>

#include "games/words/tiles/tile.h"

namespace recess::words {

/// The square table of cells: checks a move and scores the words it makes.
class TileTable final : public Component {
public:
    static inline Ref<TileTable> Instance;

    int MinWordLength = 2;
    bool RemoveValidWordsFromTable = false;
    /// Row by row: column x of row y is entry x + y * TableSize.
    std::vector<Ref<TileHolder>> TableTileHolders;
    int TableSize = 9;
    /// The new cells of the move, in the order of the drops.
    std::vector<Ref<TileHolder>> ModifiedHolders;
    Ref<Object> scrollviewCenter;
    Ref<Object> scrollviewContent;
    Ref<Object> DEBUG_TileHolder;
    /// Raised when the validate action refuses the move, which is still listed.
    Event<> MoveRefused;

    void InitTable();
    void PrintTable() const;
    bool IsMoveValid();
    int CheckTableRow(int y) const;
    int CheckTableColumn(int x) const;
    void CheckWordsOnTable() const;
    void CheckTable();
    void MoveScrollViewToAverageModifiedPositions();
    void MoveScrollView(Vector3 target);
    void DEBUG_MoveScroll();

    TileHolder* TableState(int x, int y) const;
    bool Holds(const TileHolder& holder) const;

private:
    void OnCreated() override { Instance = *this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    /// -1 when a word of the line is not listed, else the points of its words that hold a new tile.
    int CheckLine(bool row, int index) const;
    bool LinesAreTogether(bool vertical);

    std::vector<Ref<TileHolder>> m_TableState;
};

}
