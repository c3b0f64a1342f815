/*
 * Plays three early golf scenes, two of hops between islands and one on a planet, and checks their
 * force gauges, perfect shots, flights, turns, charging and result cards. Start launches a scene,
 * passes its title and hands back the ball through its static Instance; ReleaseAt then fires a
 * shot of a chosen force. Tests often write the ball's public fields to set up a state directly,
 * then read the outcome from those fields, the gauge, the visible texts or the log.
 */
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "games/golf_slider/islands/hop_ball.h"
#include "games/golf_slider/islands/island_ball.h"
#include "games/golf_slider/planet/planet_ball.h"
#include "tests/support/play_test.h"

namespace recess::golf {
namespace {

using testing::Contains;
using testing::Not;

/// One of the earlier golf scenes, past its title, with the ball at rest.
class EarlyBall : public PlayTest {
protected:
    // The ball type cannot be deduced from the arguments, so the caller names it, and it must be
    // the type the scene holds. The reference belongs to the scene just launched, so take a new
    // one after each Start.
    template <class Ball>
    Ball& Start(std::string_view scene) {
        Launch(scene);
        Press("play");
        Play(2.5f);
        return *Ball::Instance;
    }

    /// Holds JUMP for a frame, puts the gauge at `force` and lets go.
    template <class Ball>
    void ReleaseAt(Ball& ball, float force) {
        m_Hand.SetKey(Key::Space, true);
        Frames(1);
        // Written after the press has had its frame and before the release is seen, so the shot
        // goes off with this force and not with what the hold built up.
        ball.force = force;
        m_Hand.SetKey(Key::Space, false);
        Frames(1);
    }

    static std::pair<float, float> Gauge(const Slider& gauge) { return {gauge.Min(), gauge.Max()}; }
};

TEST_F(EarlyBall, AnIslandHopIsPerfectWithinHalfTheCompensationAndNeverWeakerThanATenth) {
    struct Case {
        float Force;
        bool Perfect;
        float Shot;
    };
    // Around a required force of 150, being 2 off is perfect and 2.5 off is not, on either side. A
    // miss keeps its own force, but 5 is raised to 15, a tenth of the required 150.
    for (const Case& test : {Case{148, true, 148}, Case{152, true, 152}, Case{147.5f, false, 147.5f},
                             Case{152.5f, false, 152.5f}, Case{5, false, 15}}) {
        auto& ball = Start<PlayerGolfBall_V3>("golf-islands");
        ball.requiredForce = 150;
        ReleaseAt(ball, test.Force);
        EXPECT_TRUE(ball.onMovement) << test.Force;
        EXPECT_NEAR(ball.force, test.Shot, 1e-3f);
        Play(0.2f);
        // Value turns the matcher into a bool, so one line checks that the word appears for a
        // perfect hop and stays away for a miss.
        EXPECT_EQ(testing::Value(VisibleTexts(), Contains("Perfect !")), test.Perfect) << test.Force;
    }
}

TEST_F(EarlyBall, TheIslandGaugeSpansAHundredRoundTheHopAndTwiceTheDistanceToTheFlag) {
    auto& ball = Start<PlayerGolfBall_V3>("golf-islands");
    const Vector3 at = ball.Owner().Position();
    Object& next = NewObject("Next");
    // The gauge reaches 100 to either side of the hop: 250 gives 150 to 350, while 80 would start
    // at -20 and is held to 0.
    for (const auto& [hop, range] :
         {std::pair{80.f, std::pair{0.f, 180.f}}, std::pair{250.f, std::pair{150.f, 350.f}}}) {
        // The 30 units of height must not count. With them a hop of 80 would measure about 85.4
        // and the exact comparison of desiredForce would fail.
        next.SetPosition(at + Vector3(0, 30, hop));
        ball.allIsland = {ball.allIsland.front(), next};
        ball.ChangePowerGaugeValue();
        EXPECT_EQ(Gauge(*ball.powerGauge), range) << hop;
        EXPECT_EQ(ball.desiredForce, hop);
    }
    // With one island left the gauge aims at the flag instead: 40 units away gives 0 to 80, the
    // height of 5 again left out.
    ball.allIsland.resize(1);
    ball.finishFlag->SetPosition(at + Vector3(40, 5, 0));
    ball.ChangePowerGaugeValue();
    EXPECT_TRUE(ball.lastIsland);
    EXPECT_EQ(Gauge(*ball.powerGauge), std::pair(0.f, 80.f));
}

TEST_F(EarlyBall, TheIslandGaugeMarksThePerfectWindowAtItsMiddleAndTheNextIslandIsInView) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        m_Options.Seed = seed;
        auto& ball = Start<PlayerGolfBall_V3>("golf-islands");
        const Vector3 next = ball.allIsland[1]->Position();
        const Vector3 seen = Camera::Main()->WorldToViewport(next);
        // A positive z means in front of the camera; x and y run from 0 to 1 across the view, so
        // the island must keep a tenth clear of each border.
        EXPECT_TRUE(seen.z > 0 && seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.1f && seen.y < 0.9f)
            << "seed " << seed << ": the next island at " << seen.x << ", " << seen.y;

