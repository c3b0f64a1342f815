/*
 * Plays rounds of the rope game in its scenes and checks its rules: jump goals, scores, timing,
 * revives, themes and stored progress. A test stores what the scene should start from, launches
 * it, then hands the finger to Autoplay or moves it itself with Tap, Hold and Play. What happened
 * is read back from the manager, the rope, the player, the shown texts and the prefs. Stored
 * values go in before the launch, so a test that jumps between levels launches anew for each.
 */
#include <climits>

#include "engine/physics/physics.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "games/rope/game_manager.h"
#include "games/rope/opponent.h"
#include "games/rope/player.h"
#include "games/rope/rewards/daily_reward.h"
#include "games/rope/rope.h"
#include "games/rope/themes.h"
#include "games/rope/tutorial.h"
#include "tests/support/play_test.h"

namespace recess::rope {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class RopePlay : public PlayTest {
protected:
    // These look the objects up on each call, so after a launch or a revive they give the ones
    // then in play. A reference kept from before may point at the old ones.
    static GameManager_Rinza& Manager() { return *GameManager_Rinza::Instance; }
    static Player_Rinza& Player() { return *Manager().Player(); }
    static PivotRotator& Rope() { return *Manager()._pivotRotator; }

    /// Opens a scene at a stored level and leaves its title screen.
    void StartAt(std::string_view scene, int level) {
        Store(GameManager_Rinza::kLevelKey, level);
        // Today's gift would stand before the play button.
        Store(Vaski_DailyRewardManager::LAST_TIME_REWARD_WAS_GIVEN, ToText(Calendar::Now()));
        Launch(scene);
        // Scenes that begin by themselves show no play button, so a missing one is passed over
        // instead of failing.
        if (FindButton("play")) Press("play");
    }
    void PlayUntilTheClockPasses(float seconds) {
        // The limit of 20 keeps a stopped clock from hanging the test. A failed assertion here
        // leaves only this helper; the calling test runs on.
        ASSERT_TRUE(PlayUntil([&] { return Manager().CurrentTime() > seconds; }, 20)) << "at " << seconds << " s";
    }
    /// The button that takes a won level to the next, once the diamonds that it pays have flown.
    void MoveOnFromAWin() {
        // A level-up's popup stands before the diamonds.
        if (FindButton("claim")) {
            Press("claim");
            Play(0.5f);
        }
        // The order matters: collect is tried first, and next is pressed only where collect is
        // missing. The success panel must be gone before the helper returns, so that a following
        // Autoplay starts in the new round.
        for (const char* name : {"collect", "next"}) {
            if (!FindButton(name)) continue;
            Press(name);
            ASSERT_TRUE(PlayUntil([] { return !IsPanelShown("LEVEL_SUCCESS"); }, 15)) << "the payout reloads";
            return;
        }
        FAIL() << "no way on from the win";
    }
    /// The diamonds that the level-success panel offers, "+N".
    static int ShownDiamonds() {
        const auto& texts = VisibleTexts();
        // Takes the first text made of a plus and digits only: "+12" gives 12, while "+" alone and
        // "+2x" are passed over. Zero can mean either no offer or "+0", so the caller asserts a
        // positive amount before comparing.
        const auto offer = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
            return text.size() > 1 && text[0] == '+' && text.find_first_not_of("0123456789", 1) == std::string::npos;
        });
        return offer == texts.end() ? 0 : std::stoi(offer->substr(1));
    }
    /// Stands still until the rope catches the player, and accepts the revive that the screens would offer.
    void GetCaughtAndRevive() {
        ASSERT_TRUE(PlayUntil([] { return Player().IsDead(); }, 20));
        Play(0.3f);
        // The state is set by hand, so the revive does not depend on the offer's panel or on a
        // video.
        Manager().CurrentGameState = GameState::ASK_REVIVE;
        Manager().Revive();
    }
};

