/*
 * Plays the letter grid in rounds: wait until the game is no longer consuming, clear the
 * selection, look for a word, then either draw a letter or tap the word's cells and validate. The
 * search sorts the set cells by letter and tries bank words against those stocks. Drawing and
 * spelling both end in a wait, so the endless loop gives the game time to go on between rounds.
 */
#include <algorithm>
#include <array>

#include "engine/ui/hit_test.h"
#include "games/words/solitaire/word_solitaire.h"
#include "playtest/auto_player.h"

namespace recess::words {
namespace {

constexpr float kPause = 0.3f;
constexpr int kEnoughLetters = 12;
constexpr std::size_t kLongest = 5;

/// Draws letters while the grid is thin, then spells the longest word it can find among them and sends it.
class SolitairePlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        co_await Until([] { return WordSolitaire::Instance && WordSolitaire::Instance->WasCreated(); });
        co_await UnscaledSeconds(1);
        while (true) {
            co_await Until([] { return !WordSolitaire::Instance->IsConsuming(); });
            co_await ClearSelection();
            const auto cells = Spell();
            // A word found is held back while the grid has fewer than 12 letters and the deck can
            // still add some. Once the deck is empty, a short grid no longer prevents spelling.
            if (cells.empty() || (Letters() < kEnoughLetters && DeckHasLetters())) {
                co_await DrawLetter();
                continue;
            }
            for (const auto& cell : cells) {
                co_await m_Hand.Tap(LocalToScreen(cell->Owner()));
                co_await UnscaledSeconds(kPause);
            }
            if (FindButton("validate")) co_await m_Hand.Press("validate");
            co_await UnscaledSeconds(1);
        }
    }

    static const std::vector<Ref<UILetterDisplayer>>& Grid() { return WordSolitaire::Instance->LetterGrid; }
    static int Letters() {
        return static_cast<int>(std::ranges::count_if(Grid(), [](const auto& cell) { return cell->IsSet(); }));
    }
    static bool DeckHasLetters() { return !UIDeckDisplayer::Instance->LettersInDeck.empty(); }

    /// Taps off whatever is still selected, such as a word left unsent.
    Sequence ClearSelection() {
        // The list is read again after each tap, as the loop counts on the tap to take that letter
        // off the selection.
        while (!WordSolitaire::Instance->SelectedLetters.empty()) {
            co_await m_Hand.Tap(LocalToScreen(WordSolitaire::Instance->SelectedLetters.back()->Owner()));
            co_await UnscaledSeconds(kPause);
        }
    }

    Sequence DrawLetter() {
        if (DeckHasLetters()) co_await m_Hand.Tap(LocalToScreen(UIDeckDisplayer::Instance->Owner()));
        // The wait comes with an empty deck too; without it the main loop could spin without
        // giving up the frame.
        co_await UnscaledSeconds(kPause);
    }

    /// The cells of a listed word, in its order.
    std::vector<Ref<UILetterDisplayer>> Spell() {
        std::array<std::vector<Ref<UILetterDisplayer>>, 26> byLetter;
        for (const auto& cell : Grid()) {
            if (!cell->IsSet()) continue;
            const char16_t letter = cell->DisplayedLetter()->Letter;
            // Tiles carry capitals and bank words are matched in lower case; both become offsets
            // from 0 to 25, so a tile C and a c in a word share index 2. Other characters are left
            // out to stay inside the array.
            if (letter >= u'A' && letter <= u'Z') byLetter[letter - u'A'].push_back(cell);
        }
        const auto& words = WordBankManager::Instance->WordBank();
        if (words.empty()) return {};
        const auto start = static_cast<std::size_t>(m_Random.Int(0, Count(words)));
        std::string best;
        // The search starts at a random word and wraps round the bank. It ends at the first
        // five-letter word, since nothing longer is accepted.
        for (std::size_t i = 0; i < words.size() && best.size() < kLongest; ++i) {
            const std::string& word = words[(start + i) % words.size()];
            if (word.size() < 2 || word.size() > kLongest || word.size() <= best.size()) continue;
            std::array<std::size_t, 26> used{};
            // Repeated letters need as many cells: with a single E on the grid, the first e of a
            // word passes as 0 < 1 and the second fails as 1 < 1.
            const bool spelt = std::ranges::all_of(
                word, [&](char c) { return c >= 'a' && c <= 'z' && used[c - 'a']++ < byLetter[c - 'a'].size(); });
            if (spelt) best = word;
        }
        std::vector<Ref<UILetterDisplayer>> cells;
        std::array<std::size_t, 26> taken{};
        // The count in taken gives a repeated letter a different cell each time. The index stays
        // in range because the search has already checked the word against the same lists.
        for (const char c : best) cells.push_back(byLetter[c - 'a'][taken[c - 'a']++]);
        return cells;
    }
};

const PlayerFor<SolitairePlayer> kPlayer{"word-solitaire", "word-solitaire-endless", "word-solitaire-deck"};

}
}