        // Taking the lowest and highest x of all corners gives the width on screen without relying
        // on the order of the corners.
        const auto across = [](const Ref<Object>& mark) {
            const auto corners = RectOf(*mark).WorldCorners();
            float low = 1e9f, high = -1e9f;
            for (const Vector3& corner : corners) low = std::min(low, corner.x), high = std::max(high, corner.x);
            return std::pair{low, high};
        };
        // The fill's parent is measured because it spans the whole groove, whereas the fill itself
        // follows the gauge's value.
        const auto [gaugeLow, gaugeHigh] = across(ball.powerGauge->Fill->Owner().Parent());
        const float length = gaugeHigh - gaugeLow, span = ball.powerGauge->Max() - ball.powerGauge->Min();
        const auto [low, high] = across(ball.perfectRange);
        EXPECT_NEAR(high - low, length * ball.perfectCompensation / span, 0.5f) << "seed " << seed;
        // Converts a force to a place along the groove: 250 on a gauge of 150 to 350 is (250 -
        // 150) / 200, the halfway point.
        const float required = gaugeLow + length * (ball.requiredForce - ball.powerGauge->Min()) / span;
        EXPECT_NEAR((low + high) / 2, required, 0.5f) << "seed " << seed;
    }
    // Instance is now the ball of the last seed's scene, since each Start launched a new one.
    auto& ball = *PlayerGolfBall_V3::Instance;
    ball.allIsland.resize(1);
    ball.ChangePowerGaugeValue();
    const auto corners = RectOf(*ball.middleRange).WorldCorners();
    const float groove = RectOf(*ball.powerGauge->Fill->Owner().Parent()).Size().x;
    // The last gauge runs from 0 to twice the distance, so its middle half covers half to one and
    // a half times the distance to the flag.
    EXPECT_NEAR(std::abs(corners[2].x - corners[0].x), groove / 2, 0.5f) << "the middle half of the last gauge";
}

TEST_F(EarlyBall, TheIslandChainRunsAlongZAndALandingPastItsEndCountsAsOnTheLastIsland) {
    auto& ball = Start<PlayerGolfBall_V3>("golf-islands");
    const auto& islands = FindInScene<IslandController>()->allIslandsList;
    // Asserted, not just expected, because the code below indexes the list up to its fifth island.
    ASSERT_EQ(islands.size(), 5u);
    for (std::size_t i = 1; i < islands.size(); ++i) {
        const Vector3 at = islands[i]->Position(), before = islands[i - 1]->Position();
        EXPECT_EQ(at.y, 0);
        // Islands sit on whole coordinates, with x from -200 up to but not including 200, and each
        // lies 100 to just under 400 further along z than the one before.
        EXPECT_GE(at.x, -200);
        EXPECT_LT(at.x, 200);
        EXPECT_GE(at.z - before.z, 100);
        EXPECT_LT(at.z - before.z, 400);
        EXPECT_EQ(at.x, std::round(at.x));
    }

    // Index 4 is already the last of five. The ball is dropped onto the first island, so the
    // landing would count one too far, and the index must stay at 4.
    ball.currentIsle = 4;
    ball.Owner().SetPosition(islands[0]->Position() + Vector3(0, 14, 0));
    Play(2);
    EXPECT_EQ(ball.currentIsle, 4);
    EXPECT_TRUE(ball.lastIsland);
    EXPECT_THAT(Logged(LogLevel::Info), Contains("LAST ISLAND !!"));
}