TEST_F(RopePlay, TheAutomaticPlayerWinsTheTutorialAndThirtyLevelsInARowAndLosesStandingStill) {
    Launch("rope");
    // Level 0 is the tutorial, so this takes 31 wins from one launch. The last win stores 31, and
    // that is the level on which the standing player then loses.
    for (int level = 0; level <= 30; ++level) {
        ASSERT_EQ(Autoplay(Goal::Win, 120), Outcome::Won) << "level " << level;
        EXPECT_EQ(Prefs::GetInt(GameManager_Rinza::kLevelKey), level + 1);
        MoveOnFromAWin();
    }
    EXPECT_EQ(Autoplay(Goal::Lose, 60), Outcome::Lost);
    EXPECT_THAT(ShownPanels(), Not(Contains("LEVEL_SUCCESS")));
}

TEST_F(RopePlay, IsFairToAFingerThatIsUpToFiftyMillisecondsLate) {
    int won = 0;
    for (int level = 1; level <= 12; ++level) {
        // The seed follows the level, so each run can be repeated as it was. Two of the twelve may
        // be lost.
        m_Options.Seed = level;
        Store(GameManager_Rinza::kLevelKey, level);
        Launch("rope");
        if (Autoplay(Goal::Win, 120, 0.05f) == Outcome::Won) ++won;
    }
    EXPECT_GE(won, 10);
}

TEST_F(RopePlay, TheLevelsThatStartByThemselvesShowHowToPlayAndGiveTimeBeforeTheRopeComes) {
    // The tutorial, the first plain level and the endless mode, each on a first launch.
    for (const char* scene : {"rope", "rope-levels", "rope-endless"}) {
        SCOPED_TRACE(scene);
        ForgetProgress();
        Launch(scene);
        const float firstPicture = Time::SinceLoad();
        // Times count from the first picture, not from the previous call: with the picture at 0.2
        // s and the clock at 1.2 s, playTo(3) plays 2.0 s more. Loading time thus does not shift
        // the checks.
        const auto playTo = [&](float seconds) { Play(firstPicture + seconds - Time::SinceLoad()); };

        playTo(1);
        EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY")) << "nothing stands over the caption";
        Ref<Label> caption;
        for (const auto& label : FindAllInScene<Label>()) {
            if (label->Owner().IsActive() && label->Text == "TAP TO JUMP") caption = label;
        }
        ASSERT_TRUE(caption);
        const Vector3 shown = caption->Owner().LocalScale();

        playTo(3);
        EXPECT_EQ(caption->Owner().LocalScale(), shown) << "the caption had grown in full";
        EXPECT_FALSE(Player().IsDead()) << "the rope is not at the feet yet";

        // Together with the check at three seconds, this holds the first catch to the 1.4 s
        // between the two.
        playTo(4.4f);
        EXPECT_TRUE(Player().IsDead()) << "the rope has come round, and caught a player who did not jump";
        EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY")) << "but nothing is lost yet";
    }
}

TEST_F(RopePlay, WithoutTheTutorialTheHintToTapStaysUntilTheFirstJump) {
    Launch("rope-endless");
    Play(2);
    EXPECT_THAT(VisibleTexts(), Contains("TAP TO JUMP"));
    Tap();
    ASSERT_TRUE(PlayUntil([] { return Player().IsGrounded(); }, 2));
    EXPECT_THAT(VisibleTexts(), Not(Contains("TAP TO JUMP")));

    StartAt("rope-levels", 3);
    EXPECT_THAT(VisibleTexts(), Not(Contains("TAP TO JUMP"))) << "a later level starts from its play button";
}

TEST_F(RopePlay, TheTutorialIsWonByAFingerATenthOfASecondLate) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        m_Options.Seed = seed;
        // Without this, the level 1 that a won tutorial stores would make the next seed play an
        // arena level.
        ForgetProgress();
        Launch("rope");
        EXPECT_EQ(Autoplay(Goal::Win, 60, 0.1f), Outcome::Won) << "seed " << seed;
    }
}

