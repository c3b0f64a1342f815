/*
 * Plays scenes frame by frame and checks on which frame or physics step delayed calls, sequences
 * and clocks act. The fixture starts a scene with one Timer, whose callbacks append the current
 * frame number to Marks, and the tests compare the whole list. The numbers follow from 60 frames a
 * second: a wait of 0.1 s that begins on frame 0 ends on frame 6.
 */
#include "tests/engine/core/probe.h"

namespace recess {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::SizeIs;

/// Notes the frames in which its calls and sequences run.
struct Timer : Component {
    // Static, so that the marks can still be read after their Timer is destroyed.
    static inline RunScoped<std::vector<std::int64_t>> Marks;
    std::vector<float> StepLengths;

    void Mark() { Marks->push_back(Time::Frame()); }

    // Takes the wait by value, so the coroutine holds its own copy when the caller's list of waits
    // is gone.
    Sequence MarkAround(Wait wait) {
        Mark();
        co_await wait;
        Mark();
    }

    Sequence Nested() {
        co_await MarkAround(Seconds(0.1f));
        co_await Until([] { return Time::Frame() >= 10; });
        co_await MarkAround(NextFrame());
    }

    Sequence SwitchOff() {
        co_await NextFrame();
        Owner().SetActive(false).SetActive(true);
        co_await MarkAround(NextFrame());
    }

    void OnPhysicsStep() override { StepLengths.push_back(Time::Delta()); }
};

class Timing : public EngineTest {
protected:
    void SetUp() override {
        // A reload runs this function again, which points m_Timer at the new Timer with an empty
        // StepLengths.
        Start([this] { m_Timer = NewObject("timer").Add<Timer>(); });
    }

    Ref<Timer> m_Timer;
};

TEST_F(Timing, PhysicsStepsFollowScaledTime) {
    Play(1);
    EXPECT_EQ(m_Timer->StepLengths, std::vector<float>(50, 0.02f));
    Time::SetScale(0.2f);
    Play(1);
    EXPECT_EQ(m_Timer->StepLengths.size(), 60);
    EXPECT_NEAR(Time::Now(), 1.2f, 1e-5f);
    EXPECT_NEAR(Time::Unscaled(), 2, 1e-5f);
}

TEST_F(Timing, ThePhysicsStepIsSetByTheGameOutlivesAReloadAndIsCappedPerFrame) {
    Time::SetPhysicsStep(0.0002f);
    Frames();
    // A frame of 1/60 s holds 83 whole steps of 0.0002 s; the remaining third of a step carries
    // over.
    EXPECT_EQ(m_Timer->StepLengths, std::vector<float>(83, 0.0002f));
    Play(1);
    EXPECT_NEAR(m_Timer->StepLengths.size(), 5083, 1);
    Time::SetPhysicsStep(0.06f);
    ReloadScene();
    Play(1.2f);
    EXPECT_THAT(m_Timer->StepLengths, AllOf(Each(0.06f), SizeIs(Ge(19))));
    m_Timer->StepLengths.clear();
    Time::SetPhysicsStep(0.0002f);
    Time::SetScale(100);
    Frames(2);
    // At scale 100 a frame would need about 8333 steps but runs 100. The lag check below shows
    // that the surplus is dropped, not owed to later frames.
    EXPECT_EQ(m_Timer->StepLengths.size(), 200);
    EXPECT_LT(Time::PhysicsLag(), 0.0002f);
}

TEST_F(Timing, DelayedCallsStackRunWhileInactiveAndAreCancelledByName) {
    m_Timer->CallAfter("mark", 0, &Timer::Mark);
    m_Timer->CallAfter("mark", 0.5f, &Timer::Mark);
    m_Timer->CallEvery("tick", 0.1f, 0.25f, &Timer::Mark);
    m_Timer->Owner().SetActive(false);
    EXPECT_THAT(*Timer::Marks, IsEmpty());
    Frames(25);
    m_Timer->CancelCalls("tick");
    EXPECT_TRUE(m_Timer->IsCallPending("mark"));
    Play(1);
    m_Timer->CallAfter("mark", 0.1f, &Timer::Mark);
    Destroy(m_Timer->Owner());
    Play(1);
    // A delay of zero waits for frame 1. The tick comes after 0.1 s and 0.35 s, on 6 and 21, and
    // is cancelled before 36. The half second ends on 30, and the call queued last dies with its
    // owner.
    EXPECT_THAT(*Timer::Marks, ElementsAre(1, 6, 21, 30));
}

TEST_F(Timing, SequencesStartAtOnceAndNest) {
    m_Timer->Run(m_Timer->Nested());
    EXPECT_THAT(*Timer::Marks, ElementsAre(0));
    Play(1);
    EXPECT_THAT(*Timer::Marks, ElementsAre(0, 6, 10, 11));
}

TEST_F(Timing, OnlyUnscaledWaitsEndDuringAPause) {
    Time::SetScale(0);
    for (const Wait& wait : {Seconds(0.1f), NextPhysicsStep(), UnscaledSeconds(0.1f), Seconds(-1)}) {
        m_Timer->Run(m_Timer->MarkAround(wait));
    }
    Timer::Marks->clear();
    Play(1);
    // The negative wait ends on the next frame even at scale 0, and the unscaled one after its 0.1
    // s.
    EXPECT_THAT(*Timer::Marks, ElementsAre(1, 6));
    Time::SetScale(1);
    Play(1);
    // A physics step is longer than a frame, so the first one after the pause falls on the second
    // frame, 62.
    EXPECT_THAT(*Timer::Marks, ElementsAre(1, 6, 62, 66));
}

TEST_F(Timing, ASequenceThatSwitchesItsHostOffRunsOnToItsNextWait) {
    m_Timer->Run(m_Timer->SwitchOff());
    Play(1);
    // The mark on frame 1 is made after the host went off and on again; the wait that follows is
    // not resumed.
    EXPECT_THAT(*Timer::Marks, ElementsAre(1));
}

TEST_F(Timing, AHostedSequenceEndsWithItsHostAndWithItsAuthor) {
    Probe& host = NewProbe("host");
    host.Run(m_Timer->MarkAround(Seconds(0.1f)));
    DestroyComponent(host);
    Play(1);
    NewProbe("host").Run(m_Timer->MarkAround(Seconds(0.1f)));
    Destroy(m_Timer->Owner());
    Play(1);
    EXPECT_THAT(*Timer::Marks, ElementsAre(0, 60));
}

/// Notes the length of the frames that it sees, from its first on.
struct FrameClock : Component {
    static inline RunScoped<std::vector<float>> Lengths;
    void OnFirstFrame() override { Lengths->push_back(Time::Delta()); }
    void OnFrame() override { Lengths->push_back(Time::Delta()); }
};

TEST_F(Timing, TheFirstFramesAreWholeAndTheScaleAndGeneratorOutliveAReload) {
    Start([] { NewObject("clock").Add<FrameClock>(); });
    Frames();
    EXPECT_THAT(*FrameClock::Lengths, ElementsAre(Time::kFrame, Time::kFrame));

    Time::SetScale(0.5f);
    // Moves the generator off its starting state, so that a reseed on reload would show.
    Random().Float();
    const auto state = Random().State();
    ReloadScene();
    Frames(2);
    EXPECT_EQ(Random().State(), state);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // A clock notes its first frame twice, in OnFirstFrame and in OnFrame, so two frames after the
    // reload give three halved entries.
    EXPECT_THAT(*FrameClock::Lengths,
                ElementsAre(Time::kFrame, Time::kFrame, Time::kFrame / 2, Time::kFrame / 2, Time::kFrame / 2));
}

}
}
