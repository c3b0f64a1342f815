/*
 * Plays the word-tile table through presses and drags and checks what the player and the log are
 * told. One fixture launches the whole game with a word list chosen by the test; the other sets up
 * a bare canvas on which sets of cells are built at run time. A move reaches the table either by
 * dragging tiles from the hand or by being laid straight into cells and the table's list of
 * changed cells. Validation then reads that list, looks words up, scores them, fixes the tiles and
 * refills the hand. The helpers go through static instances, so a scene has to be launched before
 * they are used.
 */
#include <fmt/format.h>

#include "engine/resources/text_resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "games/words/tiles/scene/board.h"
#include "games/words/tiles/scene/table_scenes.h"
#include "games/words/tiles/tile_manager.h"
#include "games/words/tiles/tile_table.h"
#include "tests/support/play_test.h"

namespace recess::words {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Every word of two letters, so that any two tiles side by side spell one.
std::string EveryPair() {
    std::string words;
    for (char a = 'a'; a <= 'z'; ++a) {
        // Gives 26 x 26 = 676 lines, from "aa" to "zz", so a pair of tiles is accepted whatever
        // letters the hand was dealt.
        for (char b = 'a'; b <= 'z'; ++b) words += fmt::format("{}{}\n", a, b);
    }
    return words;
}

class WordTable : public PlayTest {
protected:
    // The list is provided before the scene is built, so that it is there for whatever reads it on
    // start-up. Calling this again within one test starts over with an empty table. The default
    // builder gives the table with a finite deck; BuildWordTable gives the one with the bin and
    // the endless hand.
    void Open(std::string words, void (*build)() = BuildWordTableDeck) {
        Launch([words, build] {
            TextResources::Provide("all_words", words);
            build();
        });
        // The launch ends on the title screen, so the table is reached by its button, and a second
        // of play lets it get ready.
        Press("play");
        Play(1);
    }

    // These helpers look the instance up at each call instead of keeping it, so after another
    // launch they reach the new scene. Before the first launch there is nothing to dereference.
    static TileTable& Table() { return *TileTable::Instance; }
    static TileManager& Manager() { return *TileManager::Instance; }
    // x is the column and y the row, both from 0: Cell(5, 0) is the sixth cell of the top row in
    // the log's "row 0".
    static TileHolder& Cell(int x, int y) { return *Table().TableState(x, y); }
    static TileHolder& HandCell(int i) { return *Manager().HandCards->CardHolders[static_cast<std::size_t>(i)]; }
    // Needs a taken cell. Where a drag may have failed to fill it, check Free() first.
    static Tile& TileIn(const TileHolder& cell) { return *cell.CurrentCard; }

    /// Puts a tile of that letter from the deck on the table, as a new tile of the move or as a fixed one.
    static void Put(int x, int y, char16_t letter, bool fixed = false) {
        TileHolder& cell = Cell(x, y);
        // The deck gives up a real tile, so a test can use only as many of a letter as the bag
        // holds; with none left the deck returns null.
        cell.SetCard(Manager().CurrentDeck->GetTileWithLetter(letter));
        if (fixed) {
            cell.FixLetter();
        } else {
            // The move consists of the cells in this list. Without the entry the tile would lie on
            // the table but not count as new, and validation would answer "No new tiles on table".
            Table().ModifiedHolders.emplace_back(cell);
        }
    }

