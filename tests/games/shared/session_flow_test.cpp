/*
 * Runs a session manager through a scene built in code, with a level manager and the four panels
 * that the session switches between. Buttons call the manager, the manager changes its state, and
 * the tests read back the shown panel and the stored level. The level is kept in Prefs, so it
 * outlasts a reload of the scene, while the manager is built anew each time.
 */
#include "games/shared/session/session_flow.h"

#include "engine/storage/prefs.h"
#include "framework/flow/level_manager.h"
#include "kit/widgets/standard_panels.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::ElementsAre;

/// A session whose title is a label that the won level writes into.
class Session : public SessionManager<Session> {
public:
    Ref<Label> Title;
    int Beginnings = 0;

private:
    void BeginSession() override { ++Beginnings; }
    // Reads the index at the moment of the win, before it is raised, so the title names the level
    // just won.
    void SetFinalLevelComplete() override {
        Title->Text = "LEVEL " + std::to_string(LevelManager::Instance->CurrentLevelIndex) + " COMPLETE";
    }
};

/// A session whose play button does nothing.
class IdleSession : public SessionManager<IdleSession> {
public:
    void InitGame() override {}

private:
    void SetFinalLevelComplete() override {}
};

template <class Manager>
void BuildSession() {
    NewObject("LevelManager").Add<LevelManager>();
    // Created before the panels, because their buttons are bound to it.
    auto& manager = NewObject("GameManager").Add<Manager>();
    auto& ui = kit::Interface();
    kit::TitleScreen(kit::Panel(ui, UIPanelName::TITLE_SCREEN), "SESSION", "Play it.")
        .Play.OnClick(manager, &Manager::InitGame);
    kit::Panel(ui, UIPanelName::GAMEPLAY);
    auto won = kit::SuccessScreen(kit::Panel(ui, UIPanelName::IO_SESSION_END));
    won.Proceed.OnClick(manager, &Manager::Retry);
    // Decided at compile time, since IdleSession has no Title and the assignment would not compile
    // for it.
    if constexpr (std::is_same_v<Manager, Session>) manager.Title = won.Heading;
    kit::GameOverScreen(kit::Panel(ui, UIPanelName::IO_DEAD)).Proceed.OnClick(manager, &Manager::Retry);
}

class SessionFlowTest : public PlayTest {
protected:
    void Open(int level = 1) {
        // Stored before the launch, so that the scene is built with this level.
        Store("LM_CurrentLevel", level);
        Launch(BuildSession<Session>);
        Play(0.5f);
    }

    static Session& Manager() { return *Session::Instance; }
};

TEST_F(SessionFlowTest, PlayStartsTheSessionOnceHoweverOftenItIsPressed) {
    Open();
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    int raised = 0;
    Session::OnGameStarted.Add(&Manager(), [&raised] { ++raised; });
    Press("play");
    Play(0.5f);
    // Both ways of starting are tried again while in game; neither may raise the event or begin
    // the session a second time.
    Manager().InitGame();
    Manager().StartSession();
    Play(0.5f);
    EXPECT_EQ(Manager().CurrentGameState, IOGameState::IN_GAME);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Manager().Beginnings, 1);
}

TEST_F(SessionFlowTest, AWinShowsTheLevelBeforeItIsRaisedAndTheNextLoadBuildsTheRaisedOne) {
    Open(4);
    Press("play");
    Manager().StopSession();
    Play(1);
    EXPECT_EQ(Manager().CurrentGameState, IOGameState::TIME_UP);
    EXPECT_THAT(ShownPanels(), ElementsAre("IO_SESSION_END"));
    EXPECT_EQ(Manager().Title->Text, "LEVEL 4 COMPLETE");
    // The title says 4 while the store says 5, which proves the order: the label is written first,
    // then the level is raised.
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 5);

    Press("next");
    Play(0.5f);
    EXPECT_EQ(LevelManager::Instance->CurrentLevelIndex, 5);
    EXPECT_EQ(Manager().CurrentGameState, IOGameState::INITIAL_STATE);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
}

TEST_F(SessionFlowTest, ALossShowsItsPanelAndKeepsTheLevelAndEveryStopOfAWinRaisesItAgain) {
    Open(3);
    Press("play");
    Manager().StopSession(false);
    Play(1);
    EXPECT_EQ(Manager().CurrentGameState, IOGameState::HUMAN_DEAD);
    EXPECT_THAT(ShownPanels(), ElementsAre("IO_DEAD"));
    // The heading as the screen was built: a loss does not call SetFinalLevelComplete.
    EXPECT_EQ(Manager().Title->Text, "LEVEL COMPLETE");
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 3);

    // A win counts even after the loss, and each call counts: 3 becomes 4, then 5.
    Manager().StopSession();
    Manager().StopSession();
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 5);
}

TEST_F(SessionFlowTest, EscapeReloadsTheSceneInEveryState) {
    for (int state = 0; state < 4; ++state) {
        Open();
        if (state > 0) Press("play");
        // States 0 to 3 are the title, in game, won and lost, so only state 2 passes true.
        if (state > 1) Manager().StopSession(state == 2);
        Play(0.5f);
        const Ref<Session> before = Session::Instance;
        TapKey(Key::Escape);
        Play(0.5f);
        // A reload builds another manager, so the instance must no longer be the one remembered.
        EXPECT_NE(Session::Instance, before) << "state " << state;
        EXPECT_EQ(Manager().CurrentGameState, IOGameState::INITIAL_STATE);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(SessionFlowTest, EachManagerKeepsItsOwnInstanceAndAPlayButtonMayDoNothing) {
    Launch(BuildSession<IdleSession>);
    Press("play");
    Play(0.5f);
    EXPECT_TRUE(IdleSession::Instance);
    EXPECT_EQ(IdleSession::Instance->CurrentGameState, IOGameState::INITIAL_STATE);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    // InitGame is overridden to do nothing, yet StartSession called directly still puts the
    // session in game.
    IdleSession::Instance->StartSession();
    Play(0.5f);
    EXPECT_TRUE(IdleSession::Instance->InGame());
}

}
}