TEST_F(EarlyBall, TheStarHopsWithTheNeededForceAndLandsTheBallOnTheNextIsland) {
    auto& ball = Start<PlayerGolfBall_V3>("golf-islands");
    const Vector3 next = ball.allIsland[1]->Position();
    TapKey(Key::Enter);
    EXPECT_THAT(VisibleTexts(), Contains("Perfect !"));
    // Both conditions are needed: reaching the next index does not by itself mean that the flight
    // is over.
    ASSERT_TRUE(PlayUntil([&] { return ball.currentIsle == 1 && !ball.onMovement; }, 10));
    EXPECT_LT(Distance(ball.Owner().Position(), next + Vector3(0, 11, 0)), 8);
}

TEST_F(EarlyBall, TheHopTableMatchesOnlyExactGaps) {
    auto& ball = Start<PlayerGolfBall_V2>("golf-island-hop");
    EXPECT_EQ(Gauge(*ball.powerGauge), std::pair(0.f, 120.f));
    Object& second = *ball.allIsland[1];
    // The needed force does not grow with the gap: 250 takes 60, yet the shorter 200 takes 86. The
    // gauge's top is twice the force in both cases, 120 and 172.
    for (const auto& [gap, required, top] : {std::tuple{250.f, 60.f, 120.f}, std::tuple{200.f, 86.f, 172.f}}) {
        second.SetPosition({0, 0, gap});
        ball.ChangePowerGaugeValue();
        EXPECT_EQ(ball.requiredForce, required) << gap;
        EXPECT_EQ(ball.desiredForce, required) << gap;
        EXPECT_EQ(Gauge(*ball.powerGauge), std::pair(0.f, top)) << gap;
    }
    // The last case left the gap at 200, so 86 is exactly the needed force.
    ReleaseAt(ball, 86);
    EXPECT_THAT(Logged(LogLevel::Info), Contains("PERFECT !!"));
    EXPECT_EQ(ball.countHit, 1);
}

TEST_F(EarlyBall, AHopIsPlacedOnTheIslandItReachedOnceTheBallLies) {
    auto& ball = Start<PlayerGolfBall_V2>("golf-island-hop");
    TapKey(Key::Enter);
    Play(0.1f);
    // A ball at rest lies 11 above its island. If the shot were taken as already finished and the
    // ball put back, its height would still be 11 here.
    EXPECT_GT(ball.Owner().Position().y, 11.2f) << "the shot was undone in its own frame";
    ASSERT_TRUE(PlayUntil([&] { return ball.currentIsle == 1 && ball.CheckBallStop(); }, 8));
    // Much tighter than the 8 units allowed for the other island ball, because this one is set on
    // its spot once it lies still.
    EXPECT_THAT(ball.Owner().Position(), IsNear(ball.allIsland[1]->Position() + Vector3(0, 11, 0), 0.05f));
}

TEST_F(EarlyBall, TheResultCardOffersANewCourseOnlyWhereThereIsOne) {
    struct Case {
        const char* Scene;
        const char* Line;
        bool Next;
    };
    for (const Case& test : {Case{"golf-islands", "A new course is waiting.", true},
                             Case{"golf-planet", "Tee off on this hole again.", false},
                             Case{"golf-island-hop", "Tee off on this hole again.", false}}) {
        Launch(test.Scene);
        ASSERT_EQ(Autoplay(Goal::Win, 120), Outcome::Won) << test.Scene;
        Play(1);
        EXPECT_THAT(VisibleTexts(), Contains(test.Line)) << test.Scene;
        // Only the islands scene offers a next course; the retry button is required on all three
        // cards.
        EXPECT_EQ(testing::Value(ButtonNames(), Contains("next")), test.Next) << test.Scene;
        EXPECT_THAT(ButtonNames(), Contains("retry")) << test.Scene;
    }
}