    void DragTo(Object& from, Object& to) {
        // Both places are read when the drag starts, so a tile that has moved since the last drag
        // is still picked up where it is now. The half second after it lets a tile settle or fly
        // back before the test looks.
        Drag(LocalToScreen(from), LocalToScreen(to), 0.3f);
        Play(0.5f);
    }
};

TEST_F(WordTable, RefusesNewTilesThatAreNotTogetherOnOneLine) {
    // Says is a line expected in the info log, which tells the refusals apart where Valid alone
    // could not. Score stays 0 unless a case expects a word to count.
    struct Case {
        std::string Name;
        std::vector<glm::ivec2> New;
        std::vector<glm::ivec2> Fixed;
        bool Valid;
        std::string Says;
        int Score = 0;
    };
    // Positions are {column, row}. In "a gap over a fixed tile" new tiles on rows 2 and 4 close
    // around a fixed one on row 3, which gives EEE at one point each, 3 in all. Two gaps are
    // refused even with fixed tiles in both. "A gap across" names its right-hand tile first, so
    // the order in which tiles are laid must not matter. Column 8 is the last of nine, hence eight
    // blanks before the E in the logged row.
    const std::vector<Case> cases{
        {"nothing new", {}, {}, false, "No new tiles on table"},
        {"an L", {{2, 2}, {3, 2}, {3, 3}}, {}, false, "Letters are not on a single orientation"},
        {"a gap over a fixed tile", {{4, 2}, {4, 4}}, {{4, 3}}, true, "Checking vertical spaces", 3},
        {"a gap over nothing",
         {{4, 2}, {4, 4}},
         {},
         false,
         "Letters are not together vertically ( gap with no letter)!"},
        {"two gaps",
         {{4, 2}, {4, 4}, {4, 6}},
         {{4, 3}, {4, 5}},
         false,
         "Letters are not together vertically ( 2 gaps)!"},
        {"a wide gap", {{4, 2}, {4, 5}}, {}, false, "Letters are not together vertically(big space)!"},
        {"a gap across", {{4, 1}, {2, 1}}, {{3, 1}}, true, "Checking horizontal spaces", 3},
        {"a wide gap across", {{1, 1}, {4, 1}}, {}, false, "Letters are not together horizontally(big space)!"},
        {"a single tile in the last column", {{8, 3}}, {}, true, "ROW 3 _ _ _ _ _ _ _ _ E "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh table, or tiles left by the one before would join its words. The
        // list holds runs of two to five E, so a refusal here comes from where the tiles lie and
        // not from an unknown word.
        Open("ee\neee\neeee\neeeee\n");
        for (const auto& at : c.Fixed) Put(at.x, at.y, u'E', true);
        for (const auto& at : c.New) Put(at.x, at.y, u'E');
        // The call does more than answer: for an accepted move it also adds the points, which is
        // why the score can be checked below without pressing the button.
        EXPECT_EQ(Table().IsMoveValid(), c.Valid);
        EXPECT_THAT(Logged(LogLevel::Info), Contains(c.Says));
        EXPECT_EQ(Manager().CurrentScore, c.Score);
    }
}

TEST_F(WordTable, ScoresTheWordsThatHoldANewTileAndLooksUpTheOthers) {
    Open("cat\ncats\nox\n");
    for (const int row : {4, 6}) {
        Put(0, row, u'C', true);
        Put(1, row, u'A', true);
        Put(2, row, u'T', true);
    }
    // The S is the only new tile. It turns the CAT of row 4 into CATS and leaves the one of row 6
    // untouched.
    Put(3, 4, u'S');
    Press("validate");
    // CATS alone makes the 6. The CAT of row 6 is looked up as well, as the log shows, but adds
    // nothing because it holds no new tile.
    EXPECT_EQ(Manager().CurrentScore, 6);
    EXPECT_THAT(Logged(LogLevel::Error), Contains("CATS is True"));
    EXPECT_THAT(Logged(LogLevel::Error), Contains("CAT is True"));
    EXPECT_THAT(VisibleTexts(), Contains("FANTASTIC"));
    EXPECT_THAT(VisibleTexts(), Contains("NICE!"));
    Play(3);
    // The match is on a whole text, so the "+6" kind of feedback would not satisfy it; the total
    // itself has to read 6 by now.
    EXPECT_THAT(VisibleTexts(), Contains("6"));

    // A word that is not listed refuses the move and stops the look-ups at once.
    Put(5, 0, u'Z');
    Put(6, 0, u'Q');
    Press("validate");
    EXPECT_THAT(Logged(LogLevel::Error), Contains("ZQ is False"));
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Invalid horizontal word on row 0"));
    EXPECT_THAT(Logged(LogLevel::Error), Contains("INVALID MOVE"));
    EXPECT_EQ(Manager().CurrentScore, 6);
    // Two and not three: the S left the list when its move was accepted, while Z and Q remain in
    // it.
    EXPECT_EQ(Count(Table().ModifiedHolders), 2) << "a refused move stays open";
}

TEST_F(WordTable, AMoveThatSpellsNothingScoresNothingAndStillCounts) {
    Open("ox\n");
    // A lone tile makes no run of two letters, so there is nothing to look up and nothing that
    // could refuse the move.
    Put(4, 4, u'Q');
    Press("validate");
    EXPECT_EQ(Manager().CurrentScore, 0);
    EXPECT_THAT(VisibleTexts(), Contains("+0"));
    EXPECT_THAT(VisibleTexts(), Contains("FANTASTIC"));
    // Even a move worth nothing is final: its cell no longer lets the tile be dragged.
    EXPECT_FALSE(Cell(4, 4).Draggable);
}

TEST_F(WordTable, TilesDraggedFromTheHandAreScoredAndFixed) {
    Open(EveryPair());
    // Read before the drags, because the hand cells lose these tiles and later hold others from
    // the deck.
    const int points = TileIn(HandCell(0)).Points + TileIn(HandCell(1)).Points;
    DragTo(TileIn(HandCell(0)).Owner(), Cell(1, 1).Owner());
    // Columns 1 and 2 of row 1 are side by side, so the two tiles spell one pair, and that pair is
    // in the list.
    DragTo(TileIn(HandCell(1)).Owner(), Cell(2, 1).Owner());
    // These stop the test if a drag missed, since reading the tile of an empty cell further down
    // would dereference null.
    ASSERT_FALSE(Cell(1, 1).Free());
    ASSERT_FALSE(Cell(2, 1).Free());
    // A cell that has just received a tile refuses a swap until that tile is dragged from it
    // again.
    EXPECT_FALSE(Cell(1, 1).Replaceable);
    Press("validate");
    Play(3);
    EXPECT_EQ(Manager().CurrentScore, points);
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("{}", points)));
    EXPECT_TRUE(Table().ModifiedHolders.empty());
    EXPECT_TRUE(TileIn(Cell(1, 1)).IsLocked());
    // The hand is full again from the deck.
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(HandCell(i).Free()) << i;
    // The deck starts with 98 tiles, deals 7 to the hand and gives 2 more for the ones played: 98
    // - 7 - 2 = 89.
    EXPECT_THAT(VisibleTexts(), Contains("89"));

