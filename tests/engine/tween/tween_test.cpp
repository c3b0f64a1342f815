/*
 * Plays tweens for set amounts of time and checks where objects stand, which callbacks ran and
 * which ids are still live. The fixture starts a scene with a single box, and time moves on only
 * through Play and Frames, so halfway values can be worked out by hand. Two plain tests at the end
 * check the holder of the write functions and the easing curves without an engine.
 */
#include "engine/tween/tween.h"

#include "tests/support/engine_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Tweens : public EngineTest {
protected:
    void SetUp() override {
        Start([this] { m_Box = NewObject("box"); });
    }

    Ref<Object> m_Box;
};

TEST_F(Tweens, ReadTheStartAfterTheDelayAndEndExactlyBeforeCompleting) {
    std::vector<Vector3> completions;
    m_Box->SetActive(false);
    TweenPosition(m_Box, {0.3f, 0, 0}, 1).Delay(0.5f).OnComplete(m_Box, [&] {
        completions.push_back(m_Box->Position());
    });
    Play(0.25f);
    // The box is moved during the delay. After 0.25 + 0.75 seconds the tween is half done, and
    // halfway from 10.3 to 0.3 is 5.3; a start read when the tween was made would give 0.15. The
    // box is inactive all along, which does not hold its tween back.
    m_Box->SetPosition({10.3f, 0, 0});
    Play(0.75f);
    EXPECT_THAT(m_Box->Position(), IsNear({5.3f, 0, 0}));
    Play(0.5f);
    EXPECT_THAT(completions, ElementsAre(Vector3(0.3f, 0, 0)));
    EXPECT_FALSE(HasTweens(m_Box));
}

TEST_F(Tweens, PingPongMakesRoundTripsAndZeroIsEndless) {
    std::vector<float> values;
    const TweenId twice = TweenValue(m_Box, 2, 4, 2 * Time::kFrame).PingPong(2).OnUpdate(m_Box, [&](float value) {
        values.push_back(std::round(value));
    });
    const TweenId endless = TweenScale(m_Box, Vector3(2), 0.1f).PingPong(0);
    Play(5);
    // One way takes two frames, so a round trip from 2 to 4 and back writes 3, 4, 3, 2, and two
    // trips write that twice.
    EXPECT_THAT(values, ElementsAre(3, 4, 3, 2, 3, 4, 3, 2));
    EXPECT_FALSE(IsTweenRunning(twice));
    EXPECT_TRUE(IsTweenRunning(endless));
}

TEST_F(Tweens, CompletionIsSkippedWhenCancelledOrWhenEitherObjectIsGone) {
    std::string done;
    Object& other = NewObject("other");
    CancelTween(TweenWait(m_Box, 0.1f).OnComplete(m_Box, [&] { done += "cancelled"; }));
    CancelTween(kNoTween);
    TweenWait(other, 0.1f).OnComplete(m_Box, [&] { done += "target gone"; });
    TweenWait(m_Box, 0.1f).OnComplete(other, [&] { done += "owner gone"; });
    TweenWait(m_Box, 0.1f).OnComplete(m_Box, [&] {
        // Cancelling from within a completion must not reach the wait added right after it. That
        // wait then completes and destroys the box.
        CancelTweens(m_Box);
        TweenWait(m_Box, 0).OnComplete(m_Box, [&] { done += "chained"; }).ThenDestroy();
    });
    Destroy(other);
    Play(1);
    EXPECT_EQ(done, "chained");
    EXPECT_FALSE(m_Box);
}

TEST_F(Tweens, IdsAreNeverZeroOrReusedAndCancellingZeroOrAStaleOneStopsNothing) {
    const TweenId finished = TweenWait(m_Box, 0);
    Frames();
    const TweenId running = TweenScale(m_Box, Vector3(2), 1);
    EXPECT_GT(finished, 0);
    EXPECT_GT(running, finished);
    // An id that was not handed out yet is tried as well; none of the four may touch the running
    // tween.
    for (TweenId id : {0, kNoTween, finished, running + 1}) CancelTween(id);
    EXPECT_TRUE(IsTweenRunning(running));

    // An id kept from the last run still names nothing in the next.
    EndRun();
    Start([this] { m_Box = NewObject("box"); });
    const TweenId next = TweenScale(m_Box, Vector3(2), 1);
    // Ids go on counting across runs. If they began again, the id kept from the last run could
    // cancel a tween of this one.
    EXPECT_NE(next, running);
    CancelTween(running);
    EXPECT_TRUE(IsTweenRunning(next));
}

