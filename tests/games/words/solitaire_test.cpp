/*
 * Plays the word solitaire in its three builds with a word list given by each test. The letters
 * dealt are random for a test's purposes, so known ones are laid over the first cells before
 * tapping. Taps build a word in the game object, a listed word brings up its score and the
 * validate button, and sending it adds the score and uses up the cells. Checks of animated values
 * depend on how much play time has passed, so the waits between the steps matter.
 */
#include <fmt/format.h>

#include "engine/resources/text_resources.h"
#include "engine/ui/hit_test.h"
#include "games/words/solitaire/scene/solitaire_scenes.h"
#include "games/words/solitaire/word_solitaire.h"
#include "tests/support/play_test.h"

namespace recess::words {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Solitaire : public PlayTest {
protected:
    void Open(std::string words, void (*build)() = BuildWordSolitaire) {
        // The word list has to be in place before the build. `build` selects the mode, and the
        // play time after the button lets the opening deal finish.
        Launch([words, build] {
            TextResources::Provide("all_words", words);
            build();
        });
        Press("play");
        Play(1);
    }

    static WordSolitaire& Game() { return *WordSolitaire::Instance; }
    static UILetterDisplayer& CellAt(int i) { return *Game().LetterGrid[static_cast<std::size_t>(i)]; }
    static const BagLetter& Record(char16_t letter) {
        for (const BagLetter& record : WordBankManager::Instance->DefaultBagLetters()) {
            if (record.Letter == letter) return record;
        }
        // A letter without a record falls back on the first one, so tests should lay letters that
        // the bag has.
        return WordBankManager::Instance->DefaultBagLetters().front();
    }
    /// Lays these letters on the first cells, one a cell.
    static void Lay(std::u16string_view letters) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // Overwrites whatever the cell holds and does not touch the deck, so deck counts are
            // unaffected by it.
            CellAt(static_cast<int>(i)).SetLetter(Record(letters[i]));
            CellAt(static_cast<int>(i)).Show(0);
        }
    }
    void TapCell(int i) {
        Tap(LocalToScreen(CellAt(i).Owner()));
        // Kept short, so that tests can still catch a score count that is under way.
        Play(0.05f);
    }
    void TapCells(std::initializer_list<int> cells) {
        for (const int i : cells) TapCell(i);
    }
    static std::string Word() { return Game().CurrentWordDisplayer->Text; }
    static std::string WordScoreText() { return Game().CurrentWordScoreDisplayer->Text; }
    static std::vector<std::string> Haptics() { return EventNames("haptic"); }
};

TEST_F(Solitaire, ScoresAWordByItsLengthAlone) {
    // From three letters on, each score is twice the one before plus 14: 2 * 21 + 14 = 56, then 2
    // * 56 + 14 = 126. Two letters stand outside this row with 14.
    const std::vector<std::pair<std::size_t, int>> table{{2, 14},  {3, 21},   {4, 56},   {5, 126},  {6, 266},
                                                         {7, 546}, {8, 1106}, {9, 2226}, {10, 4466}};
    for (const auto& [letters, score] : table) EXPECT_EQ(WordScore(letters), score) << letters;
}

