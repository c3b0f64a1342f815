/*
 * Plays the tile table by dragging letters from the hand onto a clear horizontal run of cells and
 * pressing validate. A round first looks for a word the hand can spell, and bins one tile if there
 * is none. It then looks for a run of cells that can be reached on screen, and scrolls the board
 * if there is none. The next round starts over from the current hand and table, so nothing has to
 * be remembered between rounds but the scroll direction.
 */
#include <algorithm>
#include <array>

#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"
#include "games/words/tiles/tile_manager.h"
#include "games/words/tiles/tile_table.h"
#include "playtest/auto_player.h"

namespace recess::words {
namespace {

constexpr float kDragSeconds = 0.3f;
constexpr float kPause = 0.25f;
constexpr int kShortest = 2;
constexpr int kLongest = 5;

struct Placement {
    std::string Word;
    std::vector<Ref<TileHolder>> Cells;
};

/// Spells words from its hand on free rows of the table, each clear of the others, and checks them. A hand that
/// spells nothing goes into the bin a tile at a time.
class TablePlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        co_await Until([] { return TileTable::Instance && TileManager::Instance->HandCards; });
        co_await UnscaledSeconds(0.5f);
        while (true) {
            const std::string word = WordFromHand();
            if (word.empty()) {
                co_await Bin();
                continue;
            }
            const auto cells = FreeRun(static_cast<int>(word.size()));
            if (cells.empty()) {
                co_await Scroll();
                continue;
            }
            for (std::size_t i = 0; i < word.size(); ++i) {
                // The tile is looked up just before its drag, as earlier drags change what the
                // hand holds. If the letter is no longer there, the rest of the word is given up.
                const auto tile = HandTile(word[i]);
                if (!tile) break;
                co_await m_Hand.Drag(LocalToScreen(*tile), LocalToScreen(*cells[i]), kDragSeconds);
                co_await UnscaledSeconds(kPause);
            }
            co_await m_Hand.Press("validate");
            co_await UnscaledSeconds(1);
        }
    }

    // Returns a copy, so a caller that waits in the middle of its loop does not depend on the
    // manager's own list staying unchanged.
    static std::vector<Ref<TileHolder>> HandCells() { return TileManager::Instance->HandCards->CardHolders; }

    /// A hand tile with that letter, lower case.
    static Ref<Object> HandTile(char letter) {
        for (const auto& cell : HandCells()) {
            // Words come in lower case and tiles in capitals, so the letter is shifted: b becomes
            // B.
            if (cell->CurrentCard && LetterText(cell->CurrentCard->Letter)[0] == letter - 'a' + 'A') {
                return cell->CurrentCard->Owner();
            }
        }
        return {};
    }

    std::string WordFromHand() {
        std::array<int, 26> counts{};
        for (const auto& cell : HandCells()) {
            if (!cell->CurrentCard) continue;
            const char16_t letter = cell->CurrentCard->Letter;
            if (letter >= u'A' && letter <= u'Z') ++counts[letter - u'A'];
        }
        const auto& words = WordBankManager::Instance->WordBank();
        if (words.empty()) return {};
        const std::size_t start = static_cast<std::size_t>(m_Random.Int(0, Count(words)));
        std::string best;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[(start + i) % words.size()];
            if (Count(word) < kShortest || Count(word) > kLongest || word.size() <= best.size()) continue;
            std::array<int, 26> left = counts;
            const bool spelt =
                std::ranges::all_of(word, [&](char c) { return c >= 'a' && c <= 'z' && left[c - 'a']-- > 0; });
            if (spelt) best = word;
            // Four letters are good enough to stop. A five-letter word is chosen only if it turns
            // up before any word of four.
            if (best.size() >= 4) break;
        }
        return best;
    }

    static bool IsFree(int x, int y) {
        const TileHolder* cell = TileTable::Instance->TableState(x, y);
        // A missing cell counts as free, so a place without one beside the run does not rule the
        // run out.
        return !cell || cell->Free();
    }

    static bool CanReach(const TileHolder& cell) {
        // The hit test must lead back to this very cell. A free cell that is covered by something
        // else on screen is turned down, since a tile dropped there would not reach it.
        return cell.Free() && HandlerFor(HitTest(LocalToScreen(cell))) == &cell.Owner();
    }

    /// Cells in a row for a word that touches no other tile.
    static std::vector<Ref<TileHolder>> FreeRun(int length) {
        const TileTable& table = *TileTable::Instance;
        for (int y = 0; y < table.TableSize; ++y) {
            // The last start still leaves room for the whole word: on a table of 10, a word of 4
            // starts at x from 0 to 6.
            for (int x = 0; x + length <= table.TableSize; ++x) {
                // The cells just before and just after the run must be free as well, or the new
                // word would join a neighbour and read as a longer one.
                if (!IsFree(x - 1, y) || !IsFree(x + length, y)) continue;
                std::vector<Ref<TileHolder>> cells;
                for (int i = 0; i < length; ++i) {
                    TileHolder* cell = table.TableState(x + i, y);
                    if (!cell || !CanReach(*cell) || !IsFree(x + i, y - 1) || !IsFree(x + i, y + 1)) break;
                    cells.emplace_back(*cell);
                }
                // A run broken off early has fewer cells than the word has letters, and the search
                // goes on from the next start.
                if (Count(cells) == length) return cells;
            }
        }
        return {};
    }

    Sequence Bin() {
        const auto bin = FindByName("DiscardPile");
        for (const auto& cell : HandCells()) {
            if (!cell->CurrentCard || !bin) continue;
            co_await m_Hand.Drag(LocalToScreen(cell->CurrentCard->Owner()), LocalToScreen(*bin), kDragSeconds);
            co_await UnscaledSeconds(kPause);
            // One tile a call: the main loop then looks for a word again before giving up another.
            co_return;
        }
        co_await UnscaledSeconds(kPause);
    }

    /// Moves the board by drags that start on free cells.
    Sequence Scroll() {
        const Ref<ScrollView> view = FindInScene<ScrollView>();
        const Vector2 centre = LocalToScreen(view->Owner());
        constexpr std::array<Vector2, 4> kWays{{{-420, 0}, {0, 420}, {420, 0}, {0, -420}}};
        const Vector2 way = kWays[static_cast<std::size_t>(m_Scrolls++ % 4)];
        // The drag is centred on the view: for the first way, (-420, 0), it runs from 210 right of
        // the centre to 210 left of it. The four ways add up to zero, so four drags trace a square
        // instead of drifting off in one direction.
        co_await m_Hand.Drag(centre - way / 2.f, centre + way / 2.f, 0.5f);
        co_await UnscaledSeconds(1);
    }

    int m_Scrolls = 0;
};

const PlayerFor<TablePlayer> kPlayer{"word-table", "word-table-deck"};

}
}
