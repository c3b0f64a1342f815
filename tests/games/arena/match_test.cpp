/*
 * Checks a timed match from the title screen to the results: clock, banners, scores, ranks, deaths
 * and the ways a match can end. Open builds the scene, Start presses play and notes the time, and
 * the tests then let seconds pass or make players score and die. The session can end because its
 * time is up, because the human died or because the human is the last one left, and each ending is
 * judged by the game state and the panel shown. A separate test counts invented player names
 * against their expected shares.
 */
#include "engine/ui/label.h"
#include "games/arena/tanks/tank_match.h"
#include "games/shared/match/fake_name_generator.h"
#include "games/shared/match/match_screens.h"
#include "tests/support/play_test.h"

namespace recess::tanks {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A match of four players without tanks, the human first, with its timer, rows, end panels and banner.
class Match : public PlayTest {
protected:
    void Open(float sessionTime = 60) {
        Launch([sessionTime] {
            auto& match = NewObject("GameManager").Add<IOGameManager>();
            match.SessionTime = sessionTime;
            auto& board = match.Owner().Add<Leaderboard>();
            board.Match = match;
            for (int i = 0; i < 4; ++i) {
                auto& player = NewObject("Player").Add<IOPlayer>();
                player.HumanPlayer = i == 0;
                player.PlayerName = i == 0 ? "YOU" : "";
                // A player is enlisted only after the human flag and name are set, so the board
                // never sees a half-prepared entry. The computer players have an empty name at
                // this point.
                board.Enlist(player);
            }
            auto& ui = kit::Interface();
            AddMatchTimer(ui, match);
            kit::TitleScreen(kit::Panel(ui, UIPanelName::TITLE_SCREEN), "MATCH", "Play it.")
                .Play.OnClick(match, &TimedMatch::StartSession);
            AddLiveRows(kit::Panel(ui, UIPanelName::GAMEPLAY), board);
            ResultsScreen(kit::Panel(ui, UIPanelName::IO_SESSION_END), board);
            DeathScreen(kit::Panel(ui, UIPanelName::IO_DEAD), match, "Out!");
            AddAnnouncements(ui);
        });
    }

    // Half a second of play has already passed when this returns, so it must be added to every
    // wait in the tests: Start followed by 2.5 s stands at 3 s.
    void Start() {
        Press("play");
        m_Start = Time::Now();
        Play(0.5f);
    }

    static IOGameManager& Manager() { return *IOGameManager::Instance; }
    static Leaderboard& Board() { return *FindInScene<Leaderboard>(); }
    /// In the order in which they were listed.
    static std::vector<Ref<IOPlayer>> Players() { return FindAllInScene<IOPlayer>(); }
    static IOPlayer& Human() { return *Players().front(); }

    /// The times of play at which each banner first shows.
    std::vector<std::pair<std::string, int>> BannersUntil(float seconds) {
        std::vector<std::pair<std::string, int>> seen;
        std::string last;
        // Stepping one frame at a time at 60 a second catches a banner in the frame it appears, so
        // rounding its time to a whole second is reliable.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            Frames(1);
            const auto banner = FindByName("Banner");
            const std::string text = banner && banner->IsActive() ? banner->FindInChildren<Label>()->Text : "";
            if (!text.empty() && text != last) seen.emplace_back(text, RoundToInt(Time::Now() - m_Start));
            // Remembering the empty text as well means that a banner which hides and returns with
            // the same words is counted again.
            last = text;
        }
        return seen;
    }

    float m_Start = 0;
};

TEST_F(Match, TheTimeBannersComeThirtyAndTenSecondsBeforeTheEndWhenThereIsTimeForThem) {
    using Banners = std::vector<std::pair<std::string, int>>;
    // A banner needs a match longer than its own notice. With 25 s there is no room for the 30
    // second one and the other comes at 25 - 10 = 15; with exactly 10 s there is none.
    const std::vector<std::pair<float, Banners>> cases{
        {60, {{"30 Seconds Left!", 30}, {"10 Seconds Left!", 50}}},
        {25, {{"10 Seconds Left!", 15}}},
        {10, {}},
    };
    for (const auto& [sessionTime, banners] : cases) {
        Open(sessionTime);
        Start();
        // Together with the half second spent in Start this reaches the very end of the session,
        // and the extra second of play afterwards carries it safely past.
        EXPECT_EQ(BannersUntil(sessionTime - 0.5f), banners) << "a match of " << sessionTime << " s";
        Play(1);
        EXPECT_EQ(Manager().CurrentGameState, IOGameState::TIME_UP);
        EXPECT_THAT(ShownPanels(), ElementsAre("IO_SESSION_END"));
    }
}

TEST_F(Match, TheClockReadsTheFullLengthOutsideTheMatchAndTurnsRedForTheLastTenSeconds) {
    Open();
    Play(2);
    EXPECT_THAT(VisibleTexts(), Contains("60.0s"));
    Start();
    Play(49.7f);
    // 0.5 + 49.7 s have passed, leaving 9.8 of 60, which is written with two digits before the
    // point.
    EXPECT_THAT(VisibleTexts(), Contains("09.8s"));
    EXPECT_EQ(FindByName("Timer")->Get<Label>().Tint, Color(1, 0, 0, 1));
    Play(10);
    // Once the match is over the manager reports the full length and no elapsed time again, as it
    // did before the start.
    EXPECT_EQ(Manager().RemainingSessionTime(), 60);
    EXPECT_EQ(Manager().ElapsedSessionTime(), 0);
}

