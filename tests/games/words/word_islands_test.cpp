/*
 * Plays the word islands through taps on the three-dimensional scene and checks selection, camera,
 * score and the end of the level. Tapping an island's tiles in order builds the current word; the
 * last letter moves the level on and sends the camera to the next island, while the word stays
 * selected until it is sent. Sending it scores the word and empties its tiles. Taps are aimed
 * through the main camera, so the tests have to let it arrive before they touch the next island.
 */
#include "games/words/solitaire/word_islands.h"
#include "engine/render/camera.h"
#include "engine/resources/text_resources.h"
#include "engine/ui/hit_test.h"
#include "games/words/solitaire/scene/island_scene.h"
#include "tests/support/play_test.h"

namespace recess::words {
namespace {

using testing::Contains;
using testing::IsEmpty;

class WordIslands : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Launch([] {
            // All five words have three letters, so the tests can count on three tiles per island
            // whichever word it gets. Seven islands from five words also mean that words repeat.
            TextResources::Provide("common_words", "cat\ndog\nsun\nact\ntoo\n");
            BuildWordIslands();
        });
        Press("play");
        Play(1);
    }

    static WorldIslandLevel& Level() { return *FindInScene<WorldIslandLevel>(); }
    static WordIslandManager& Manager() { return *WordIslandManager::Instance; }
    static WordIsland& Island(int i) { return *Level().IslandsInLevel[static_cast<std::size_t>(i)]; }
    static Vector3 CameraPosition() { return Camera::Main()->Owner().Position(); }
    // Projects the letter's place in the world onto the screen, so the tile has to be in the
    // camera's view. The short wait takes in the tap without giving the camera time to travel far.
    void TapTile(const Fornu_Tile& tile) {
        Tap(Vector2(Camera::Main()->WorldToScreen(tile.LetterGO->Position())));
        Play(0.05f);
    }
    // TilesInIsland is in the order of the word's letters, so going through it spells the word.
    void Spell(const WordIsland& island) {
        for (const auto& tile : island.TilesInIsland) TapTile(*tile);
    }
};

TEST_F(WordIslands, SevenIslandsStandFiftyApartEachWithAConnectedWord) {
    ASSERT_EQ(Count(Level().IslandsInLevel), 7);
    for (int i = 0; i < 7; ++i) {
        const WordIsland& island = Island(i);
        // Island i stands at 50 x i along the forward axis, the last of the seven at 300.
        EXPECT_EQ(island.Owner().LocalPosition(), kForward * 50.f * static_cast<float>(i));
        ASSERT_EQ(island.TilesInIsland.size(), 3u);
        std::string word;
        for (const auto& tile : island.TilesInIsland) {
            word += CharText(tile->DisplayedLetter()->Letter);
            EXPECT_EQ(tile->DisplayedLetter()->Points, 1) << "lower-case letters are worth one";
            // Tile and holder point at each other, and both links have to agree.
            EXPECT_EQ(tile->ParentHolder->TileInHolder, tile);
        }
        EXPECT_THAT(Logged(LogLevel::Info), Contains("Word is : " + word));
        // Each letter after the first stands beside an earlier one.
        for (std::size_t t = 1; t < island.TilesInIsland.size(); ++t) {
            // Any earlier letter will do, not just the one before, so a word may branch as long as
            // it stays in one piece.
            bool beside = false;
            for (std::size_t earlier = 0; earlier < t; ++earlier) {
                for (const auto& next : island.TilesInIsland[earlier]->ParentHolder->Neighboors) {
                    beside = beside || next == island.TilesInIsland[t]->ParentHolder;
                }
            }
            EXPECT_TRUE(beside) << word << " " << t;
        }
    }
}

TEST_F(WordIslands, ACompletedIslandSendsTheCameraOnAndKeepsTheWordSelected) {
    const Vector3 start = CameraPosition();
    Spell(Island(0));
    // The third tap alone completes the island; the button is not needed for the level to move on.
    EXPECT_EQ(Level().currentIsland, 1);
    EXPECT_EQ(Count(Manager().SelectedLetters), 3);
    EXPECT_TRUE(FindButton("validate"));
    std::string word;
    for (const auto& tile : Island(0).TilesInIsland) word += CharText(tile->DisplayedLetter()->Letter);
    // The tiles store lower-case letters and show capitals, so the word read from them is raised
    // before comparing.
    EXPECT_EQ(Manager().CurrentWordDisplayer->Text, InCapitals(word)) << "shown as its tiles show it";
    Play(1.1f);
    // The camera has moved by one island's spacing, allowing a small error from the movement.
    EXPECT_LT(Distance(CameraPosition(), start + kForward * 50.f), 0.01f);
}

TEST_F(WordIslands, TheCompletionTestKeepsNoRecord) {
    Spell(Island(0));
    ASSERT_EQ(Level().currentIsland, 1);
    // Taking the last letter off and on again, before the camera has gone, counts once more.
    TapTile(*Island(0).TilesInIsland.back());
    // Removing a letter does not take the level back; only a completed word changes the count.
    EXPECT_EQ(Level().currentIsland, 1);
    TapTile(*Island(0).TilesInIsland.back());
    // The same island counts a second time, so currentIsland reaches 2 with the second island
    // still unspelled.
    EXPECT_EQ(Level().currentIsland, 2);
}

