/*
 * Checks the cut-and-dunk game at two depths. A bare scene of empty level templates shows which
 * level the manager picks and which wall colour it gives, while the CutAndDunk tests launch the
 * whole game, call its manager or press its buttons, and read back what was stored, shown and
 * reported. The level stored under LM_CurrentLevel ties them together: it is written before a
 * launch, and a win moves it on.
 */
#include "engine/storage/prefs.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/util/extensions.h"
#include "games/basketball/cut_and_dunk/dunk_pieces.h"
#include "games/basketball/cut_and_dunk/lemra_manager.h"
#include "games/basketball/cut_and_dunk/screens.h"
#include "kit/widgets/interface.h"
#include "tests/support/play_test.h"

namespace recess::basketball {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// Three first levels and ten others, each an empty template named for its place, and no title.
class LevelChoice : public PlayTest {
protected:
    void LaunchAt(int level) {
        Store("LM_CurrentLevel", level);
        Launch([] {
            kit::Interface();
            NewObject("GameManager").Add<GameManager>();
            NewObject("Levels").Add<LevelManager>();
            auto& manager = NewObject("LemraManager").Add<LemraManager>();
            // Level 1 is expected to play F1 and level 2 F2, so this list is indexed by the level
            // number itself, and no case here expects F0.
            for (int i = 0; i < 3; ++i)
                manager.FirstLevels.emplace_back(NewTemplate(fmt::format("F{}", i)).Add<LemraLevel>());
            for (int i = 0; i < 10; ++i) {
                manager.AvailableLevels.emplace_back(NewTemplate(fmt::format("A{}", i)).Add<LemraLevel>());
            }
        });
    }

    static std::string Played() { return LemraManager::Instance->CurrentLevel()->Name(); }

    /// The order that the shuffle gives with that seed.
    static std::vector<std::string> Order(std::uint64_t seed) {
        std::vector<std::string> names;
        for (int i = 0; i < 10; ++i) names.push_back(fmt::format("A{}", i));
        // The shared generator is swapped for a seeded one and put back afterwards. A test
        // compares its state right after asking for this order, so without the restore that check
        // would fail whatever the manager did.
        const Generator saved = Random();
        Random() = Generator(seed);
        IListExtensions::Shuffle(names);
        Random() = saved;
        return names;
    }

    static void SetLevel(int level) { LevelManager::Instance->CurrentLevelIndex = level; }
};

TEST_F(LevelChoice, PlaysTheFirstLevelsByNumberThenTheOthersShuffledOncePerScene) {
    LaunchAt(1);
    EXPECT_EQ(Played(), "F1");
    SetLevel(2);
    EXPECT_EQ(Played(), "F2");
    const Generator before = Random();
    SetLevel(3);
    // From level 3 on, the level less 3 picks a place in the shuffled ten and wraps round: 3 gives
    // 0, 4 gives 1, and 13 gives 10 % 10 = 0 again.
    EXPECT_EQ(Played(), Order(117)[0]);
    EXPECT_EQ(Random().State(), before.State()) << "the shuffle leaves the shared generator as it was";
    SetLevel(13);
    EXPECT_EQ(Played(), Order(117)[0]) << "one shuffle for the scene's life";
    SetLevel(4);
    EXPECT_EQ(Played(), Order(117)[1]);

    LaunchAt(13);
    EXPECT_EQ(Played(), Order(291)[0]);
}

TEST_F(LevelChoice, AStoredLevelBelowTheFirstPlaysTheFirst) {
    // The smallest int is included because a subtraction made before the lower bound is checked
    // would overflow.
    for (const int level : {0, -7, std::numeric_limits<int>::min()}) {
        LaunchAt(level);
        EXPECT_EQ(Played(), "F1") << "level " << level;
    }
    LaunchAt(std::numeric_limits<int>::max());
    EXPECT_THAT(Played(), HasSubstr("A"));
}

TEST_F(LevelChoice, TheWallColourDependsOnlyOnTheLevel) {
    LaunchAt(4);
    LemraManager& manager = *LemraManager::Instance;
    manager.BackgroundColorGradient = Gradient(kBlack, kWhite);
    const Color fourth = manager.CurrentBackgroundColor();
    // A draw from the shared generator between the two reads shows that the colour takes nothing
    // from it.
    Random().Int(0, 100);
    EXPECT_EQ(manager.CurrentBackgroundColor(), fourth);
    SetLevel(5);
    EXPECT_NE(manager.CurrentBackgroundColor(), fourth);
}

/// The game itself, past its intro.
class CutAndDunk : public PlayTest {
protected:
    void Begin(int level = 1) {
        Store("LM_CurrentLevel", level);
        Launch("cut-and-dunk");
        MorviTitleScreen::Instance->HideIntroLevel();
        Play(1.2f);
    }