TEST_F(EarlyBall, TheHopBallTurnsRoundAtOnceOrHeldStillOverASecond) {
    auto& ball = Start<PlayerGolfBall_V2>("golf-island-hop");
    Body& body = *ball.body;
    const Vector3 heading = ball.Owner().Forward();
    ball.flagIsBehind = true;
    // The upward speed stands for a ball still moving, which is turned at once. The checks right
    // after Run need no frame in between, because the turn happens in the coroutine's first step
    // and its flags clear a frame later.
    body.SetVelocity({0, 3, 0});
    ball.Run(ball.ReturnPlayer());
    EXPECT_TRUE(ball.switchView);
    EXPECT_EQ(body.Velocity(), Vector3(0));
    EXPECT_THAT(ball.Owner().Forward(), IsNear(-heading, 1e-3f));
    Frames(1);
    EXPECT_FALSE(ball.switchView);
    EXPECT_FALSE(ball.flagIsBehind);

    ball.flagIsBehind = true;
    const Vector3 at = ball.Owner().Position();
    // The ball now has no speed, so this turn takes about a second: still under way and kinematic
    // at 0.5 seconds, finished at 1.1.
    ball.TurnPlayer();
    Play(0.5f);
    EXPECT_TRUE(ball.switchView);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_THAT(ball.Owner().Position(), IsNear(at, 1e-3f));
    Play(0.6f);
    EXPECT_FALSE(ball.switchView);
    EXPECT_FALSE(ball.flagIsBehind);
    EXPECT_FALSE(body.IsKinematic());
    // The turn must give back all it took to hold the ball; a frozen axis left over would hamper
    // the next shot.
    EXPECT_EQ(body.FrozenPosition, Axes{});
    EXPECT_THAT(ball.Owner().Euler(), IsNear(ball.Owner().Up() * 180.f, 1e-2f));
    EXPECT_EQ(std::ranges::count(Logged(LogLevel::Info), "Rotation !"), 2);
}

TEST_F(EarlyBall, TheOlderIslandFlightArcsFastThenSlowsOrGlidesOverABezierArch) {
    auto& ball = Start<PlayerGolfBall_V3>("golf-islands");
    Body& body = *ball.body;
    const Vector3 from = ball.Owner().Position(), to = from + Vector3(0, 0, 300);
    const float dt = 1.f / 60;
    ball.force = 400;
    // Half a second plus a hundredth per unit of force: 0.5 + 4 = 4.5 seconds.
    const float travel = 0.5f + 0.01f * 400;

    ball.startPosition = from;
    ball.endPosition = to;
    ball.timeStamp = 0;
    ball.onMovement = true;
    ball.MoveToPosition(0);
    EXPECT_FALSE(body.UseGravity);
    EXPECT_EQ(ball.timeToTravel, travel);
    EXPECT_THAT(ball.Owner().Position(), IsNear(from, 1e-4f));
    // The first step advances the clock by 2.25 frames, half the travel time taken as a factor.
    // The position is set from the clock before that advance, so the ball is still at its start.
    EXPECT_NEAR(ball.timeStamp, dt * travel / 2, 1e-6f);
    const float before = ball.timeStamp;
    ball.MoveToPosition(0);
    EXPECT_NEAR(ball.timeStamp - before, dt * (travel / 2 - dt), 1e-6f) << "the accelerator falls by a frame";
    const float share = before / travel;
    // A straight line plus a sine arch whose top is a fifth of the force, here 80 units. The share
    // is that of the earlier clock value, as each step places the ball before advancing.
    EXPECT_THAT(ball.Owner().Position(),
                IsNear(Lerp(from, to, share) + kUp * (400 * 0.2f * std::sin(share * kPi)), 1e-3f));
    int steps = 2;
    // The limit makes a flight that does not end fail the next check and not hang the test.
    while (ball.onMovement && steps < 1000) {
        ball.MoveToPosition(0);
        ++steps;
    }
    EXPECT_FALSE(ball.onMovement);
    EXPECT_TRUE(body.UseGravity);
    // Over two frames' worth at first, falling to one: fewer steps than the flight has frames.
    EXPECT_LT(steps, travel * 60 * 0.9f);
    // 4.5 seconds are 270 frames, so the count must lie between 120, as if the first pace held
    // throughout, and 243.
    EXPECT_GT(steps, travel * 60 / 2.25f);

    body.SetKinematic(true);
    ball.timeStamp = 0;
    ball.startPosition = from;
    ball.onMovement = true;
    // Mode 1 clears onMovement at once and then glides on by itself over the following frames, so
    // the loop below only lets frames pass. Gravity coming back marks the end of the glide.
    ball.MoveToPosition(1);
    EXPECT_FALSE(ball.onMovement);
    EXPECT_FALSE(body.UseGravity);
    float peak = -1e9f;
    for (int frame = 0; frame < 360 && !body.UseGravity; ++frame) {
        Frames(1);
        peak = std::max(peak, ball.Owner().Position().y - from.y);
    }
    EXPECT_TRUE(body.UseGravity);
    EXPECT_THAT(ball.Owner().Position(), IsNear(to, 1e-3f));
    EXPECT_GT(peak, 6);
    EXPECT_LT(peak, 10);
}