TEST_F(RopePlay, APlainLevelAsksForTwoMoreJumpsEachLevelUpToALimitAndIsWonThere) {
    Launch("rope-levels");
    EXPECT_EQ(Manager().requiredJumpNumberThisLevel, 6) << "before the first win";
    // The goal is 6 + 2 × level: level 1 asks for 8 and level 14 for 34. Level 15 would give 36
    // and is held at 35. A negative level counts as level 1, and INT_MAX must reach the limit
    // without the doubling overflowing.
    for (auto [level, goal] : {std::pair{-4, 8}, {1, 8}, {14, 34}, {15, 35}, {INT_MAX, 35}}) {
        StartAt("rope-levels", level);
        EXPECT_EQ(Manager().requiredJumpNumberThisLevel, goal) << "level " << level;
    }
    StartAt("rope-levels", 1);
    ASSERT_EQ(Autoplay(Goal::Win), Outcome::Won);
    EXPECT_EQ(Manager().CurrentScore(), 8);
    EXPECT_EQ(Prefs::GetInt(GameManager_Rinza::kLevelKey), 2);
}

TEST_F(RopePlay, NoPassCountsAfterAWinSoThePanelShowsWhatIsPaid) {
    for (auto [scene, level] : {std::pair{"rope", 1}, {"rope", 2}, {"rope", 3}, {"rope-levels", 2}}) {
        StartAt(scene, level);
        ASSERT_EQ(Autoplay(Goal::Win), Outcome::Won) << scene << " " << level;
        const int score = Manager().CurrentScore(), shown = ShownDiamonds();
        // ShownDiamonds gives 0 where there is no offer, so this also proves that the panel shows
        // one.
        ASSERT_GT(shown, 0) << scene << " " << level;
        // The winner may still be in the air as the rope swings down to rest; the payout pays the score.
        Play(2.5f);
        EXPECT_EQ(Manager().CurrentScore(), score) << scene << " " << level;
        EXPECT_EQ(ShownDiamonds(), shown) << scene << " " << level;
    }
}

TEST_F(RopePlay, TheRulesOpenOneByOneOnTheLevelClock) {
    StartAt("rope", 3);
    const Quaternion still = Rope().Owner().Rotation();
    Tap();
    EXPECT_TRUE(Player().IsGrounded()) << "no jump during the entrance";

    // The two waits close in on the start of the turn, which has to fall between about 1.4 and 1.6
    // s on the level clock.
    PlayUntilTheClockPasses(1.4f);
    EXPECT_EQ(Rope().Owner().Rotation(), still) << "the rope waits for the count";
    PlayUntilTheClockPasses(1.6f);
    EXPECT_NE(Rope().Owner().Rotation(), still);

    // The rope's first pass comes after the kill gate, but before passes count.
    ASSERT_TRUE(PlayUntil([] { return Player().IsDead(); }, 5));
    EXPECT_GT(Manager().CurrentTime(), Gate::kRopeHits);
    EXPECT_EQ(Manager().CurrentScore(), 0);
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -30, 0));
}

TEST_F(RopePlay, APlayerHighEnoughAboveTheGroundIsNotCaught) {
    StartAt("rope", 3);
    // With the limit at -1, even feet on the ground are too high for the rope, so the player never
    // has to jump.
    Player()._maxDistFromGroundToDie = -1;
    Play(8);
    EXPECT_FALSE(Player().IsDead()) << "a player that the rope cannot catch stands through every pass";
}

TEST_F(RopePlay, OnlyAnArenaFromTheSecondLevelHasEventsAndTheFirstLapNeverInverts) {
    StartAt("rope", 1);
    Frames();
    EXPECT_FALSE(Rope()._hasEvent);
    // Called directly, the triggers must still do nothing in an arena without events.
    Rope().TriggerInvert();
    Rope().TriggerSpeedChange();
    Play(1);
    EXPECT_FALSE(Rope().eventHappened);

    StartAt("rope", 2);
    Player()._maxDistFromGroundToDie = -1;
    auto& lap = *Rope().Owner().FindInChildren<KillCollider>();
    // A chance of 1 takes luck out: the first lap that may invert does so.
    lap.chancesToTriggerRopeEvent = 1;
    const Ref<Core> core = ThemeManager_Rinza::Instance->CurrentCore();
    ASSERT_TRUE(PlayUntil([&] { return lap.Laps() == 1; }, 20));
    EXPECT_FALSE(Rope()._invert);
    ASSERT_TRUE(PlayUntil([&] { return Rope()._invert; }, 20)) << "the second lap inverts";
    EXPECT_EQ(lap.Laps(), 0);
    // The arena's score zones trade places when the rope turns the other way: the native one goes
    // off and the inverted one comes on.
    EXPECT_FALSE(core->nativeScoreZone->IsActiveSelf());
    EXPECT_TRUE(core->invertScoreZone->IsActiveSelf());
    EXPECT_LE(Rope().RotationSpeed(), Rope()._maxSpeed);
}