    // A fixed tile stays put, and a tile dropped on it flies back.
    const Ref<Tile> fixed = Cell(1, 1).CurrentCard;
    Drag(LocalToScreen(fixed->Owner()), LocalToScreen(Cell(5, 5).Owner()), 0.3f);
    Play(0.5f);
    EXPECT_EQ(Cell(1, 1).CurrentCard, fixed);
    EXPECT_TRUE(Cell(5, 5).Free());
    const Ref<Tile> hand = HandCell(3).CurrentCard;
    DragTo(hand->Owner(), fixed->Owner());
    EXPECT_EQ(HandCell(3).CurrentCard, hand);
    EXPECT_EQ(Cell(1, 1).CurrentCard, fixed);
}

TEST_F(WordTable, ATileTakenBackToTheHandLeavesTheMove) {
    Open(EveryPair());
    const Ref<Tile> tile = HandCell(0).CurrentCard;
    DragTo(tile->Owner(), Cell(3, 3).Owner());
    // The way back has to undo both halves of the drop: the hand cell holds the tile again, and
    // the table cell is no longer counted as part of the move.
    DragTo(tile->Owner(), HandCell(0).Owner());
    ASSERT_EQ(HandCell(0).CurrentCard, tile);
    Press("validate");
    EXPECT_THAT(Logged(LogLevel::Info), Contains("No new tiles on table"));

    // Played from the hand again on its own, it is a move of one tile that spells nothing; the hand cell is not
    // fixed by it.
    DragTo(tile->Owner(), Cell(4, 4).Owner());
    Press("validate");
    EXPECT_EQ(Cell(4, 4).CurrentCard, tile);
    EXPECT_TRUE(tile->IsLocked());
    // Fixing the move must reach only the table cell. Were the hand cell the tile came from fixed
    // too, its refill could not be dragged and that place in the hand would be lost.
    EXPECT_TRUE(HandCell(0).Draggable);
    ASSERT_FALSE(HandCell(0).Free()) << "the deck refills it";
    EXPECT_FALSE(TileIn(HandCell(0)).IsLocked());
}