TEST_F(Match, ASecondStartChangesNothingAndAStopAfterTheTimeIsUpNeither) {
    Open(20);
    Start();
    Play(2.5f);
    Manager().StartSession();
    // Had the second start been obeyed, the clock would have restarted and would read about 0 here
    // instead of 3.
    EXPECT_NEAR(Manager().ElapsedSessionTime(), 3, 0.05f);

    int ends = 0;
    IOGameManager::OnGameEnded.Add(&Manager(), [&ends] { ++ends; });
    Play(18);
    ASSERT_EQ(Manager().CurrentGameState, IOGameState::TIME_UP);
    Manager().StopSession(true);
    // Three seconds is longer than the two second delay before the panel for a dead human, so a
    // stop that was wrongly accepted would have shown by now.
    Play(3);
    EXPECT_EQ(Manager().CurrentGameState, IOGameState::TIME_UP);
    EXPECT_THAT(ShownPanels(), ElementsAre("IO_SESSION_END"));
    EXPECT_EQ(ends, 1);
}

TEST_F(Match, TheHumansDeathEndsTheMatchAtOnceButShowsItsPanelTwoSecondsLater) {
    Open();
    Start();
    Play(19.5f);
    int ends = 0;
    IOGameManager::OnGameEnded.Add(&Manager(), [&ends] { ++ends; });
    Human().Die();
    // Listeners are told in the same call as the death, while the state stays IN_GAME until the
    // panel appears two seconds later.
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(Logged(LogLevel::Error), Contains("StopSession : True"));
    Play(1.9f);
    EXPECT_EQ(Manager().CurrentGameState, IOGameState::IN_GAME);
    Human().AddScore(4);
    EXPECT_EQ(Human().CurrentScore(), 4) << "points count until the panel shows";
    Play(0.2f);
    EXPECT_EQ(Manager().CurrentGameState, IOGameState::HUMAN_DEAD);
    EXPECT_THAT(ShownPanels(), ElementsAre("IO_DEAD"));
    // Only the end was cancelled.
    EXPECT_THAT(BannersUntil(31), ElementsAre(std::pair{std::string("30 Seconds Left!"), 30},
                                              std::pair{std::string("10 Seconds Left!"), 50}));
}

TEST_F(Match, ADeathTellsHowManyRemainAndTheLastOneStandingEndsTheMatch) {
    Open();
    Start();
    // The list is taken once, before anyone dies, so the indices keep pointing at the same
    // players, with the human at 0.
    const auto players = Players();
    players[3]->Die();
    Play(0.5f);
    EXPECT_THAT(VisibleTexts(), Contains("3 players remaining!"));
    players[2]->Die();
    players[1]->Die();
    // No time passes between the last death and this check: the match ends inside the call to Die.
    EXPECT_EQ(Manager().CurrentGameState, IOGameState::TIME_UP) << "the human survived";
    EXPECT_THAT(Logged(LogLevel::Error), Contains("StopSession : False"));
}

TEST_F(Match, PointsCountOnlyDuringTheMatchAndTheBestScoreRanksFirst) {
    Open();
    const auto players = Players();
    players[1]->AddScore(10);
    // The match has not started, so the ten points are dropped and not saved up for later.
    EXPECT_EQ(players[1]->CurrentScore(), 0);

    Start();
    for (const auto& [player, points] : {std::pair{0, 5}, {1, 20}, {2, 20}, {3, 1}}) players[player]->AddScore(points);
    EXPECT_EQ(players[0]->CurrentRank(), 3);
    EXPECT_EQ(players[3]->CurrentRank(), 4);
    // Two players have 20 points and share ranks 1 and 2 in either order, so only the sum of 3 can
    // be relied on.
    EXPECT_EQ(players[1]->CurrentRank() + players[2]->CurrentRank(), 3);
    // The board keeps its list from worst to best, so the leader is at the back.
    EXPECT_EQ(Board().InGamePlayers.back()->CurrentScore(), 20);

    Play(61);
    players[0]->AddScore(100);
    EXPECT_EQ(players[0]->CurrentScore(), 5);
}

TEST_F(Match, TheResultsListEveryPlayerBestFirstAndCheerOnlyAWinningHuman) {
    Open(6);
    Start();
    const auto players = Players();
    players[2]->AddScore(9);
    players[0]->AddScore(4);
    players[3]->Die();
    Play(6);
    const auto texts = VisibleTexts();
    const auto results = std::ranges::find(texts, "RESULTS");
    // The iterator must be valid before the texts that follow it are read.
    ASSERT_NE(results, texts.end());
    // After the heading each row adds three texts, the third being the score and the second the
    // name. The best row therefore has its 9 at +3, and the human, second with 4 points, has the
    // name at +5. Being second, the human gets no cheer.
    EXPECT_EQ(*(results + 3), "9");
    EXPECT_EQ(*(results + 5), "YOU");
    EXPECT_THAT(texts, Not(Contains("YOU WIN!")));
}

TEST(FakeNames, FollowTheirOdds) {
    // A fixed seed makes the counts the same on every run, so the tolerances below cannot fail by
    // chance.
    Random() = Generator(5);
    constexpr int kNames = 4000;
    int anonymous = 0, numbered = 0;
    for (int i = 0; i < kNames; ++i) {
        const std::string name = FakeNameGenerator::GetFakeName();
        // An empty name has no last character, so this has to stop the test before back() is
        // called.
        ASSERT_THAT(name, Not(IsEmpty()));
        if (name == "Anonymous") ++anonymous;
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold.
        if (std::isdigit(static_cast<unsigned char>(name.back()))) ++numbered;
    }
    // One name in five should be anonymous: 800 of 4000, give or take 120.
    EXPECT_NEAR(anonymous, kNames * 0.2, kNames * 0.03);
    // Three in ten of the others end in a number; a few names end in the digit of a part.
    EXPECT_NEAR(numbered, kNames * 0.8 * 0.3, kNames * 0.04);
}

}
}
