/*
 * Runs the road crossing with real traffic to measure its gaps, and without traffic to check
 * sending, losing and winning. The crowd walks along x from module to module, while cars take up
 * stretches of z on the road of a module. The game manager's walker list, target list and index of
 * the next walker to send belong together and must stay in step when a walker is lost. Holding a
 * touch sends walkers one after another, so how long a test holds decides how many go.
 */
#include "games/driving/crossing/crossing.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "kit/icons.h"
#include "kit/palette.h"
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
        // Let go whether or not the crossing was won, so that the next touch starts afresh.
        m_Hand.Up();
        return won;
    }
    /// Where the shown end panel's button is drawn, whether or not it takes taps yet.
    static std::optional<Vector2> Again() {
        for (const auto& button : FindAllInScene<Button>()) {
            if (button->Name() != "retry" || !button->IsLive()) continue;
            const auto corners = RectOf(button->Owner()).WorldCorners();
            // Corners 0 and 2 lie opposite each other, so their mean is the middle of the button.
            return (Vector2(corners[0]) + Vector2(corners[2])) / 2.f;
        }
        return std::nullopt;
    }
    /// Keeps the traffic away, so that only the test knocks walkers down.
    static void StopTraffic() {
        // The spawn points go first: removing only the cars would let new ones drive in.
        for (const auto& point : FindAllInScene<CarSpawnPoint>()) point->SetEnabled(false);
        for (const auto& car : FindAllInScene<Car>()) DestroyNow(car->Owner());
    }
};

/// The spells in which no car of a module is in the crowd's way on either lane.
struct RoomToCross {
    // In seconds. A gap still open when the watch ends counts with the length it has reached.
    float LongestGap = 0;
    /// Gaps long enough to send the whole crowd.
    int WideGaps = 0;
};

TEST_F(RoadCrossing, EveryModuleLeavesGapsWideEnoughForTheCrowdAndTheFirstOnesWider) {
    constexpr float kWideGap = 2, kSeconds = 40;
    constexpr int kWideGapsAtLeast = 6;
    // One entry per module, in order of crossing, so the length of this array also fixes how many
    // modules are expected.
    constexpr std::array kLongestAtLeast{3.5f, 2.8f, 2.f};
    for (const std::uint64_t seed : {1u, 2u, 3u, 7u, 11u, 29u, 64u, 1000u}) {
        // Set before the launch, so that it governs the traffic of the whole run.
        m_Options.Seed = seed;
        Launch("road-crossing");
        // The walkers' smallest and largest z bound the strip that a car has to leave free.
        float nearest = 1e9f, farthest = -1e9f;
        for (const auto& walker : Manager()._players) {
            nearest = std::min(nearest, walker->Owner().Position().z);
            farthest = std::max(farthest, walker->Owner().Position().z);
        }
        // The first cars are on their way in from out of sight.
        Play(8);
        ASSERT_EQ(Manager()._modules.size(), kLongestAtLeast.size());
        std::vector<RoomToCross> room(kLongestAtLeast.size());
        std::vector<float> gap(room.size(), 0);
        const int frames = static_cast<int>(kSeconds * 60);
        for (int frame = 0; frame < frames; ++frame) {
            Frames();
            std::vector<bool> blocked(room.size(), false);
            for (const auto& car : FindAllInScene<Car>()) {
                const Vector3 at = car->Owner().Position();
                // Half the car's length, and a walker's shoulder.
                const float reach = car->Owner().Find<BoxCollider>()->Size().z / 2 + 0.5f;
                // With walkers between z -1 and 1 and a reach of 2.5, a car is in the way while
                // its centre lies from -3.5 to 3.5.
                if (at.z + reach < nearest || at.z - reach > farthest) continue;
                // Cutting off the fraction gives the module: at a length of 20, x 45 falls into
                // module 2. Cars beyond the last module are dropped by the bound below.
                const auto module = static_cast<std::size_t>(at.x / Manager()._currentModule->ModuleLength());
                if (module < blocked.size()) blocked[module] = true;
            }
            for (std::size_t m = 0; m < room.size(); ++m) {
                if (!blocked[m]) gap[m] += 1 / 60.f;
                // A gap is closed by the first blocked frame or by the last frame of the watch;
                // without the latter, one still open at the end would be lost. An open run of 150
                // frames is entered as about 2.5 seconds and counts as wide.
                if (!blocked[m] && frame < frames - 1) continue;
                room[m].LongestGap = std::max(room[m].LongestGap, gap[m]);
                if (gap[m] >= kWideGap) ++room[m].WideGaps;
                gap[m] = 0;
            }
        }
        for (std::size_t m = 0; m < room.size(); ++m) {
            EXPECT_GE(room[m].WideGaps, kWideGapsAtLeast) << "seed " << seed << ", module " << m;
            EXPECT_GE(room[m].LongestGap, kLongestAtLeast[m]) << "seed " << seed << ", module " << m;
        }
    }
}