TEST_F(WordTable, TilesTradeCellsAndGoBackWhenDroppedOnNothing) {
    Open(EveryPair());
    const Ref<Tile> first = HandCell(0).CurrentCard;
    const Ref<Tile> second = HandCell(1).CurrentCard;
    DragTo(first->Owner(), Cell(1, 2).Owner());
    DragTo(second->Owner(), Cell(2, 2).Owner());
    // A tile just put down takes no swap; once dragged from, its cell does.
    DragTo(first->Owner(), second->Owner());
    EXPECT_EQ(Cell(1, 2).CurrentCard, first);
    EXPECT_EQ(Cell(2, 2).CurrentCard, second);
    // There is no cell under this point of the screen. The tile returns to where it was, but
    // having been dragged is enough to open its cell to a swap, so the same drop that was refused
    // above succeeds below.
    Drag(LocalToScreen(second->Owner()), {540, 1840}, 0.3f);
    Play(0.5f);
    EXPECT_EQ(Cell(2, 2).CurrentCard, second);
    EXPECT_TRUE(Cell(2, 2).Replaceable);
    DragTo(first->Owner(), second->Owner());
    EXPECT_EQ(Cell(2, 2).CurrentCard, first);
    EXPECT_EQ(Cell(1, 2).CurrentCard, second);
    // The link between tile and cell runs both ways. After a trade each tile has to name its new
    // cell, as a tile dropped on nothing goes back to the cell it belongs to.
    EXPECT_EQ(first->ParentHolder.Get(), &Cell(2, 2));
    EXPECT_EQ(second->ParentHolder.Get(), &Cell(1, 2));

    const Vector3 before = first->Owner().Position();
    Drag(LocalToScreen(first->Owner()), {540, 1840}, 0.3f);
    Play(0.5f);
    EXPECT_EQ(Cell(2, 2).CurrentCard, first);
    // Parent and place are checked separately, since a tile could be drawn in the right spot and
    // still hang from another object. The place has a tolerance of 1 because the tile is moved
    // back over time.
    EXPECT_EQ(first->Owner().Parent().Get(), &Cell(2, 2).Owner());
    EXPECT_LT(Distance(first->Owner().Position(), before), 1);
}

TEST_F(WordTable, TheBinThrowsATileAwayAndRefillsItsCellFromTheDeck) {
    Open(EveryPair(), BuildWordTable);
    const Ref<Tile> thrown = HandCell(2).CurrentCard;
    // The bin is an ordinary drop target in this scene and is found by its name.
    DragTo(thrown->Owner(), *FindByName("DiscardPile"));
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Discarding letter"));
    EXPECT_NE(HandCell(2).CurrentCard, thrown);
    EXPECT_FALSE(HandCell(2).Free());
    // The hand of this table takes nothing from the deck, so the only tile gone is the one that
    // replaced the thrown one: 98 - 1 = 97.
    EXPECT_EQ(Count(Manager().CurrentDeck->CardsInDeck), 97) << "the bin's tile comes from the deck";
    // The thrown tile still exists, shrunk to nothing, which is why it can be asked for its scale
    // here.
    EXPECT_EQ(thrown->Owner().LocalScale(), Vector3(0));
}

TEST_F(WordTable, TheEndlessHandRefillsAfterEveryDropAndLogsUnlistedWords) {
    Open("ox\n", BuildWordTable);
    const Ref<Tile> first = HandCell(0).CurrentCard;
    DragTo(first->Owner(), Cell(0, 0).Owner());
    // The same hand cell serves twice: it has a new tile as soon as the first one has been
    // dropped.
    DragTo(HandCell(0).CurrentCard->Owner(), Cell(1, 0).Owner());
    EXPECT_FALSE(HandCell(0).Free());
    EXPECT_EQ(Count(Manager().CurrentDeck->CardsInDeck), 98) << "the endless hand takes nothing from the deck";
    // So the stack says that the letters never run out, rather than a count that would stand still.
    EXPECT_THAT(VisibleTexts(), Contains("\u221E"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("98")));
    const std::string pair = LetterText(TileIn(Cell(0, 0)).Letter) + LetterText(TileIn(Cell(1, 0)).Letter);
    // The letters are dealt at random, and OX is the one pair in the list. If it happens to come
    // up there is no complaint to look for. Validate is not pressed in this test, so the message
    // comes from the drop alone.
    if (pair != "OX") {
        EXPECT_THAT(Logged(LogLevel::Info), Contains("Invalid horizontal word on row 0"));
    }
}

