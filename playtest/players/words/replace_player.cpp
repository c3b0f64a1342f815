#include <algorithm>

#include "engine/ui/hit_test.h"
#include "games/words/tiles/tile_manager.h"
#include "playtest/auto_player.h"

namespace recess::words {
namespace {

constexpr float kPause = 0.35f;

/// Looks for a hand letter that turns the word into another listed one, and plays it: a tap on the hand tile,
/// then one on the word's tile. With none to be found it swaps some letter anyway, for a fresh hand.
class ReplacePlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        co_await Until([] { return TileManager::Instance && TileManager::Instance->TableCards; });
        while (true) {
            co_await Until([] { return IsReady(); });
            co_await UnscaledSeconds(kPause);
            if (!IsReady()) continue;
            const auto [hand, table] = Choose();
            co_await m_Hand.Tap(LocalToScreen(Cells(false)[hand]->CurrentCard->Owner()));
            co_await UnscaledSeconds(kPause);
            co_await m_Hand.Tap(LocalToScreen(Cells(true)[table]->CurrentCard->Owner()));
            co_await UnscaledSeconds(1.5f);
        }
    }

    static const std::vector<Ref<TileHolder>>& Cells(bool table) {
        const TileManager& manager = *TileManager::Instance;
        return table ? manager.TableCards->CardHolders : manager.HandCards->CardHolders;
    }

    /// Whether the word and the hand are laid out and still.
    static bool IsReady() {
        const TileManager& manager = *TileManager::Instance;
        if (HasTweens(*manager.TableCardsGO)) return false;
        const auto& hand = Cells(false);
        if (std::ranges::any_of(hand, [](const auto& cell) { return cell->Free(); })) return false;
        return std::ranges::any_of(Cells(true), [](const auto& cell) { return !cell->Free(); });
    }

    std::pair<std::size_t, std::size_t> Choose() {
        const auto& table = Cells(true);
        const auto& hand = Cells(false);
        for (std::size_t t = 0; t < table.size(); ++t) {
            if (table[t]->Free()) continue;
            for (std::size_t h = 0; h < hand.size(); ++h) {
                if (hand[h]->CurrentCard->Letter == table[t]->CurrentCard->Letter) continue;
                std::string word;
                for (std::size_t i = 0; i < table.size(); ++i) {
                    const TileHolder& cell = i == t ? *hand[h] : *table[i];
                    if (cell.CurrentCard) word += LetterText(cell.CurrentCard->Letter);
                }
                if (WordBankManager::Instance->CheckWord(word)) return {h, t};
            }
        }
        const auto taken = std::ranges::find_if(table, [](const auto& cell) { return !cell->Free(); });
        return {static_cast<std::size_t>(m_Random.Int(0, Count(hand))),
                static_cast<std::size_t>(taken - table.begin())};
    }
};

const PlayerFor<ReplacePlayer> kPlayer{"word-replace"};

}
}