    static LemraManager& Manager() { return *LemraManager::Instance; }
    static int StoredLevel() { return Prefs::GetInt("LM_CurrentLevel"); }
    static int LevelsInScene() { return Count(FindAllInScene<LemraLevel>()); }
};

// A star belongs to its attempt: the first is lost with the failure, so the win that follows
// leaves 0 stored; the second is collected and won in one attempt and stores 1, which the counter
// then shows as 001.
TEST_F(CutAndDunk, AStarCountsOnlyWhenItsLevelIsWon) {
    Begin();
    Manager().CollectedStar();
    Manager().LevelFailed();
    Play(0.5f);
    Manager().LevelSuccess(false);
    EXPECT_EQ(Prefs::GetInt("Pashu_StarCount"), 0);

    Press("next");
    Play(1.2f);
    Manager().CollectedStar();
    Manager().LevelSuccess(false);
    EXPECT_EQ(Prefs::GetInt("Pashu_StarCount"), 1);
    Press("next");
    Play(1.5f);
    EXPECT_THAT(VisibleTexts(), Contains("001"));
}

TEST_F(CutAndDunk, ReportsFailuresAndTheNextLevelOnSuccess) {
    for (const auto& [level, fails] : {std::pair{4, 2}, {5, 3}}) {
        Begin(level);
        Manager().LevelFailed();
        EXPECT_THAT(EventNames("analytics", "fail"), SizeIs(fails)) << "level " << level;
    }
    Begin(4);
    Manager().LevelSuccess(false);
    EXPECT_EQ(StoredLevel(), 5);
    // The completion is reported under the new level number: winning level 4 stores 5 and reports
    // Level_5.
    EXPECT_THAT(EventNames("analytics", "complete"), Contains("World_01:Level_5:Level_Progress"));
    EXPECT_THAT(EventNames("attribution"), Contains("af_Progress_LevelStart"));
}

TEST_F(CutAndDunk, AFailureStartsTheLevelAgainAtOnceAndTheSecondOffersASkip) {
    Begin();
    const Ref<LemraLevel> first = Manager().CurrentLevelInstance();
    Manager().LevelFailed();
    Frames();
    // The Ref turns false once its level is destroyed, so the failed copy must be gone and not
    // merely hidden.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Manager().CurrentLevelInstance());
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"GAMEPLAY"});
    Play(0.5f);
    EXPECT_FALSE(FindButton("skip"));

    Manager().LevelFailed();
    Play(0.5f);
    ASSERT_TRUE(FindButton("skip"));
    Press("skip");
    Play(5);
    EXPECT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS"));
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_THAT(EventNames("analytics", "undefined"), Contains("SkippedLevelName:Two Ropes"));

    // The skipped level's ball may still drop in, or out: neither counts.
    Manager().LevelSuccess(false);
    Manager().LevelFailed();
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(Manager().CurrentTries(), 0);
}

TEST_F(CutAndDunk, KeepsAtMostTwoLevelsEvenWhenOneFailsDuringTheSlide) {
    Begin();
    Manager().LevelSuccess(false);
    Play(0.3f);
    Press("next");
    Play(0.2f);
    // The outgoing and the incoming level both exist during the slide. The failure strikes in that
    // overlap, and afterwards just one may remain, or copies would pile up.
    EXPECT_EQ(LevelsInScene(), 2);
    Manager().LevelFailed();
    Play(2);
    EXPECT_EQ(LevelsInScene(), 1);
}

TEST_F(CutAndDunk, TheHintWaitsTwoSecondsAndACutBeforeThenKeepsItAway) {
    const auto hintShown = [] { return MorviTitleScreen::Instance->TutorialGO->LocalScale().x > 0.5f; };
    Launch("cut-and-dunk");
    Play(2.5f);
    EXPECT_TRUE(hintShown());
    Launch("cut-and-dunk");
    Play(1);
    // The cut comes at about 1 s, before the hint is due. The check follows at about 3.1 s, well
    // past the two seconds, so the hint must be cancelled and not just late.
    Drag({200, 1127}, {880, 1127}, 0.1f);
    Play(2);
    EXPECT_FALSE(hintShown());
}

TEST_F(CutAndDunk, ASecondBallThroughTheIntroHoopStartsPlayOnce) {
    Launch("cut-and-dunk");
    MorviTitleScreen::Instance->StartGame();
    MorviTitleScreen::Instance->StartGame();
    Play(1);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
    EXPECT_THAT(EventNames("analytics", "start"), Contains("World_01:Level_1:Level_Progress"));
    EXPECT_THAT(EventNames("analytics", "start"), SizeIs(3));
}

TEST_F(CutAndDunk, TheStarCounterShowsThreeDigitsAtLeast) {
    Begin();
    for (const auto& [count, text] : {std::pair{7, "007"}, {1234, "1234"}}) {
        Manager().OnStarValidated.Raise(count);
        Play(1);
        EXPECT_THAT(VisibleTexts(), Contains(text));
    }
}

TEST(SharePhrase, HasTwoWholeDigitsAtLeastAndOneDecimal) {
    // 3 becomes 03.0: the padding counts the decimal part too, four characters in all, and longer
    // numbers are left whole.
    for (const auto& [share, text] : {std::pair{87.5f, "87.5"}, {3.f, "03.0"}, {100.f, "100.0"}}) {
        EXPECT_EQ(SharePhrase(share), std::string(text) + "% of players\ncompleted this level");
    }
}

TEST_F(CutAndDunk, TheAutomaticPlayerWinsEveryLevelMirroredToo) {
    constexpr int kLevels = 14;
    // Levels 1 to 28 run the fourteen twice, the second time for the mirrored layouts. EXPECT lets
    // the loop go on, so one run names each level that is not won.
    for (int level = 1; level <= 2 * kLevels; ++level) {
        Store("LM_CurrentLevel", level);
        Launch("cut-and-dunk");
        EXPECT_EQ(Autoplay(Goal::Win, 60), Outcome::Won) << "level " << level;
    }
}

}
}
