/*
 * Plays three small runner scenes and checks how input becomes movement. Lane-dash turns held
 * screen halves or arrow keys into lanes, scores the rows passed and ends on a block; fly-runner
 * moves a cockpit against the drag; charge-jump turns the length of a hold into a jump. Tests
 * launch a scene through the fixture's Start, which hands back the component to watch, then act
 * through the shared hand and read positions, scores and panels.
 */
#include "games/golf_slider/runners/runners.h"
#include "engine/input/screen.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "framework/flow/game_manager.h"
#include "tests/support/play_test.h"

namespace recess::golf {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Runners : public PlayTest {
protected:
    template <class T>
    T& Start(std::string_view scene) {
        // The component is looked up only after the launch and the start of play, so it belongs to
        // the scene now running.
        Launch(scene);
        Press("play");
        Play(0.2f);
        return *FindInScene<T>();
    }
};

TEST_F(Runners, TheLaneFollowsTheHeldHalvesAndBothOrTheMiddleKeepTheCentre) {
    auto& runner = Start<DashPlayer>("lane-dash");
    const float middle = Screen::Width() / 2;
    const auto x = [&] { return runner.Owner().LocalPosition().x; };

    m_Hand.Down({middle, 900});
    Play(0.2f);
    EXPECT_EQ(x(), 0) << "the middle is neither side";
    m_Hand.Up();
    // Left and right held together cancel out, leaving the runner in the centre.
    m_Hand.SetKey(Key::Left, true);
    m_Hand.SetKey(Key::Right, true);
    Play(0.2f);
    EXPECT_EQ(x(), 0);
    m_Hand.SetKey(Key::Right, false);
    Frames(1);
    Play(0.1f);
    EXPECT_NEAR(x(), -4, 1e-3f);
    m_Hand.SetKey(Key::Left, false);
    m_Hand.Down({middle + 200, 900});
    // Crossing from -4 to 4 takes no longer than this, so the lane change must finish within 0.15
    // s.
    Play(0.15f);
    EXPECT_NEAR(x(), 4, 1e-3f);
    // Changing lanes must leave the forward speed alone.
    EXPECT_NEAR(runner.Owner().Find<Body>()->Velocity().z, 100, 1e-3f);
}

TEST_F(Runners, ARowShowsOneOrTwoBlocksAndACoinBesideTheCentreBlockStandsAtThree) {
    auto& row = Start<DashObstacle>("lane-dash");
    int pairs = 0;
    for (int draw = 0; draw < 300; ++draw) {
        row.Shuffle();
        // Each flag counts as 0 or 1, so the sum is the number of blocks shown. Zero would be an
        // empty row and three would leave no way through.
        const int shown = row.L->IsActiveSelf() + row.C->IsActiveSelf() + row.R->IsActiveSelf();
        EXPECT_GE(shown, 1);
        EXPECT_LE(shown, 2);
        pairs += shown == 2;
        if (row.Coin->IsActiveSelf()) {
            const float coinX = row.Coin->LocalPosition().x;
            EXPECT_TRUE(coinX == 0 || std::abs(coinX) == 3) << coinX;
        }
    }
    // More than a tenth of the draws must show two blocks, so that such rows really occur and the
    // limits above are put to use.
    EXPECT_GT(pairs, 30);
}

TEST_F(Runners, EveryTriggerScoresAndABlockEndsTheRunWithTheScoreOnItsCard) {
    auto& runner = Start<DashPlayer>("lane-dash");
    for (const auto& row : FindAllInScene<DashObstacle>()) {
        // Every row is reduced to its centre block, so holding right is a clear path and letting
        // go leads into a block.
        for (const auto& block : {row->L, row->R}) block->SetActive(false);
        row->C->SetActive(true);
        row->Coin->SetActive(false);
    }
    m_Hand.SetKey(Key::Right, true);
    // Past the run-up and two rows.
    Play(3.5f);
    EXPECT_GE(GameManager::Instance->CurrentScore(), 2);
    EXPECT_THAT(Logged(LogLevel::Info), Contains("woosh"));
    m_Hand.SetKey(Key::Right, false);
    // The panel list is checked for being empty before its front is read.
    ASSERT_TRUE(PlayUntil([] { return !ShownPanels().empty() && ShownPanels().front() == "GAME_OVER"; }, 3));
    const float z = runner.Owner().Position().z;
    Play(0.5f);
    // At its speed of 100 the runner would cover 50 units in this half second.
    EXPECT_LT(runner.Owner().Position().z - z, 5) << "the runner stops once the game is over";
    EXPECT_THAT(VisibleTexts(), Contains("SCORE: " + std::to_string(GameManager::Instance->CurrentScore())));
}

TEST_F(Runners, ALongDragPutsTheCockpitAtItsFullReachOppositeTheDragAndLeavesItThere) {
    auto& craft = Start<FlyPlayer>("fly-runner");
    const Vector2 from = Hand::ScreenCentre();
    Drag(from, from + Vector2(600, 0), 0.3f);
    Play(0.2f);
    EXPECT_EQ(DashControlZone::Instance->CurrentDragRatio(), 1);
    // A drag to the right puts the cockpit at -5, and it is read after the drag is over to show
    // that it does not spring back.
    EXPECT_THAT(craft.CockpitGO->LocalPosition(), IsNear({-5, 0, 0}, 1e-3f));
}

TEST_F(Runners, TheCraftStaysInViewAtTheFullReachOfItsCockpit) {
    auto& craft = Start<FlyPlayer>("fly-runner");
    const Vector2 from = Hand::ScreenCentre();
    // The diagonal is 0.7 each way, which is close to length 1, so its drag is about as long as
    // the straight ones.
    for (const Vector2& way : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1), Vector2(0.7f, 0.7f)}) {
        Drag(from, from + way * 700.f, 0.3f);
        Play(0.3f);
        // Asserted first, as being in view proves little unless the cockpit is at its full reach.
        ASSERT_EQ(DashControlZone::Instance->CurrentDragRatio(), 1);
        const Object& cockpit = *craft.CockpitGO;
        // The wing tips and the fin.
        for (const Vector3& tip :
             {cockpit.Position() + kRight * 2.f, cockpit.Position() - kRight * 2.f, cockpit.Position() + kUp * 0.8f}) {
            // The viewport runs from 0 to 1, so the limits keep the tips a fiftieth of the screen
            // away from each edge.
            const Vector3 seen = Camera::Main()->WorldToViewport(tip);
            EXPECT_TRUE(seen.x > 0.02f && seen.x < 0.98f && seen.y > 0.02f && seen.y < 0.98f)
                << "drag " << way.x << ", " << way.y << ": seen at " << seen.x << ", " << seen.y;
        }
    }
}

TEST_F(Runners, AJumpGoesByHowLongItWasCharged) {
    struct Case {
        float Hold;
        std::optional<float> Force;
    };
    // Holding longer jumps harder up to a point: 0.05 s gives 2.5 and 0.5 s gives 6, but 2.5 s
    // gives no jump at all, shown by the empty optional.
    for (const Case& test : {Case{0.05f, 2.5f}, Case{0.5f, 6}, Case{2.5f, {}}}) {
        auto& jumper = Start<Kovin_PlayerControl>("charge-jump");
        Play(1);
        std::optional<float> jumped;
        jumper.Jumped.Add(&jumper, [&jumped](float force) { jumped = force; });
        Hold(Hand::ScreenCentre(), test.Hold);
        Frames(1);
        // Compared as present or absent first, so the force is read only when both sides have one.
        ASSERT_EQ(jumped.has_value(), test.Force.has_value()) << test.Hold;
        if (jumped) {
            EXPECT_NEAR(*jumped, *test.Force, 0.1f) << test.Hold;
        }
    }
}

}
}
