/*
 * Plays small clips built in code on a little tree of objects and checks what the arm does.
 * StartWith begins a run, builds the tree and hands the graph to an Animator; the tests then set
 * triggers, floats or flags, let time pass, and read the arm's pose, the cues heard or the faults
 * raised. The track test needs no run, as it samples a bare track.
 */
#include "engine/animation/animator.h"

#include "tests/support/engine_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Clip Lift() {
    return Clip::Once("Lift", 0.5f).Move("Arm", {{0, {}}, {0.5f, {0, 2, 0}}});
}

class AnimatorTest : public EngineTest {
protected:
    // The arm hangs two levels below the animator, so a clip's target must be found deeper than
    // among direct children. Its rest at x = 1 tells an offset from an absolute position.
    Animator& StartWith(AnimationGraph graph) {
        Start();
        Object& root = NewObject("Robot");
        m_Arm = root.AddChild("Shoulder").AddChild("Arm").SetLocalPosition({1, 0, 0});
        return root.Add<Animator>(std::move(graph));
    }

    Ref<Object> m_Arm;
};

TEST(ClipTrack, PassesThroughItsKeysWithoutStoppingOrOvershooting) {
    const Clip::Track track{"", Clip::Channel::Position, {{0, {}}, {1, {1, 5, 0}}, {2, {9, 5, 0}}, {3, {}}}};
    for (const Clip::Key& key : track.Keys) EXPECT_THAT(track.Sample(key.Time), IsNear(key.Value));
    // Easing to a halt at the key would gain almost nothing here; the bound asks for more than 1
    // unit per second.
    EXPECT_GT(track.Sample(1.01f).x - track.Sample(0.99f).x, 0.02f);
    for (float time = -1; time < 4; time += 0.05f) {
        const Vector3 value = track.Sample(time);
        EXPECT_THAT(value, IsNear(glm::clamp(value, Vector3(0), Vector3(9, 5, 0)))) << time;
    }
}

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnceOnTopOfWhereverTheTargetWasPut) {
    Animator& animator = StartWith(AnimationGraph::OnTrigger(Lift()));
    // The second pass moves the arm after the clip has played once, so a rest position remembered
    // from the start would fail.
    for (Vector3 rest : {Vector3(1, 0, 0), Vector3(5, 5, 5)}) {
        m_Arm->SetLocalPosition(rest);
        animator.SetTrigger("Lift");
        Play(0.25f);
        EXPECT_THAT(m_Arm->LocalPosition(), IsNear(rest + kUp));
        Play(1);
        EXPECT_THAT(m_Arm->LocalPosition(), IsNear(rest));
    }
}

TEST_F(AnimatorTest, AFloatParameterPosesItsClipAndIsClampedToItsRange) {
    Clip lean = Clip::Loop("Lean", 1).Turn("Arm", {{0, {0, 0, 30}}, {0.5f, {}}, {1, {0, 0, -30}}});
    Animator& animator = StartWith({{lean.PoseBy("BlendOrientation", -1, 1)}});
    EXPECT_EQ(animator.Float("BlendOrientation"), 0);
    // The range -1 to 1 spans the clip from start to end. So 1 must give the last key's -30
    // without wrapping round to the first key's 30, and 7 poses like 1 yet reads back as 7.
    for (auto [value, degrees] : {std::pair{1.f, -30.f}, {0.f, 0.f}, {-1.f, 30.f}, {7.f, -30.f}}) {
        animator.SetFloat("BlendOrientation", value);
        Frames();
        EXPECT_EQ(animator.Float("BlendOrientation"), value);
        EXPECT_NEAR(std::remainder(m_Arm->LocalEuler().z, 360.f), degrees, 1) << value;
    }
    Play(3);
    EXPECT_NEAR(std::remainder(m_Arm->LocalEuler().z, 360.f), -30, 1) << "time alone does not move it";
}

TEST_F(AnimatorTest, AFlagFadesIntoItsClipAndOutAgain) {
    Animator& animator =
        StartWith({{Clip::Loop("Idle", 1), Clip::Loop("Wave", 1).Turn("Arm", {{0, {0, 80, 0}}})},
                   {{.To = "Wave", .If = "Waving", .Fade = 0.5f}, {.To = "Idle", .Unless = "Waving"}}});
    animator.SetFlag("Waving", true);
    Play(0.25f);
    // Half of the 0.5 second fade gives half of the 80 degrees.
    EXPECT_NEAR(m_Arm->LocalEuler().y, 40, 0.1f);
    Play(2);
    EXPECT_NEAR(m_Arm->LocalEuler().y, 80, 0.1f);
    animator.SetFlag("Waving", false);
    Play(0.2f);
    EXPECT_THAT(m_Arm->Forward(), IsNear(kForward));
}

TEST_F(AnimatorTest, CuesComeInOrderOncePerPass) {
    for (bool loops : {false, true}) {
        Clip clip = Clip::Once("Count", 0.5f).Raise(0.5f, "c").Raise(0, "a").Raise(0.2f, "b");
        clip.Loops = loops;
        Animator& animator = StartWith({{clip}, {}});
        std::string heard;
        animator.OnCue.Add(&animator, [&heard](const std::string& cue) { heard += cue; });
        Play(1.1f);
        // The cue at 0.5 sits on the clip's very end and must still be heard. In 1.1 seconds the
        // loop makes two passes and starts a third, hence the last "a".
        EXPECT_EQ(heard, loops ? "abcabca" : "abc");
    }
}

TEST_F(AnimatorTest, ACopyMadeMidClipCarriesOnWithItsOwnLimbsWhileTheDisabledOriginalHolds) {
    Animator& original = StartWith({{Lift()}, {}});
    Play(0.25f);
    const Ref<Object> copiedArm = Copy(original).Owner().FindChild("Arm");
    original.SetEnabled(false);
    Play(1);
    EXPECT_THAT(copiedArm->LocalPosition(), IsNear({1, 2, 0}));
    EXPECT_THAT(m_Arm->LocalPosition(), IsNear({1, 1, 0}));
}

TEST_F(AnimatorTest, AMisnamedTargetFaultsOnceAndADestroyedOneNever) {
    StartWith({{Lift().Turn("Leg", {})}, {}});
    Frames(3);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Leg")));
    Destroy(m_Arm);
    Frames(3);
}

}
}
