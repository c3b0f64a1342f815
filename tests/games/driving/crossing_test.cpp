#include "games/driving/crossing/crossing.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/play_test.h"

namespace recess::crossing {
namespace {

using testing::Contains;
using testing::ElementsAre;

class RoadCrossing : public PlayTest {
protected:
    static GamePlayManager& Manager() { return *GamePlayManager::Instance; }
    /// Sends the whole crowd across every module with one long hold.
    bool WinWithoutTraffic() {
        Launch("road-crossing");
        Press("play");
        StopTraffic();
        m_Hand.Down(Hand::ScreenCentre());
        const bool won = PlayUntil([] { return Manager().IsOver(); }, 20);
        m_Hand.Up();
        return won;
    }
    /// Where the shown end panel's button is drawn, whether or not it takes taps yet.
    static std::optional<Vector2> Again() {
        for (const auto& button : FindAllInScene<Button>()) {
            if (button->Name() != "retry" || !button->IsLive()) continue;
            const auto corners = RectOf(button->Owner()).WorldCorners();
            return (Vector2(corners[0]) + Vector2(corners[2])) / 2.f;
        }
        return std::nullopt;
    }
    /// Keeps the traffic away, so that only the test knocks walkers down.
    static void StopTraffic() {
        for (const auto& point : FindAllInScene<CarSpawnPoint>()) point->SetEnabled(false);
        for (const auto& car : FindAllInScene<Car>()) DestroyNow(car->Owner());
    }
};

TEST_F(RoadCrossing, SendsNobodyBeforeTheTitleIsLeftNorWithTheTapOnPlay) {
    Launch("road-crossing");
    m_Hand.Down(Hand::ScreenCentre());
    Play(1);
    m_Hand.Up();
    EXPECT_EQ(Manager().CurrentPlayerIndex(), 0) << "held on the title";
    Press("play");
    Play(0.5f);
    EXPECT_EQ(Manager().CurrentPlayerIndex(), 0) << "the tap on PLAY";
    m_Hand.Down(Hand::ScreenCentre());
    Play(0.05f);
    m_Hand.Up();
    EXPECT_EQ(Manager().CurrentPlayerIndex(), 1);
}

TEST_F(RoadCrossing, ALostWalkerTakesItsTargetMovesTheIndexOnlyIfItWasSentAndLowersTheCount) {
    Launch("road-crossing");
    Press("play");
    StopTraffic();
    m_Hand.Down(Hand::ScreenCentre());
    ASSERT_TRUE(PlayUntil([] { return Manager().CurrentPlayerIndex() == 3; }, 1));
    m_Hand.Up();
    const auto targets = Manager().PlayersEndPos();
    const Ref<MovingEntity> waiting = Manager()._players[5];
    const Ref<MovingEntity> sent = Manager()._players[0];

    GamePlayManager::TriggerOnPlayerDestroyedEvent(*waiting);
    EXPECT_EQ(Count(Manager()._players), 11);
    EXPECT_EQ(Manager().CurrentPlayerIndex(), 3) << "nobody is sent twice";
    EXPECT_EQ(Manager().PlayersEndPos()[5], targets[6]) << "the next walker keeps its own target";

    GamePlayManager::TriggerOnPlayerDestroyedEvent(*sent);
    GamePlayManager::TriggerOnPlayerDestroyedEvent(*sent);
    EXPECT_EQ(Count(Manager()._players), 10) << "a walker leaves the crowd once";
    EXPECT_EQ(Manager().CurrentPlayerIndex(), 2);
    EXPECT_EQ(Manager().PlayersEndPos()[2], targets[3]);
    Frames();
    EXPECT_THAT(VisibleTexts(), Contains("10 walkers")) << "the count above the road follows the crowd";
}

TEST_F(RoadCrossing, CrossingTheLastModuleWinsAndLosingEveryWalkerLoses) {
    ASSERT_TRUE(WinWithoutTraffic());
    EXPECT_THAT(ShownPanels(), Contains("LEVEL_SUCCESS"));
    EXPECT_THAT(VisibleTexts(), Contains("12 walkers made it"));
    const float cameraX = Camera::Main()->Owner().Position().x;
    Play(5);
    EXPECT_EQ(Camera::Main()->Owner().Position().x, cameraX) << "the camera stops at the last module";

    Press("retry");
    Frames(2);
    Press("play");
    StopTraffic();
    for (const auto& walker : std::vector(Manager()._players)) GamePlayManager::TriggerOnPlayerDestroyedEvent(*walker);
    Frames();
    EXPECT_THAT(ShownPanels(), Contains("GAME_OVER"));
}

TEST_F(RoadCrossing, TheWinPanelTakesNoTouchBegunInItsFirstMoments) {
    ASSERT_TRUE(WinWithoutTraffic());
    ASSERT_TRUE(Again());
    Tap(*Again());
    Play(0.2f);
    if (Again()) Tap(*Again());
    // Pressed while the button still waits, and let go once it would take a fresh tap.
    if (Again()) m_Hand.Down(*Again());
    Play(1);
    m_Hand.Up();
    Frames(2);
    ASSERT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS")) << "the win stays on screen";

    Tap(*Again());
    Frames(2);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN")) << "a tap once it has settled plays again";
}

}
}
