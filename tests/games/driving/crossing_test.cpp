#include "games/driving/crossing/crossing.h"
#include "engine/render/camera.h"
#include "tests/support/play_test.h"

namespace recess::crossing {
namespace {

using testing::Contains;

class RoadCrossing : public PlayTest {
protected:
    static GamePlayManager& Manager() { return *GamePlayManager::Instance; }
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
    Launch("road-crossing");
    Press("play");
    StopTraffic();
    m_Hand.Down(Hand::ScreenCentre());
    ASSERT_TRUE(PlayUntil([] { return Manager().IsOver(); }, 20));
    m_Hand.Up();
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

}
}