TEST_F(Tweens, PerAxisTweensShareAnObjectAndPausesHoldThem) {
    TweenLocalPosition(m_Box, Axis::X, 4, 1);
    TweenLocalPosition(m_Box, Axis::Y, 2, 1).Unscaled();
    Time::SetScale(0.5f);
    Play(0.5f);
    PauseTweens(m_Box);
    Play(1);
    // Half a second at half speed moves x a quarter of the way to 4, which is 1. The unscaled y is
    // halfway to 2, also 1. The second spent paused adds nothing to either.
    EXPECT_THAT(m_Box->Position(), IsNear({1, 1, 0}));
    ResumeTweens(m_Box);
    Time::SetScale(0);
    Play(1);
    // With time stopped only the unscaled y goes on, and it uses up the half second it had left.
    EXPECT_THAT(m_Box->Position(), IsNear({1, 2, 0}));
}

TEST_F(Tweens, AnglesGoTheShortWayAndTurnsDoNotWrap) {
    Object& wheel = NewObject("wheel");
    Object& lid = NewObject("lid");
    m_Box->SetEuler({0, 10, 0});
    TweenEuler(m_Box, {0, 330, 0}, 1);
    TweenAround(wheel, kUp, 540, 1);
    TweenLocalEuler(lid, Axis::X, 170, 0.5f);
    Play(0.5f);
    // From 10 to 330 the short way is 40 degrees back through 0, so halfway is -10, read as 350.
    // TweenAround takes its angle as given: half of 540 is 270.
    EXPECT_THAT(m_Box->Euler(), IsNear({0, 350, 0}));
    EXPECT_THAT(wheel.Euler(), IsNear({0, 270, 0}));
    // Rotations are compared by the angle between them, since a turn of 170 about x can be read
    // back as other Euler angles.
    EXPECT_LT(Angle(lid.Rotation(), FromEuler(170, 0, 0)), 0.01f);
}

TEST_F(Tweens, APathIsWalkedAtAnEvenPaceAndAShakeEndsAtRest) {
    Object& shaken = NewObject("shaken").SetPosition(kUp);
    TweenPath(m_Box, {{0, 0, 0}, {2, 0, 0}, {10, 0, 0}}, 1);
    TweenShake(shaken, Vector3(1), 1);
    Play(0.5f);
    // The path is 2 + 8 = 10 long, so half the time covers 5. Giving each leg the same time would
    // put the box at 2.
    EXPECT_THAT(m_Box->Position(), IsNear({5, 0, 0}));
    EXPECT_NE(shaken.Position(), kUp);
    Play(0.5f);
    EXPECT_EQ(m_Box->Position(), Vector3(10, 0, 0));
    EXPECT_EQ(shaken.Position(), kUp);
}

// A writer keeps a small function inside itself and a large one on the heap; moved or gone, it frees it once.
TEST(Writers, CallAndFreeWhatTheyHoldWhereverItLies) {
    const auto counter = std::make_shared<int>(0);
    std::array<float, 32> large{};
    large.back() = 2;
    std::vector<TweenWriter> writers;
    writers.emplace_back([counter](float progress) { *counter += static_cast<int>(progress); });
    writers.emplace_back([counter, large](float progress) { *counter += static_cast<int>(progress * large.back()); });
    EXPECT_EQ(counter.use_count(), 3);
    // Growing the vector moves the writers to new storage, which must neither lose nor double
    // their functions.
    for (int more = 0; more < 40; ++more) writers.emplace_back(nullptr);
    TweenWriter moved = std::move(writers[1]);
    EXPECT_FALSE(writers[1]);
    writers[0](1);
    moved(1);
    // The small function adds 1 and the large one, called through its new holder, adds 1 * 2.
    EXPECT_EQ(*counter, 3);
    writers.clear();
    moved = nullptr;
    // Clearing the vector frees the small function and the assignment the large one, so only the
    // test's own pointer is left.
    EXPECT_EQ(counter.use_count(), 1);
}

TEST(Eases, HaveTheirUsualValuesAndNoJumps) {
    const std::tuple<Ease, float, float> known[] = {
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0877f}, {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::OutElastic, 0.5f, 1.0156f},
    };
    for (auto [ease, t, expected] : known) EXPECT_THAT(Eased(ease, t), FloatNear(expected, 1e-3f));
    // The loop counts up to Shake, so an ease placed after it in the enum would not be tried.
    for (int ease = 0; ease <= static_cast<int>(Ease::Shake); ++ease) {
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.05f) << "ease " << ease << " at " << t;
        }
    }
}

}
}