TEST_F(EarlyBall, ThePlanetChargeGrowsByAFractionOfItselfAndOverchargedGoesOffFeebly) {
    auto& ball = Start<PlayerGolfBall>("golf-planet");
    m_Hand.SetKey(Key::Space, true);
    Frames(1);
    EXPECT_NEAR(ball.chargedForce, 1.15f, 1e-4f);
    EXPECT_THAT(VisibleTexts(), Contains("11%"));
    Frames(1);
    // Both values fit a step of 0.1 plus a twentieth of the charge: 1 becomes 1.15, and 1.15 + 0.1
    // + 0.0575 is 1.3075. The text shows ten times the charge with the fraction cut off, hence 11%
    // and 13%.
    EXPECT_NEAR(ball.chargedForce, 1.3075f, 1e-4f);
    EXPECT_THAT(VisibleTexts(), Contains("13%"));
    // The key is still down here, so the release comes from the overcharge itself.
    ASSERT_TRUE(PlayUntil([&] { return ball.releasePower; }, 3));
    // A charge of 7 stores 17 in the next test, so 11 matches a charge of just 1.
    EXPECT_EQ(ball.storedforce, 11);
    EXPECT_THAT(Logged(LogLevel::Info), Contains("CHARGED FORCE OVER 9000 !!"));
    m_Hand.SetKey(Key::Space, false);
}

TEST_F(EarlyBall, APlanetShotBouncesOnWithSixTenthsOfItsPowerAndTheButtonTurnsTheBallRound) {
    auto& ball = Start<PlayerGolfBall>("golf-planet");
    const Vector3 heading = ball.Owner().Forward();
    TapKey(Key::Enter);
    Frames(2);
    EXPECT_THAT(ball.Owner().Forward(), IsNear(-heading, 1e-3f));
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Rotation !"));

    m_Hand.SetKey(Key::Space, true);
    Frames(1);
    ball.chargedForce = 7;
    m_Hand.SetKey(Key::Space, false);
    Frames(1);
    EXPECT_EQ(ball.storedforce, 17);
    ASSERT_TRUE(PlayUntil([&] { return ball.storedforce < 17; }, 5));
    EXPECT_NEAR(ball.storedforce, 10.2f, 1e-3f);
    // 17 * 0.6 is 10.2, which is not yet below 10, so this wait ends only at the following bounce,
    // with 10.2 * 0.6 = 6.12.
    ASSERT_TRUE(PlayUntil([&] { return ball.storedforce < 10; }, 5));
    EXPECT_NEAR(ball.storedforce, 6.12f, 1e-3f);
}

}
}