TEST_F(WordTable, TheDeckHoldsTheBagsLettersAndRunsOut) {
    Open("ox\n");
    TileDeck& deck = *Manager().CurrentDeck;
    // The deck has already dealt seven tiles by now. Setting it up again replaces what is left,
    // giving 98 and not 91 + 98 = 189.
    deck.InitDeck();
    EXPECT_EQ(Count(deck.CardsInDeck), 98);
    EXPECT_EQ(deck.DeckStackAppearance->Offset, Vector2(26, 0));
    // The bag has six R, so six requests succeed and the seventh returns null with a log entry.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(deck.GetTileWithLetter(u'R')) << i;
    EXPECT_FALSE(deck.GetTileWithLetter(u'R'));
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No tile with this letter left in the deck : R"));
    // Letters are matched exactly. The deck still has all its capital E here, yet a lower-case one
    // finds nothing.
    EXPECT_FALSE(deck.GetTileWithLetter(u'e'));
    while (Count(deck.CardsInDeck) > 10) deck.DrawCard();
    // The stack's picture follows the count: its offset was 26 with 98 tiles and is down to 5 with
    // ten.
    EXPECT_EQ(deck.DeckStackAppearance->Offset, Vector2(5, 0));
    EXPECT_EQ(deck.RemainingTilesDisplayer->Text, "10");
    while (!deck.CardsInDeck.empty()) deck.DrawCard();
    // Drawing from an empty deck is allowed and gives null, so callers have to be ready for that.
    EXPECT_EQ(deck.DrawCard(), nullptr);
    EXPECT_THAT(Logged(LogLevel::Error), Contains("DEck is empty! : "));
}

TEST_F(WordTable, WholeWordsScoreWithALengthBonus) {
    Open("ox\n");
    // Each row holds the word, the points of its letters, the praise shown and what is gained. The
    // bonus depends on length: nothing for three letters, 5 for four, 10 for five and 20 for six,
    // so DOGS gains 8 + 5 = 13.
    const std::vector<std::tuple<std::string, int, std::string, int>> cases{
        {"CAT", 5, "SMALL WORD", 5},
        {"DOGS", 8, "+5\nFOUR LETTERS", 13},
        {"HOUSE", 9, "+10\nGOOD WORD!", 19},
        {"GARDEN", 9, "+20\nLONG WORD!", 29},
    };
    int total = 0;
    for (const auto& [word, points, praise, gained] : cases) {
        SCOPED_TRACE(word);
        Manager().AddWordToScore(word, points);
        total += gained;
        // The running total goes 5, 18, 37, 66, so each word adds to the score and does not
        // replace it.
        EXPECT_EQ(Manager().CurrentScore, total);
        EXPECT_EQ(Manager().FeedbackDisplayer->Text, praise);
        EXPECT_EQ(Manager().ScoreBonusDisplayer->Text, fmt::format("+{}", gained));
        EXPECT_EQ(Manager().HandDisplayer->Text, word);
        Play(1);
    }
    // The feedback line hides 2.5 s after the last score, not the first.
    EXPECT_GT(Manager().HandDisplayer->Owner().LocalScale().x, 0.5f);
    // Brings the last score to 3 s ago, past the 2.5 s.
    Play(2);
    EXPECT_EQ(Manager().HandDisplayer->Owner().LocalScale(), Vector3(0));
}

