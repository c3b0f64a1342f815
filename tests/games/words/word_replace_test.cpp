/*
 * Plays the word game end to end with a bank of two words, CAT and COT, so that one known letter
 * turns the word on the table into the other. The tests put a chosen tile in the first hand cell,
 * tap it and then a cell of the word, and read the result from the log, the score and the visible
 * texts. The fixture has already left the title when a test begins, and its helpers go through the
 * static tile manager, so they need a launched scene. One test launches again with another bank,
 * and one draws deck after deck to watch the number of objects.
 */
#include <fmt/format.h>

#include "engine/resources/text_resources.h"
#include "engine/ui/hit_test.h"
#include "games/words/tiles/scene/table_scenes.h"
#include "games/words/tiles/tile_manager.h"
#include "tests/support/play_test.h"

namespace recess::words {
namespace {

using testing::Contains;
using testing::Not;

class WordReplace : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Launch([] {
            TextResources::Provide("common_words", "cat\ncot\n");
            BuildWordReplace();
        });
        Press("play");
        Play(1);
    }

    static TileManager& Manager() { return *TileManager::Instance; }
    static TileHolder& WordCell(int i) { return *Manager().TableCards->CardHolders[static_cast<std::size_t>(i)]; }
    static TileHolder& HandCell(int i) { return *Manager().HandCards->CardHolders[static_cast<std::size_t>(i)]; }
    // Needs a tile in the cell, because the tap is aimed at the tile's own position and not at the
    // cell's.
    void TapTile(const TileHolder& cell) { Tap(LocalToScreen(cell.CurrentCard->Owner())); }

    /// Gives the hand a letter that turns the word into the other one.
    static void HandTheOtherVowel() {
        const char16_t vowel = Manager().TableCards->CurrentWord() == "CAT" ? u'O' : u'A';
        // The old tile leaves for the discard pile first, so that the cell is free when the new
        // one is set.
        HandCell(0).DiscardCard(*Manager().DiscardPile);
        HandCell(0).SetCard(Manager().CurrentDeck->GetTileWithLetter(vowel));
    }
};

TEST_F(WordReplace, AHandLetterThatMakesAWordScoresItAndANewWordComes) {
    const std::string first = Manager().TableCards->CurrentWord();
    ASSERT_TRUE(first == "CAT" || first == "COT") << first;
    HandTheOtherVowel();
    Play(0.5f);

    TapTile(HandCell(0));
    // A hand tile alone is half a move: it logs this warning and leaves the word as it was.
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("One of the set has no selected holder : "));
    EXPECT_EQ(Manager().TableCards->CurrentWord(), first) << "one selection sends nothing";
    // Taken before the second tap, since the cell may hold another tile after it.
    const Ref<Tile> replaced = WordCell(1).CurrentCard;
    TapTile(WordCell(1));
    const std::string second = first == "CAT" ? "COT" : "CAT";
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Checkwing word : " + second));
    EXPECT_THAT(Logged(LogLevel::Error), Contains("valide : True"));
    EXPECT_EQ(Manager().CurrentScore, 5);
    EXPECT_THAT(VisibleTexts(), Contains("SMALL WORD"));
    EXPECT_THAT(VisibleTexts(), Contains(second));

    Play(2);
    EXPECT_FALSE(replaced->Owner().IsActive()) << "the replaced tile is thrown away";
    // The next word comes from the same two, so it may repeat and either is accepted.
    EXPECT_THAT(Manager().TableCards->CurrentWord(), testing::AnyOf("CAT", "COT"));
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(HandCell(i).Free()) << i;
    Play(3);
    EXPECT_THAT(VisibleTexts(), Contains("5"));
}

TEST_F(WordReplace, ALetterThatMakesNoWordStaysAndTheHandIsRefilled) {
    const std::string first = Manager().TableCards->CurrentWord();
    HandCell(0).DiscardCard(*Manager().DiscardPile);
    // Z gives ZAT or ZOT, and neither is in the bank.
    HandCell(0).SetCard(Manager().CurrentDeck->GetTileWithLetter(u'Z'));
    Play(0.5f);
    TapTile(HandCell(0));
    TapTile(WordCell(0));
    Play(1);
    EXPECT_EQ(Manager().TableCards->CurrentWord(), "Z" + first.substr(1));
    EXPECT_THAT(Logged(LogLevel::Error), Contains("valide : False"));
    EXPECT_EQ(Manager().CurrentScore, 0);
    EXPECT_FALSE(HandCell(0).Free());
}

// Each time the deck runs out, the scene builds a new one of 98 tiles; the ones thrown away before must not pile up.
TEST_F(WordReplace, ThrownTilesDoNotPileUpAsTheDeckIsBuiltAgainAndAgain) {
    // Inactive objects are counted too, since a thrown tile is switched off and would otherwise go
    // unseen.
    const auto objects = [] {
        int count = 0;
        ForEachObject(Search::IncludeInactive, [&](const Object&) { ++count; });
        return count;
    };
    std::vector<int> counts;
    for (int deck = 0; deck < 4; ++deck) {
        // Throws the hand's first tile away for every tile left in the deck, as long play does.
        while (Tile* tile = Manager().CurrentDeck->CardsInDeck.empty() ? nullptr : Manager().CurrentDeck->DrawCard()) {
            HandCell(0).DiscardCard(*Manager().DiscardPile);
            HandCell(0).SetCard(tile);
        }
        Play(1);
        ASSERT_EQ(Manager().CurrentDeck->CardsInDeck.size(), 98u) << "the deck is built again";
        counts.push_back(objects());
    }
    // The first count is left out, so objects made once in the first round do not matter; from the
    // second deck to the fourth the total must not rise.
    EXPECT_LE(counts.back(), counts[1]) << testing::PrintToString(counts);
}

TEST_F(WordReplace, WithNoShortWordTheRowSpellsError) {
    Launch([] {
        // Two and seven letters both fall outside the short words, which leaves that bank empty.
        TextResources::Provide("common_words", "ab\nabcdefg\n");
        BuildWordReplace();
    });
    Press("play");
    Play(1);
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Word bank short is empty"));
    EXPECT_EQ(Manager().TableCards->CurrentWord(), "ERROR");
}

}
}
