/*
 * Tests the automatic player on a tiny game of its own, in which holding the screen wins and
 * waiting loses. The scene and its player are registered under the same name, and the tests launch
 * that scene and ask for a win or a loss. Further tests reload the scene in mid-play and break the
 * player on purpose.
 */
#include "playtest/auto_player.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_panel.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using namespace testing;

/// After `play`, holding the screen for a second wins, and three seconds without that lose.
class Statues : public Component {
public:
    Ref<UIPanel> Title, Won, Lost;
    float Elapsed = 0;

private:
    void OnFrame() override {
        // Time counts only while these three panels are hidden. The popup is not among them, so
        // the game would run on beneath it.
        if (Title->IsShown() || Won->IsShown() || Lost->IsShown()) return;
        Elapsed += Time::Delta();
        // Letting go sets the time back to 0, so the hold has to be unbroken.
        m_Held = Input::PointerHeld() ? m_Held + Time::Delta() : 0;
        if (m_Held > 1) Won->ShowInstantly();
        if (Elapsed > 3) Lost->ShowInstantly();
    }

    float m_Held = 0;
};

UIPanel& AddPanel(Canvas& canvas, UIPanelName name) {
    auto& panel = RectOf(AddImage(canvas, ToText(name), {})).Stretch().Owner().Add<UIPanel>();
    panel.PanelName = name;
    return panel;
}

void AddClosingButton(UIPanel& panel, std::string name) {
    AddImage(panel, std::move(name), Vector2(200)).Owner().Add<Button>().OnClick(panel, &UIPanel::HideInstantly);
}

void BuildStatues() {
    Canvas& canvas = NewOverlayCanvas("interface");
    auto& game = canvas.Owner().Add<Statues>();
    game.Title = AddPanel(canvas, UIPanelName::TITLE_SCREEN);
    AddClosingButton(*game.Title, "play");
    AddClosingButton(AddPanel(canvas, UIPanelName::POPUP), "close");
    game.Won = AddPanel(canvas, UIPanelName::LEVEL_SUCCESS);
    game.Lost = AddPanel(canvas, UIPanelName::GAME_OVER);
    // The end panels must be hidden before the first frame, or the game would count as over; the
    // title and the popup stay open.
    game.Won->HideInstantly();
    game.Lost->HideInstantly();
}

class StatuesPlayer : public AutoPlayer {
    Sequence Play() override {
        const Ref<Statues> game = FindInScene<Statues>();
        co_await LeaveTitle();
        // The lambda refers to a local of the coroutine, which stays alive while the coroutine is
        // suspended.
        co_await Until([&] { return game->Elapsed > 0.5f; });
        // The finger goes down at about 0.5 seconds and wins at about 1.5, well before the limit
        // of 3. To lose, the player simply does nothing.
        if (!WantsToLose()) m_Hand.Down();
    }
};

const SceneList kScenes{{"statues", "Hold still.", BuildStatues}};
const PlayerFor<StatuesPlayer> kPlayer{"statues"};

using AutomaticPlay = PlayTest;

TEST_F(AutomaticPlay, GoesFromTheTitleToTheEndPanelAndLetsGo) {
    Launch("statues");
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN", "POPUP"));
    EXPECT_EQ(Autoplay(Goal::Win), Outcome::Won);
    EXPECT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS"));
    // The script never lifts the finger, so the release has to come from the machinery around it.
    EXPECT_FALSE(Input::PointerHeld());

    Relaunch();
    EXPECT_EQ(Autoplay(Goal::Lose), Outcome::Lost);
}

TEST_F(AutomaticPlay, BeginsAgainAfterAReload) {
    Launch("statues");
    // At 0.3 seconds the script is still waiting for 0.5, so the reload takes its game away and it
    // must start over with the new one.
    FindInScene<Statues>()->CallAfter("reload", 0.3f, [] { ReloadScene(); });
    EXPECT_EQ(Autoplay(Goal::Win), Outcome::Won);
}

TEST_F(AutomaticPlay, AFaultInThePlayerIsRecordedAndEndsItsTurn) {
    Launch("statues");
    // Without this component the script finds no game to watch, which provokes the fault.
    DestroyComponent(FindInScene<Statues>());
    Frames();
    EXPECT_EQ(Autoplay(Goal::Win), Outcome::Playing);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("automatic player")));
    // The turn must end at the fault and not wait for a time limit.
    EXPECT_LT(Time::Now(), 1);
}

}
}