TEST_F(WordTable, SortsItsHandAndFillsNoTakenCellWithAWord) {
    Open("cat\n");
    TileSet& hand = *Manager().HandCards;
    // Empties the dealt hand, so that the letters below are the only ones in it.
    for (int i = 0; i < 7; ++i) HandCell(i).DiscardCard(*Manager().DiscardPile);
    HandCell(0).SetCard(Manager().CurrentDeck->GetTileWithLetter(u'C'));
    // Cell 1 is left free on purpose: sorting has to close the gap as well as order the letters.
    // C, free, A, B becomes A, B, C in cells 0 to 2, which frees cell 3.
    HandCell(2).SetCard(Manager().CurrentDeck->GetTileWithLetter(u'A'));
    HandCell(3).SetCard(Manager().CurrentDeck->GetTileWithLetter(u'B'));
    Press("sort");
    EXPECT_EQ(hand.CurrentWord(), "ABC");
    EXPECT_TRUE(HandCell(3).Free());
    // Sorting a sorted hand has to leave it as it is.
    Press("sort");
    EXPECT_EQ(LetterText(TileIn(HandCell(0)).Letter), "A");

    // With the hand standing in for the word row, a taken cell keeps its tile and takes none from the deck.
    Manager().TableCards = hand;
    const int left = Count(Manager().CurrentDeck->CardsInDeck);
    // The list has a single word, so the random pick is bound to be CAT. Its three letters meet
    // the cells holding A, B and C, all taken, so the deck count stays the same and the hand still
    // reads ABC.
    Manager().FillTableWithWord();
    EXPECT_THAT(Logged(LogLevel::Info), Contains("word is  : CAT"));
    EXPECT_EQ(Count(Manager().CurrentDeck->CardsInDeck), left);
    EXPECT_EQ(hand.CurrentWord(), "ABC");

    // With only the hand selected nothing is sent.
    Manager().TableCards = {};
    // Selecting a tile tries to send it across at once. With no selected cell on the other side
    // this ends in a warning, and the tile stays where it is.
    TileIn(HandCell(0)).Select();
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("One of the set has no selected holder : "));
    EXPECT_EQ(hand.CurrentWord(), "ABC");
}

/// A crossword of sets built at run time, on a canvas of its own, with the manager that the cells' moves need.
class Crossword : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Launch([] {
            Object& canvas = NewOverlayCanvas("Canvas").Owner();
            auto& manager = canvas.Add<TileManager>();
            Object& models = canvas.AddChild("Models");
            // The models hang under an inactive object and so stay out of the scene. Copies go
            // under the crossword's parent and are switched on there.
            models.SetActive(false);
            TileSet& set = AddRect(models, "DynamicSet", Vector2(kCellSide)).Owner().Add<TileSet>();
            // The cell that a set copies for each of its places; it has to be given before
            // InitializeDynamic is called on any copy.
            set.Model = Cell(models, "DynamicCell", {}, kWhite);
            manager.DynamicSetModel = set;
            manager.EndlessCrosswordParent = AddRect(canvas, "Crossword", Vector2(0)).Owner();
            RectOf(*manager.EndlessCrosswordParent).Place(Anchor::kCenter, {100, -200});
        });
    }
    static TileManager& Manager() { return *TileManager::Instance; }

    /// The cells' centres on the screen, in order.
    static std::vector<Vector2> Centres(const TileSet& set) {
        std::vector<Vector2> centres;
        for (const auto& cell : set.CardHolders) centres.push_back(LocalToScreen(cell->Owner()));
        return centres;
    }
};

TEST_F(Crossword, ASetBuiltAtRunTimeLaysItsCellsInARowOrAColumn) {
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        TileSet& set = Copy(*Manager().DynamicSetModel, Manager().EndlessCrosswordParent);
        set.Owner().SetActive(true);
        // The two directions use different counts, so a length fixed at five cells would show up.
        const int count = vertical ? 4 : 5;
        set.InitializeDynamic(count, vertical);
        EXPECT_EQ(set.Vertical, vertical);
        const UIRect& rect = RectOf(set.Owner());
        EXPECT_EQ(rect.Size(), vertical ? Vector2(kCellSide, count * 160.f) : Vector2(count * 160.f, kCellSide));
        // The pivot lies in the middle of the first slot. For a row of five it is 0.5 / 5 = 0.1 of
        // the width, and 0.1 x 800 = 80 is half of 160. A column takes the same share of its
        // height.
        EXPECT_EQ(rect.Pivot(), vertical ? Vector2(0.5f, 0.5f / count) : Vector2(0.5f / count, 0.5f));

        ASSERT_EQ(Count(set.CardHolders), count);
        const auto centres = Centres(set);
        for (int i = 0; i < count; ++i) {
            const TileHolder& cell = *set.CardHolders[static_cast<std::size_t>(i)];
            EXPECT_TRUE(cell.Owner().IsActive()) << i;
            EXPECT_EQ(cell.ParentSet.Get(), &set) << i;
            EXPECT_NE(&cell, Manager().DynamicSetModel->Model.Get()) << "the model stays a model";
            if (i == 0) continue;
            // One after the other, a cell and the spacing of 5 apart, across the set's direction not at all.
            const Vector2 step = centres[static_cast<std::size_t>(i)] - centres[static_cast<std::size_t>(i) - 1];
            const float pitch = kCellSide - 8 + 5;
            // Cells of a column run down the screen towards smaller y, so the step is negated
            // before it is compared with the pitch.
            EXPECT_NEAR(vertical ? -step.y : step.x, pitch, 0.01f) << i;
            EXPECT_NEAR(vertical ? step.x : step.y, 0, 0.01f) << i;
        }
    }
    // Filling a copy must leave the model's own list empty, or later copies would start out with
    // cells already in it.
    EXPECT_THAT(Manager().DynamicSetModel->CardHolders, testing::IsEmpty());
}