TEST_F(Solitaire, TappedLettersSpellAWordInTapOrder) {
    Open("cat\nact\na\n");
    Play(0.5f);
    Lay(u"CAT");
    TapCells({0, 1, 2});
    EXPECT_EQ(Word(), "CAT");
    EXPECT_TRUE(FindButton("validate"));
    // The score text counts up, so it is read after the count has ended, while the word and the
    // button are there at once.
    Play(0.6f);
    EXPECT_EQ(WordScoreText(), "+21");

    // The middle letter leaves the word wherever it stands, and comes back at its end.
    TapCell(1);
    EXPECT_EQ(Word(), "CT");
    EXPECT_EQ(WordScoreText(), "");
    EXPECT_FALSE(FindButton("validate"));
    TapCell(1);
    EXPECT_EQ(Word(), "CTA");

    // A free cell clears the selection with the failure haptic; with nothing selected it does nothing.
    const int free = Count(Game().LetterGrid) - 1;
    ASSERT_FALSE(CellAt(free).IsSet());
    TapCell(free);
    EXPECT_EQ(Word(), "");
    EXPECT_THAT(Haptics(), Contains("failure"));
    const auto haptics = Haptics().size();
    TapCell(free);
    EXPECT_EQ(Haptics().size(), haptics);

    TapCells({1, 0, 2});
    EXPECT_EQ(Word(), "ACT");
    // Tapping selected cells takes their letters out again, which leaves the A. It is in the word
    // list, so the refusal comes from its length.
    TapCells({0, 2});
    EXPECT_EQ(Word(), "A") << "one listed letter is no word";
    EXPECT_FALSE(FindButton("validate"));
}

TEST_F(Solitaire, AnInvalidChangeClearsTheWordScoreForGood) {
    Open("cat\ncats\n");
    Lay(u"CATS");
    TapCells({0, 1, 2, 3});
    Play(0.6f);
    EXPECT_EQ(WordScoreText(), "+56");
    // CAT counts down from 56; CA, before that count ends, is no word.
    TapCell(3);
    TapCell(2);
    EXPECT_EQ(WordScoreText(), "");
    Play(1);
    EXPECT_EQ(WordScoreText(), "") << "the count of the valid word must not write itself back";
    // The next count starts where the last valid one ended.
    TapCell(2);
    Play(0.1f);
    // Counting from 21 to 21 shows the right text at once, after a wait shorter than the one the
    // first count was given.
    EXPECT_EQ(WordScoreText(), "+21");
}