TEST_F(WordIslands, TheSandClearsTheSelectionButTheSendButtonDoesNot) {
    const auto& tiles = Island(0).TilesInIsland;
    // Two letters of three leave the word incomplete, which keeps the button disabled.
    TapTile(*tiles[0]);
    TapTile(*tiles[1]);
    // Disabled, the button still lets the press through to the scene.
    Tap(LocalToScreen(*FindByName("validate")));
    Play(0.1f);
    EXPECT_EQ(Count(Manager().SelectedLetters), 2) << "a press on the button reaches no sand";
    // Earlier failures are counted first, so that exactly one more can be asked for after the sand
    // is tapped.
    const auto failures = std::ranges::count(EventNames("haptic"), "failure");
    // A point 3.8 ahead of the island's centre, where the tap meets sand and no tile.
    Tap(Vector2(Camera::Main()->WorldToScreen(Island(0).Owner().Position() + Vector3(0, 0, 3.8f))));
    Play(0.1f);
    EXPECT_THAT(Manager().SelectedLetters, IsEmpty());
    EXPECT_EQ(std::ranges::count(EventNames("haptic"), "failure"), failures + 1);
}

TEST_F(WordIslands, ASentWordLeavesItsTilesEmptyForGood) {
    Spell(Island(0));
    // Lets the camera reach the second island, whose tiles are tapped below while the first word
    // is still being consumed.
    Play(1.2f);
    Press("validate");
    EXPECT_EQ(Manager().m_CurrentScore, 21);
    // While the word is consumed a tap on the next island's tiles, or on the sand, is ignored.
    TapTile(*Island(1).TilesInIsland.front());
    EXPECT_FALSE(Island(1).TilesInIsland.front()->Selected);
    Tap(Vector2(Camera::Main()->WorldToScreen(Island(1).Owner().Position() + Vector3(0, 0, 3.8f))));
    Play(1.5f);
    EXPECT_THAT(Manager().SelectedLetters, IsEmpty());
    for (const auto& tile : Island(0).TilesInIsland) {
        EXPECT_FALSE(tile->IsSet());
        EXPECT_EQ(tile->LetterGO->LocalScale(), Vector3(0));
        // A spent tile keeps its place in the holder, so the holder does not become free for
        // another.
        EXPECT_EQ(tile->ParentHolder->TileInHolder, tile);
    }
    EXPECT_EQ(Manager().CurrentWordDisplayer->Text, "");
}

TEST_F(WordIslands, AWordTooLongForItsIslandGivesWayToAnother) {
    // Seventeen letters do not fit on an island. The level then takes a word from the list, hence
    // three tiles, and the new island still gets the next place: 50 x 7 = 350.
    Level().InitIsland("abcdefghijklmnopq");
    ASSERT_EQ(Count(Level().IslandsInLevel), 8);
    EXPECT_EQ(Island(7).TilesInIsland.size(), 3u);
    EXPECT_EQ(Island(7).Owner().LocalPosition(), kForward * 350.f);
}

TEST_F(WordIslands, AfterTheSeventhTheScoreShowsAndPlayingAgainStartsAfresh) {
    for (int i = 0; i < 7; ++i) {
        Spell(Island(i));
        // The camera needs to arrive before the word is sent, and the word to be consumed before
        // the next island is spelled; the two waits keep these steps apart.
        Play(1.2f);
        Press("validate");
        Play(1.5f);
    }
    EXPECT_EQ(Level().currentIsland, 7);
    // Each three-letter word brings 21, and 7 x 21 = 147.
    EXPECT_THAT(VisibleTexts(), Contains("SCORE 147"));
    const Vector3 camera = CameraPosition();
    // Asking for one more island past the end has to leave the camera exactly where it is.
    Level().NextIsland();
    Play(1.1f);
    EXPECT_EQ(CameraPosition(), camera) << "there is nothing past the last island";
    Press("retry");
    Play(1);
    EXPECT_THAT(ShownPanels(), Contains("TITLE_SCREEN"));
    // Leaving the scene and building it again must not raise a fault either.
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(WordIslands, HoldersListOnlyTheirFreeNeighbours) {
    WordIsland& island = Island(0);
    for (const auto& holder : island.TileHolders) {
        for (const auto& free : holder->FreeNeighboors()) EXPECT_TRUE(free->Free());
        // The free neighbours are a selection from all neighbours, so they can be as many but not
        // more.
        EXPECT_LE(holder->FreeNeighboors().size(), holder->Neighboors.size());
    }
    // A second holder added by hand has not been joined to any neighbours, and asking it has to
    // give an empty list.
    Fornu_TileHolder& alone = island.TileHolders.front()->Owner().Add<Fornu_TileHolder>();
    EXPECT_THAT(alone.FreeNeighboors(), IsEmpty());
}

// The widest letters with the only two-digit value keep their points in the tile's corner, clear of the letter, as
// the camera sees the first island.
TEST_F(WordIslands, APointsCountStaysClearOfItsLetter) {
    const Viewpoint view = Camera::Main()->View();
    // Counts the comparisons, so that an island without tiles cannot pass by checking nothing.
    int looked = 0;
    for (const auto& tile : Island(0).TilesInIsland) {
        for (const char* letter : {"Q", "W", "M"}) {
            tile->LetterDisplayer->Text = letter;
            tile->ValueDisplayer->Text = "10";
            const Rect letterBox = tile->LetterDisplayer->ScreenBox(view),
                       points = tile->ValueDisplayer->ScreenBox(view);
            // The overlap runs from the larger of the two minimums to the smaller of the two
            // maximums. Boxes from 0 to 4 and from 5 to 6 give 5 to 4, a width of -1, so they are
            // apart; a zero width means they only touch, which is allowed too.
            const Rect common{glm::max(letterBox.Min, points.Min), glm::min(letterBox.Max, points.Max)};
            EXPECT_TRUE(common.Width() <= 0 || common.Height() <= 0)
                << letter << ": " << testing::PrintToString(letterBox.Max) << " " << testing::PrintToString(points.Min);
            ++looked;
        }
    }
    EXPECT_GT(looked, 0);
}

}
}