TEST_F(RoadCrossing, TheWinShowsAStarForEachThirdOfTheCrowdAcrossAndAllThreeOnlyForEveryone) {
    // The crowd is twelve. Losing 4 leaves 8, exactly two thirds and still two stars; losing 5
    // leaves 7 and one star. A single loss already costs the third star.
    for (const auto& [lost, stars, heading] : {std::tuple{0, 3, "ALL ACROSS"},
                                               {1, 2, "MADE IT ACROSS"},
                                               {4, 2, "MADE IT ACROSS"},
                                               {5, 1, "MADE IT ACROSS"}}) {
        Launch("road-crossing");
        Press("play");
        StopTraffic();
        // Losing a walker takes it off the list at once, so the back is another walker in the next
        // round.
        for (int i = 0; i < lost; ++i) GamePlayManager::TriggerOnPlayerDestroyedEvent(*Manager()._players.back());
        m_Hand.Down(Hand::ScreenCentre());
        ASSERT_TRUE(PlayUntil([] { return Manager().IsOver(); }, 20));
        m_Hand.Up();
        Frames();
        EXPECT_THAT(VisibleTexts(), Contains(heading)) << lost << " lost";
        int lit = 0;
        for (const auto& image : FindAllInScene<Image>()) {
            // The picture alone would also count stars that were not earned; the white tint marks
            // the lit ones.
            if (image->Picture == kit::IconSprite(kit::Icon::Star) && image->Tint == kit::kWhite) ++lit;
        }
        EXPECT_EQ(lit, stars) << lost << " lost";
    }
}

TEST_F(RoadCrossing, SendsNobodyBeforeTheTitleIsLeftNorWithTheTapOnPlay) {
    Launch("road-crossing");
    m_Hand.Down(Hand::ScreenCentre());
    Play(1);
    m_Hand.Up();
    EXPECT_EQ(Manager().CurrentPlayerIndex(), 0) << "held on the title";
    Press("play");
    Play(0.5f);
    EXPECT_EQ(Manager().CurrentPlayerIndex(), 0) << "the tap on PLAY";
    // A touch this short sends exactly one walker, while a longer hold would send more.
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
    // Stops with walkers 0 to 2 on their way and the rest waiting, so that one of each kind can be
    // lost below.
    ASSERT_TRUE(PlayUntil([] { return Manager().CurrentPlayerIndex() == 3; }, 1));
    m_Hand.Up();
    // Taken before any loss, as the measure for where the targets move to.
    const auto targets = Manager().PlayersEndPos();
    const Ref<MovingEntity> waiting = Manager()._players[5];
    const Ref<MovingEntity> sent = Manager()._players[0];

    GamePlayManager::TriggerOnPlayerDestroyedEvent(*waiting);
    EXPECT_EQ(Count(Manager()._players), 11);
    EXPECT_EQ(Manager().CurrentPlayerIndex(), 3) << "nobody is sent twice";
    // Walker 6 has moved up to place 5 and must bring its target along.
    EXPECT_EQ(Manager().PlayersEndPos()[5], targets[6]) << "the next walker keeps its own target";

    GamePlayManager::TriggerOnPlayerDestroyedEvent(*sent);
    // The repeated event must change nothing: the count drops from 11 to 10 and the index from 3
    // to 2, once each.
    GamePlayManager::TriggerOnPlayerDestroyedEvent(*sent);
    EXPECT_EQ(Count(Manager()._players), 10) << "a walker leaves the crowd once";
    EXPECT_EQ(Manager().CurrentPlayerIndex(), 2);
    // With walkers 0 and 5 gone, place 2 belongs to the former walker 3, which is also the next to
    // be sent.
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
    // Retry brought a new scene with its own traffic, so that has to be stopped again.
    StopTraffic();
    // Loops over a copy, because the event removes walkers from the list while the loop runs.
    for (const auto& walker : std::vector(Manager()._players)) GamePlayManager::TriggerOnPlayerDestroyedEvent(*walker);
    Frames();
    EXPECT_THAT(ShownPanels(), Contains("GAME_OVER"));
}

TEST_F(RoadCrossing, TheWinPanelTakesNoTouchBegunInItsFirstMoments) {
    ASSERT_TRUE(WinWithoutTraffic());
    ASSERT_TRUE(Again());
    // Taps the place on the screen by hand, since the button is drawn before it takes touches.
    Tap(*Again());
    Play(0.2f);
    // The button is looked up afresh for the later touches: had an early one been taken, the panel
    // would be gone and there would be no place to tap.
    if (Again()) Tap(*Again());
    // Pressed while the button still waits, and let go once it would take a fresh tap.
    if (Again()) m_Hand.Down(*Again());
    Play(1);
    m_Hand.Up();
    Frames(2);
    // Has to stop the test on failure, because the tap below needs the button to be there.
    ASSERT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS")) << "the win stays on screen";

    Tap(*Again());
    Frames(2);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN")) << "a tap once it has settled plays again";
}

}
}