TEST_F(RopePlay, ARevivedPlayerDropsBackInWearingItsHatWhileTheRopeStartsAgainAndASecondFallEndsTheLevel) {
    StartAt("rope", 3);
    Object& crown = *Player().Head()->FindChild("Crown");
    crown.SetActive(true);
    Player().CurrentEnabledHat = crown;
    GetCaughtAndRevive();
    const Ref<Player_Rinza> revived = Manager().Player();
    EXPECT_EQ(Manager().CurrentTime(), 0);
    EXPECT_EQ(Rope().RotationSpeed(), PivotRotator::kReviveSpeed);
    const Quaternion start = Rope().Owner().Rotation();
    const Vector3 place = ThemeManager_Rinza::Instance->CurrentCore()->PlayerPlaceCore->Position();
    EXPECT_NEAR(revived->Owner().Position().y, place.y + 5, 0.1f);

    // Well within the two seconds of the stop's swing: a revive cancels it.
    Play(1.2f);
    // The level clock began again at 0. After 1.2 s it is still below the 1.4 s at which a fresh
    // level finds the rope waiting, so the rope has not left its start.
    EXPECT_EQ(Rope().Owner().Rotation(), start);
    EXPECT_FALSE(Rope().hasStoped);
    EXPECT_TRUE(revived->IsGrounded());
    ASSERT_TRUE(revived->CurrentHat());
    EXPECT_TRUE(revived->CurrentHat()->IsActive());
    EXPECT_TRUE(revived->CurrentHat()->IsWithin(revived->Owner()));

    ASSERT_TRUE(PlayUntil([&] { return revived->IsDead(); }, 10));
    Play(2);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER"));
}

TEST_F(RopePlay, NothingCatchesThePlayerOnceALevelIsWon) {
    for (const int level : {0, 5}) {
        ForgetProgress();
        // Zero is not stored: an absent level is what starts the tutorial.
        if (level > 0) Store(GameManager_Rinza::kLevelKey, level);
        Launch("rope");
        ASSERT_EQ(Autoplay(Goal::Win), Outcome::Won) << "level " << level;
        Play(6);
        EXPECT_FALSE(Player().IsDead()) << "level " << level;
        EXPECT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS")) << "level " << level;
    }
}

TEST_F(RopePlay, TheWeakestOpponentFallsFirstAndTheRestPlanFromTheRemoteMaximum) {
    // Each case gives the remote maximum and the range allowed for the planned jumps: unset 5 to
    // 9, 30 up to 15, and 3 leaves only 5. The unset case comes first, before any Configure call
    // has put a value in.
    for (auto [remote, least, most] : {std::tuple{0, 5, 9}, {30, 5, 15}, {3, 5, 5}}) {
        SCOPED_TRACE(remote);
        if (remote) Configure(fmt::format(R"({{"remote": {{"opponents_max_jump": {}}}}})", remote));
        StartAt("rope", 11);
        PlayUntilTheClockPasses(0.1f);
        int fallingFirst = 0;
        for (const auto& opponent : Manager().Opponents()) {
            // Zero marks the opponent picked to fall first; it lies outside the planned range and
            // is counted on its own.
            if (opponent->JumpBeforeDie() == 0) {
                ++fallingFirst;
            } else {
                EXPECT_GE(opponent->JumpBeforeDie(), least);
                EXPECT_LE(opponent->JumpBeforeDie(), most);
            }
        }
        EXPECT_EQ(fallingFirst, 1);
        if (remote) {
            EXPECT_THAT(EventNames("attribution"), Contains(fmt::format("af_AB_maxJumpCount_{}", remote)));
        }
    }
}

