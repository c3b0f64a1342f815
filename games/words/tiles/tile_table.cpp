/*
 * Checks a move on a square table of cells and scores it. ModifiedHolders lists the cells changed
 * by the current move, and the code prunes, sorts, reads and finally clears it. CheckTable drives
 * the sequence: IsMoveValid tests the placement, then each row and column through CheckLine, and
 * adds the score; after that the tiles are fixed, the view scrolls to them and the hand is
 * refilled. InitTable must run first, since the lookups read the state it builds.
 */
#include "games/words/tiles/tile_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/input.h"
#include "games/words/tiles/tile_manager.h"

namespace recess::words {
namespace {

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

std::string CellText(const TileHolder* cell) {
    if (!cell || !cell->CurrentCard) return "_ ";
    return LetterText(cell->CurrentCard->Letter) + " ";
}

// An unbroken stretch of letters in one line; HasNewTile decides whether its points count for this
// move.
struct LetterRun {
    std::string Text;
    int Points = 0;
    bool HasNewTile = false;
    int Length = 0;
};

}

void TileTable::OnFirstFrame() {
    InitTable();
    PrintTable();
}

void TileTable::OnFrame() {
    if (Input::KeyPressed(Key::C)) Log::Info(fmt::format("Table move : {}", TrueOrFalse(IsMoveValid())));
}

void TileTable::InitTable() {
    m_TableState.assign(static_cast<std::size_t>(TableSize * TableSize), {});
    for (int y = 0; y < TableSize; ++y) {
        for (int x = 0; x < TableSize; ++x) {
            // Cells are stored row by row: with a TableSize of 15, x 3 and y 2 give index 33. A
            // missing cell keeps its empty entry, which TableState returns as null.
            const auto index = static_cast<std::size_t>(x + y * TableSize);
            if (index >= TableTileHolders.size() || !TableTileHolders[index]) continue;
            TileHolder& cell = *TableTileHolders[index];
            cell.X = x;
            cell.Y = y;
            m_TableState[index] = cell;
        }
    }
}

TileHolder* TileTable::TableState(int x, int y) const {
    // The coordinates are tested one by one because a bad pair can still give an index in range: x
    // -1 on row 1 would land on the last cell of row 0.
    if (x < 0 || y < 0 || x >= TableSize || y >= TableSize) return nullptr;
    const auto index = static_cast<std::size_t>(x + y * TableSize);
    return index < m_TableState.size() ? m_TableState[index].Get() : nullptr;
}

bool TileTable::Holds(const TileHolder& holder) const {
    return std::ranges::any_of(TableTileHolders, [&](const Ref<TileHolder>& cell) { return cell.Get() == &holder; });
}

void TileTable::PrintTable() const {
    std::string text;
    for (int y = 0; y < TableSize; ++y) {
        for (int x = 0; x < TableSize; ++x) text += CellText(TableState(x, y));
        text += '\n';
    }
    Log::Info(text);
}

// Expects non-empty cells that share one line, and leaves ModifiedHolders sorted along it.
// Neighbours may touch, or skip one cell that already has a tile, and that only once. With a tile
// on 5, columns 3, 4, 6 pass; 3, 5, 7 fail at the second gap, and 3, 6 fail at once.
bool TileTable::LinesAreTogether(bool vertical) {
    Log::Info(vertical ? "Checking vertical spaces" : "Checking horizontal spaces");
    const auto along = [vertical](const Ref<TileHolder>& cell) { return vertical ? cell->Y : cell->X; };
    std::ranges::stable_sort(ModifiedHolders, {}, along);
    const char* direction = vertical ? "vertically" : "horizontally";
    bool gap = false;
    for (std::size_t i = 1; i < ModifiedHolders.size(); ++i) {
        const TileHolder& b = *ModifiedHolders[i];
        const int step = along(ModifiedHolders[i]) - along(ModifiedHolders[i - 1]);
        if (step <= 1) continue;
        if (step >= 3) {
            Log::Info(fmt::format("Letters are not together {}(big space)!", direction));
            return false;
        }
        if (gap) {
            Log::Info(fmt::format("Letters are not together {} ( 2 gaps)!", direction));
            return false;
        }
        // The step is exactly 2 here, so the cell just before b is the one skipped.
        const TileHolder* between = vertical ? TableState(b.X, b.Y - 1) : TableState(b.X - 1, b.Y);
        if (!between || between->Free()) {
            Log::Info(fmt::format("Letters are not together {} ( gap with no letter)!", direction));
            return false;
        }
        gap = true;
    }
    return true;
}

// More than a test: it prunes ModifiedHolders, may reorder it, and adds the points to the score
// when the move is valid.
bool TileTable::IsMoveValid() {
    // Cells whose tile was taken away again no longer belong to the move, and removing null
    // entries lets the code below dereference freely.
    std::erase_if(ModifiedHolders, [](const Ref<TileHolder>& cell) { return !cell || cell->Free(); });
    if (ModifiedHolders.empty()) {
        Log::Info("No new tiles on table");
        return false;
    }
    if (ModifiedHolders.size() >= 2) {
        const int x0 = ModifiedHolders.front()->X;
        const int y0 = ModifiedHolders.front()->Y;
        const bool acrossColumns =
            std::ranges::any_of(ModifiedHolders, [&](const auto& cell) { return cell->X != x0; });
        const bool acrossRows = std::ranges::any_of(ModifiedHolders, [&](const auto& cell) { return cell->Y != y0; });
        if (acrossColumns && acrossRows) {
            Log::Info("Letters are not on a single orientation");
            return false;
        }
        // Cells in different rows form a vertical line, so acrossRows serves as the vertical flag.
        if ((acrossRows || acrossColumns) && !LinesAreTogether(acrossRows)) return false;
    }
    int total = 0;
    // The whole table is checked, not just the lines touched. A new tile in both a row word and a
    // column word counts in each: words worth 8 and 5 add 13.
    for (int y = 0; y < TableSize; ++y) {
        const int points = CheckTableRow(y);
        if (points < 0) {
            Log::Info(fmt::format("Invalid horizontal word on row {}", y));
            return false;
        }
        total += points;
    }
    for (int x = 0; x < TableSize; ++x) {
        const int points = CheckTableColumn(x);
        if (points < 0) {
            Log::Info(fmt::format("Invalid vertical word on col {}", x));
            return false;
        }
        total += points;
    }
    TileManager::Instance->AddScore(total);
    return true;
}

int TileTable::CheckTableRow(int y) const {
    return CheckLine(true, y);
}

int TileTable::CheckTableColumn(int x) const {
    return CheckLine(false, x);
}

// Returns -1 if any word in the line is invalid, otherwise the points of the words with a new
// tile. Zero therefore means a valid line with nothing new in it.
int TileTable::CheckLine(bool row, int index) const {
    std::string shown = fmt::format("{}{} ", row ? "ROW " : "COL ", index);
    std::vector<LetterRun> words;
    LetterRun run;
    const auto endRun = [&] {
        // Shorter runs are dropped unchecked; with a minimum of 2, a lone tile left by a crossing
        // word does not spoil the line.
        if (run.Length >= MinWordLength) words.push_back(run);
        run = {};
    };
    for (int i = 0; i < TableSize; ++i) {
        const TileHolder* cell = row ? TableState(i, index) : TableState(index, i);
        shown += CellText(cell);
        if (!cell || cell->Free()) {
            endRun();
            continue;
        }
        run.Text += LetterText(cell->CurrentCard->Letter);
        run.Points += cell->CurrentCard->Points;
        ++run.Length;
        if (std::ranges::any_of(ModifiedHolders, [&](const Ref<TileHolder>& listed) { return listed.Get() == cell; })) {
            run.HasNewTile = true;
        }
    }
    // A run that reaches the edge has no empty cell after it to close it.
    endRun();
    Log::Info(shown);
    int result = 0;
    for (const LetterRun& word : words) {
        const bool valid = WordBankManager::Instance->CheckWord(word.Text);
        Log::Error(fmt::format("{} is {}", word.Text, TrueOrFalse(valid)));
        if (!valid) return -1;
        // Words from earlier moves must still be valid, but do not score again.
        if (word.HasNewTile) result += word.Points;
    }
    return result;
}

// Only logs the result: no score is added and no tile is fixed.
void TileTable::CheckWordsOnTable() const {
    for (int y = 0; y < TableSize; ++y) {
        if (CheckTableRow(y) < 0) Log::Info(fmt::format("Invalid horizontal word on row {}", y));
    }
    for (int x = 0; x < TableSize; ++x) {
        if (CheckTableColumn(x) < 0) Log::Info(fmt::format("Invalid vertical word on col {}", x));
    }
}

void TileTable::CheckTable() {
    if (!IsMoveValid()) {
        Log::Error("INVALID MOVE");
        // After a refusal the tiles stay where they are and remain listed, so the player's next
        // attempt is judged with them.
        MoveRefused.Raise();
        return;
    }
    for (const auto& cell : ModifiedHolders) {
        if (cell) cell->FixLetter();
    }
    // Must come before the clear, since the scroll target is the average position of the listed
    // cells.
    MoveScrollViewToAverageModifiedPositions();
    ModifiedHolders.clear();
    TileManager::Instance->FillHandCards();
}

void TileTable::MoveScrollViewToAverageModifiedPositions() {
    // An empty list has no average, and returning here also avoids dividing by zero.
    if (ModifiedHolders.empty() || !scrollviewContent) return;
    Vector2 sum{0};
    for (const auto& cell : ModifiedHolders) sum += Vector2(cell->Owner().Position());
    const Vector2 average = sum / static_cast<float>(ModifiedHolders.size());
    MoveScrollView(Vector3(average, scrollviewContent->Position().z));
}

void TileTable::MoveScrollView(Vector3 target) {
    if (!scrollviewContent || !scrollviewCenter) return;
    const Vector3 offset = target - scrollviewCenter->Position();
    // The content moves against the offset: with the target at 300, the centre at 100 and the
    // content at 50, it goes to -150, which carries the target to 100.
    const Vector3 destination = scrollviewContent->Position() - offset;
    // Stops an earlier scroll, which would pull the content towards its own destination.
    CancelTweens(*scrollviewContent);
    TweenPosition(*scrollviewContent, destination, 0.5f).Ease(Ease::InOutSine);
}

void TileTable::DEBUG_MoveScroll() {
    if (DEBUG_TileHolder) MoveScrollView(DEBUG_TileHolder->Position());
}

}