TEST_F(Solitaire, ASentWordCountsUpItsScoreAndIsConsumedLetterByLetter) {
    Open("cats\n");
    Lay(u"CATS");
    TapCells({0, 1, 2, 3});
    Press("validate");
    // The score itself is added at the press; the slider and its text follow over the next frames.
    EXPECT_EQ(Game().m_CurrentScore, 56);
    EXPECT_THAT(Haptics(), Contains("success"));
    float highest = 0;
    // Sampled frame by frame because the overshoot is gone by the time the slider rests on 56.
    for (int frame = 0; frame < 45; ++frame) {
        Frames();
        highest = std::max(highest, Game().LevelSlider->Value());
    }
    EXPECT_GT(highest, 56) << "out-back passes the score before it settles";
    EXPECT_EQ(Game().LevelSlider->Value(), 56);
    EXPECT_EQ(Game().CurrentScoreDisplayer->Text, "56");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(CellAt(i).IsSet()) << i;

    // A tap while the letters are consumed is ignored.
    Play(0.5f);
    Lay(u"CATS");
    TapCells({0, 1, 2, 3});
    Press("validate");
    // Puts a letter back on a cell while the word is being consumed, so the tap that follows meets
    // a filled cell and is refused because of the moment, not for lack of a letter.
    Lay(u"X");
    TapCell(0);
    EXPECT_FALSE(CellAt(0).Selected);
    Play(1);
    EXPECT_EQ(Word(), "");
    EXPECT_FALSE(FindButton("validate"));
    // Two words of four letters: 56 + 56.
    EXPECT_EQ(Game().m_CurrentScore, 112);
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(Solitaire, LongWordsShakeHarder) {
    Open("eeeeee\neeeeeee\n");
    Lay(u"EEEEEEE");
    TapCells({0, 1, 2, 3, 4, 5});
    Press("validate");
    EXPECT_THAT(Haptics(), Contains("success"));
    // Has to be checked before the second word, since haptic events pile up over the test. Six
    // letters stay below the heavy shake, seven reach it.
    EXPECT_THAT(Haptics(), Not(Contains("heavy")));
    // The first word must be used up first, because taps are ignored meanwhile.
    Play(2);
    Lay(u"EEEEEEE");
    TapCells({0, 1, 2, 3, 4, 5, 6});
    Press("validate");
    EXPECT_THAT(Haptics(), Contains("heavy"));
    EXPECT_EQ(Game().m_CurrentScore, 266 + 546);
}

TEST_F(Solitaire, TheClearingModeRefillsEachCellOnceFromTheDeck) {
    Open("cat\n", BuildWordSolitaireDeck);
    for (int i = 0; i < Count(Game().LetterGrid); ++i) EXPECT_TRUE(CellAt(i).IsSet()) << i;
    // Read after the opening deal, which has already taken letters for the filled board.
    const auto before = UIDeckDisplayer::Instance->LettersInDeck.size();
    Lay(u"CAT");
    TapCells({0, 1, 2});
    Press("validate");
    Play(1.5f);
    // One letter for each of the three emptied cells; a cell refilled twice would take the count
    // lower.
    EXPECT_EQ(UIDeckDisplayer::Instance->LettersInDeck.size(), before - 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(CellAt(i).IsSet()) << i;
    EXPECT_EQ(UIDeckDisplayer::Instance->RemainingCountDisplayer->Text, fmt::format("{}", before - 3));
}

TEST_F(Solitaire, TheOpeningFillsTheFirstCellsInTheStackingMode) {
    Open("cat\n", BuildWordSolitaireEndless);
    for (int i = 0; i < Count(Game().LetterGrid); ++i) EXPECT_EQ(CellAt(i).IsSet(), i < 5) << i;
    // A tap on the deck draws one letter onto the next free cell, index 5 after the five dealt
    // ones.
    Tap(LocalToScreen(UIDeckDisplayer::Instance->Owner()));
    EXPECT_TRUE(CellAt(5).IsSet());
    EXPECT_FALSE(CellAt(6).IsSet());
}

TEST_F(Solitaire, TheDeckShowsOneTileLessThanItHoldsAndShrinksAwayWhenEmpty) {
    Open("cat\n");
    UIDeckDisplayer& deck = *UIDeckDisplayer::Instance;
    const auto shown = [&] {
        std::vector<bool> images;
        for (const auto& tile : deck.TileDisplayers) images.push_back(tile->Owner().IsActiveSelf());
        return images;
    };
    EXPECT_THAT(shown(), ElementsAre(true, true, true, true, true));
    while (deck.LettersInDeck.size() > 3) deck.TryDrawLetter();
    // Three letters show two tiles, and one letter shows none. A deck of six or more shows the
    // five tiles there are.
    EXPECT_THAT(shown(), ElementsAre(true, true, false, false, false));
    EXPECT_EQ(deck.RemainingCountDisplayer->Text, "3");
    deck.TryDrawLetter();
    deck.TryDrawLetter();
    EXPECT_THAT(shown(), ElementsAre(false, false, false, false, false));
    EXPECT_EQ(deck.RemainingCountDisplayer->Text, "1");
    Tap(LocalToScreen(deck.Owner()));
    Play(0.2f);
    EXPECT_EQ(deck.Owner().LocalScale(), Vector3(0));
    // Drawing the last letter shrinks the deck away but leaves the count text at 1.
    EXPECT_EQ(deck.RemainingCountDisplayer->Text, "1");
    const auto drawn = std::ranges::count(Logged(LogLevel::Info), "drawnt");
    deck.TryDrawLetter();
    // Each draw from the empty deck logs its own line, so two more calls give two more lines.
    deck.TryDrawLetter();
    EXPECT_EQ(std::ranges::count(Logged(LogLevel::Info), "drawnt"), drawn + 2);
}

TEST_F(Solitaire, EscapeStartsAfresh) {
    Open("cat\n");
    Lay(u"CAT");
    // Leaves a word half spelled, so that the restart happens with cells selected.
    TapCells({0, 1});
    TapKey(Key::Escape);
    Play(1);
    EXPECT_THAT(ShownPanels(), Contains("TITLE_SCREEN"));
}

}
}