TEST_F(RopePlay, TheTutorialWaitsForAJumpThenAFlipAndStoresTheFirstLevel) {
    Launch("rope");
    auto& tutorial = *TutorialLevel_Rinza::Instance;
    PlayUntilTheClockPasses(Gate::kJump);
    // Holding for 0.4 s makes a backflip, a short tap a simple jump. This flip comes too early:
    // the tutorial moves on only when the action done is the one it asks for.
    Hold(Hand::ScreenCentre(), 0.4f);
    ASSERT_TRUE(PlayUntil([] { return Player().IsGrounded(); }, 2));
    EXPECT_EQ(Player().LastPlayerAction, PlayerAction::Backflip);
    EXPECT_EQ(tutorial.ActionToPerform(), PlayerAction::SimpleJump) << "a flip before the jump does not count";

    Tap();
    ASSERT_TRUE(PlayUntil([] { return Player().IsGrounded(); }, 2));
    EXPECT_EQ(tutorial.ActionToPerform(), PlayerAction::Backflip);
    EXPECT_FALSE(Prefs::Has(GameManager_Rinza::kLevelKey));
    Hold(Hand::ScreenCentre(), 0.4f);
    ASSERT_TRUE(PlayUntil([] { return Player().IsGrounded(); }, 2));
    EXPECT_EQ(tutorial.ActionToPerform(), PlayerAction::None);
    // The level is stored by the time the flip lands, without waiting for a button on the success
    // panel.
    EXPECT_EQ(Prefs::GetInt(GameManager_Rinza::kLevelKey), 1);
    Play(1);
    EXPECT_THAT(ShownPanels(), Contains("LEVEL_SUCCESS"));
}

TEST_F(RopePlay, EachLevelPicksItsThemeAndPlaceAndOnlyThatPlacesOpponentsComeIn) {
    const auto shown = [] {
        const ThemeIO& theme = *ThemeManager_Rinza::Instance->currentThemeIO;
        return theme.Background->Name() + "/" + theme.CurrentCore->Name();
    };
    Launch("rope");
    EXPECT_EQ(shown(), "Schoolyard/Playground");
    EXPECT_TRUE(Manager().Opponents().empty());
    for (auto [level, place, opponents] : {std::tuple{1, "Meadow/Orchard", 5},
                                           {2, "Snow/Peak", 8},
                                           {3, "Candy/Fudge", 4},
                                           {4, "Meadow/Orchard", 5},
                                           {5, "Dunes/Dune", 8},
                                           {12, "Meadow/Park", 3}}) {
        StartAt("rope", level);
        EXPECT_EQ(shown(), place) << "level " << level;
        // The count includes the player, so 5 opponents make 6 characters.
        EXPECT_EQ(Manager().CharacterCountAtStart(), opponents + 1) << "level " << level;
    }
}

TEST_F(RopePlay, FloatingCaptionsPopUpAndVanish) {
    StartAt("rope", 3);
    Manager().ShowScoreFeedback(true);
    Manager().ShowPerfectFeedback();
    Play(0.3f);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"+2", "PERFECT !"}));
    Play(1);
    EXPECT_THAT(VisibleTexts(), Not(Contains("+2")));
}

TEST_F(RopePlay, AnEndlessRunKeepsOnlyTheBestScore) {
    Store(GameManager_Rinza::kBestScoreKey, 3);
    Launch("rope-endless");
    // Scoring first lifts the run above the stored 3, and the check below makes sure of it;
    // otherwise no new best would be tested.
    Autoplay(Goal::Play, 12);
    EXPECT_EQ(Autoplay(Goal::Lose, 30), Outcome::Lost);
    ASSERT_GT(Manager().CurrentScore(), 3);
    EXPECT_EQ(Prefs::GetInt(GameManager_Rinza::kBestScoreKey), Manager().CurrentScore());

    Store(GameManager_Rinza::kBestScoreKey, 1000);
    Launch("rope-endless");
    EXPECT_EQ(Autoplay(Goal::Lose, 30), Outcome::Lost);
    EXPECT_EQ(Prefs::GetInt(GameManager_Rinza::kBestScoreKey), 1000);
}

}
}