TEST_F(Crossword, ALinkedSetMovesOntoTheCellItIsLinkedTo) {
    TileSet& row = Copy(*Manager().DynamicSetModel, Manager().EndlessCrosswordParent);
    row.Owner().SetActive(true);
    row.InitializeDynamic(5, false);
    TileSet& column = Copy(*Manager().DynamicSetModel, Manager().EndlessCrosswordParent);
    column.Owner().SetActive(true);
    column.InitializeDynamic(5, true);
    column.LinkSetTo(row, 3, 4);
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Linking to : 3"));
    // Index 3 is the row's fourth cell. The positions are compared exactly, as the column takes
    // over the cell's position itself.
    EXPECT_EQ(column.Owner().Position(), row.CardHolders[3]->Owner().Position()) << "the last index is not read";
}

TEST_F(Crossword, EachNextSetStartsOnACellOfTheOneBeforeAndRunsAcrossIt) {
    Manager().SpawnNextDynamicSet();
    // Each spawn replaces CurrentSet, so the earlier set has to be held here to compare the next
    // one with it.
    const Ref<TileSet> first = Manager().CurrentSet;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Owner().IsActive());
    EXPECT_EQ(first->Owner().Parent().Get(), Manager().EndlessCrosswordParent.Get());
    EXPECT_EQ(first->Owner().LocalScale(), Vector3(1));
    // The first set has no earlier one to link to, and this is where it is left.
    EXPECT_EQ(first->Owner().Position(), Vector3(0)) << "at the world's origin";
    EXPECT_FALSE(first->Vertical);
    EXPECT_EQ(Count(first->CardHolders), 5);

    Ref<TileSet> before = first;
    // Five more sets after the first, so the direction has to turn each time: across, down, across
    // and so on.
    for (int set = 1; set < 6; ++set) {
        Manager().SpawnNextDynamicSet();
        const TileSet& next = *Manager().CurrentSet;
        // Without a new set the checks below would compare a set with itself.
        ASSERT_NE(&next, before.Get());
        EXPECT_EQ(next.Vertical, !before->Vertical) << set;
        EXPECT_EQ(Count(next.CardHolders), 5) << set;
        // Which cell is chosen is left open; it is enough that the new set's position equals that
        // of some cell of the set before.
        EXPECT_TRUE(std::ranges::any_of(
            before->CardHolders,
            [&](const Ref<TileHolder>& cell) { return cell->Owner().Position() == next.Owner().Position(); }))
            << "set " << set << " starts on a cell of the one before";
        before = Manager().CurrentSet;
    }
    EXPECT_FALSE(Manager().DynamicSetModel->Owner().IsActive());
}

TEST_F(WordTable, EscapeStartsTheSceneAgain) {
    Open(EveryPair());
    DragTo(TileIn(HandCell(0)).Owner(), Cell(1, 1).Owner());
    TapKey(Key::Escape);
    Play(1);
    EXPECT_THAT(ShownPanels(), Contains("TITLE_SCREEN"));
    Press("play");
    Play(1);
    // Read from the table of the second launch of the scene, where the tile dropped before Escape
    // must not have survived.
    EXPECT_TRUE(Cell(1, 1).Free());
}

}
}
