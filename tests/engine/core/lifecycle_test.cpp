/*
 * Pins down the order in which components are created, enabled, given their first frame, run and
 * destroyed, and how events, copies and the object tree behave around that. Probes log each step
 * as "name.step", and a hook lets a test act from inside a step; Probe::Take hands over the log,
 * so tests call it early to drop steps they don't care about. Start begins a fresh run, and Frames
 * moves it on.
 */
#include "tests/engine/core/probe.h"

namespace recess {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Lifecycle = EngineTest;

TEST_F(Lifecycle, ALoadCreatesInTheOrderOfAddingWithFieldsSetAndBeforeAnyFirstFrame) {
    int seen = 0;
    Start([&] {
        // Object "b" is made first but gets its probe second, so the expected order shows that
        // adding the component counts, not making the object.
        Object& second = NewObject("b");
        Probe& first = NewProbe("a");
        second.Add<Probe>();
        NewProbe("off").Owner().SetActive(false);
        first.Hooks["created"] = [&](Probe& probe) { seen = probe.Value; };
        // Set after the hook and still seen by it, since creation waits until the whole load
        // function has returned.
        first.Value = 7;
    });
    Frames();
    EXPECT_EQ(seen, 7);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.created", "a.enabled", "b.created", "b.enabled", "a.first", "b.first",
                                           "a.frame", "b.frame"));
}

TEST_F(Lifecycle, ActivationCreatesInsideTheCallAndKeepsThePlaceInTheOrder) {
    Ref<Object> hidden;
    Start([&] {
        hidden = NewObject("parent").SetActive(false);
        hidden->AddChild("a").Add<Probe>();
        NewProbe("b");
    });
    Frames();
    Probe::Take();
    hidden->SetActive(true);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.created", "a.enabled"));
    // Switched off and on before its first frame, the probe is not created again, and its first
    // frame is still to come. It then runs ahead of "b", because it was added earlier.
    hidden->SetActive(false).SetActive(true);
    Frames();
    EXPECT_THAT(Probe::Take(), ElementsAre("a.disabled", "a.enabled", "a.first", "a.frame", "b.frame"));
}

TEST_F(Lifecycle, AComponentMayEndItselfInAnyStep) {
    const std::function<void(Probe&)> endings[] = {
        [](Probe& probe) { probe.Owner().SetActive(false); },
        [](Probe& probe) { Destroy(probe.Owner()); },
        [](Probe& probe) { DestroyNow(probe.Owner()); },
        [](Probe& probe) { DestroyComponent(probe); },
    };
    for (const char* step : {"created", "enabled", "first", "frame"}) {
        for (const auto& ending : endings) {
            Start([&] {
                // The hook goes on using the probe after ending it, so even DestroyNow must leave
                // the memory valid until the step returns.
                NewProbe("a").Hooks[step] = [&](Probe& probe) {
                    ending(probe);
                    probe.Value = Count(probe.Name());
                };
                NewProbe("b");
            });
            Frames();
            Probe::Take();
            // The frame before may still hold steps of "a" from ahead of its end; from here on
            // only "b" may run.
            Frames();
            EXPECT_THAT(Probe::Take(), ElementsAre("b.frame")) << step;
        }
    }
}

TEST_F(Lifecycle, AStepMayDestroyOthersBeforeOrAfterItInTheOrder) {
    // One before has had its turn in this frame, and is freed before the next: no later frame may reach it.
    for (const std::string target : {"before", "after"}) {
        const std::string survivor = target == "before" ? "after" : "before";
        Start([&] {
            NewProbe("before");
            NewProbe("a").Hooks["frame"] = [&](Probe& probe) {
                // The exchange returns 0 just once, so the target is destroyed in the first frame
                // and not looked up again later.
                if (!std::exchange(probe.Value, 1)) DestroyNow(FindByName(target));
            };
            NewProbe("after");
        });
        Frames();
        const std::vector<std::string> steps = Probe::Take();
        EXPECT_THAT(steps, AllOf(Contains(target + ".destroyed"), Contains(survivor + ".frame"))) << target;
        // "before" had already run when "a" destroyed it, so it has one frame step; "after" loses
        // its turn in the same frame.
        EXPECT_EQ(std::ranges::count(steps, target + ".frame"), target == "before" ? 1 : 0) << target;
        Frames(2);
        const auto frame = target == "before" ? std::vector<std::string>{"a.frame", "after.frame"}
                                              : std::vector<std::string>{"before.frame", "a.frame"};
        EXPECT_THAT(Probe::Take(), ElementsAre(frame[0], frame[1], frame[0], frame[1])) << target;
    }
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndSkipsTheFirstFrame) {
    Start();
    const Ref<Probe> probe = NewProbe("a");
    probe->Friend = probe->Owner().AddChild("child");
    // Its object is never active, so this probe is never created and must not log a destroyed step
    // either.
    probe->Owner().AddChild("never").SetActive(false).Add<Probe>();
    bool sawChild = false;
    // A dying parent can still reach its child here: the destroyed step runs before the child's
    // reference goes empty.
    probe->Hooks["destroyed"] = [&](Probe& dying) { sawChild = static_cast<bool>(dying.Friend); };
    Destroy(probe->Owner());
    EXPECT_TRUE(probe);
    Frames();
    EXPECT_FALSE(probe);
    EXPECT_TRUE(sawChild);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.created", "a.enabled", "a.disabled", "a.destroyed"));

    const Ref<Object> later = NewObject("later");
    Destroy(later, 0.5f);
    // The delay of 0.5 seconds is 30 frames: alive after 29, gone after one more.
    Frames(29);
    EXPECT_TRUE(later);
    Frames();
    EXPECT_FALSE(later);
    EXPECT_FALSE(probe) << "a reused slot must not revive an old reference";
}

TEST_F(Lifecycle, AnEmptyReferenceAbandonsOnlyThatStep) {
    Start([] {
        // The empty Friend must stop this step before Value is assigned. The fault names the
        // component, its object and the step, and "b" still gets its turn.
        NewProbe("a").Hooks["frame"] = [](Probe& probe) { probe.Value = probe.Friend->ChildCount() + 1; };
        NewProbe("b");
    });
    Frames();
    EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr("Probe on \"a\""), HasSubstr("frame"))));
    EXPECT_THAT(Probe::Take(), Contains("b.frame"));
}

TEST_F(Lifecycle, AReloadEndsTheOldSceneFirstAndSparesKeptObjects) {
    Start([] { NewProbe("scene"); });
    Object& kept = NewObject("kept");
    const Ref<Object> child = kept.AddChild("child");
    const Ref<Object> pattern = NewTemplate("template");
    KeepAcrossLoads(kept);
    Time::SetScale(0.5f);
    Play(1);
    ReloadScene();
    Probe::Take();
    Frames();
    // The reload waits for the frame's end, so the old scene runs once more. The new one gets its
    // first step in the same frame but no frame step yet.
    EXPECT_THAT(Probe::Take(), ElementsAre("scene.frame", "scene.disabled", "scene.destroyed", "scene.created",
                                           "scene.enabled", "scene.first"));
    EXPECT_TRUE(child);
    EXPECT_FALSE(pattern);
    EXPECT_EQ(Time::SinceLoad(), 0);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Lifecycle, ANewRunForgetsClassWideState) {
    // Statics outlive a run, so the second Start has to put the counter back to 3 and drop the
    // event's listener.
    static RunScoped<int> counter{3};
    static Event<> event;
    int calls = 0;
    Start();
    counter = 9;
    event.Add(NewObject("listener"), [&] { ++calls; });
    Start();
    event.Raise();
    EXPECT_EQ(*counter, 3);
    EXPECT_EQ(calls, 0);
}

TEST_F(Lifecycle, AnEventCallsASnapshotInOrderAndSkipsTheDestroyed) {
    Start();
    Event<int> event;
    std::string calls;
    Object &a = NewObject("a"), &b = NewObject("b"), &c = NewObject("c");
    event.Add(a, [&](int n) {
        calls += fmt::format("a{}", n);
        DestroyNow(b);
        // Both listeners of "c" go at once, but the raise under way still calls them from its
        // snapshot. "b" is skipped even so, because its owner is destroyed. The second raise
        // reaches "a" alone.
        event.Remove(&c);
    });
    event.Add(b, [&] { calls += "b"; });
    event.Add(c, [&] { calls += "c"; });
    event.Add(c, [&] { calls += "c"; });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, "a1cca2");
}

struct Role {
    virtual ~Role() = default;
    int Rank = 0;
};

// With Role as the first base, a Role pointer and a Probe pointer to one Gadget are different
// addresses, so a copy must redirect each reference by its own type.
struct Gadget : Role, Probe {
    Ref<Role> Boss;
    Ref<Object> Outsider;
    Event<> OnPoke;

    void Poke() { ++Value; }
};

using Copying = EngineTest;

TEST_F(Copying, ReferencesIntoTheTreeFollowTheCopyAndOthersStay) {
    Start();
    Object& outsider = NewObject("outsider");
    Gadget& original = NewTemplate("gadget").Add<Gadget>();
    Gadget& part = original.Owner().AddChild("part").Add<Gadget>();
    original.Friend = part.Owner();
    original.Outsider = outsider;
    original.Rank = 4;
    part.Boss = original;
    original.OnPoke.Add(part, &Gadget::Poke);
    Vector3 createdAt;
    // The hook is copied along with the gadget and runs for the copy, which must already stand at
    // its new place when it is created.
    original.Hooks["created"] = [&](Probe& probe) { createdAt = probe.Owner().Position(); };
    // Neither the template nor its part counts as being in the scene, and no step has run for
    // them.
    EXPECT_FALSE(FindInScene<Role>());
    EXPECT_THAT(Probe::Take(), IsEmpty());

    Gadget& copy = Copy(original, {1, 2, 3}, kNoRotation);
    EXPECT_THAT(Probe::Take(), ElementsAre("gadget.created", "gadget.enabled", "part.created", "part.enabled"));
    EXPECT_EQ(createdAt, Vector3(1, 2, 3));
    Gadget& copiedPart = copy.Owner().Child(0).Get<Gadget>();
    EXPECT_TRUE(copy.Friend == &copiedPart.Owner());
    EXPECT_TRUE(copy.Outsider == &outsider);
    EXPECT_TRUE(copiedPart.Boss == FindInScene<Role>());
    // The part's own Rank is 0, so 4 proves that Boss leads to the copied root.
    EXPECT_EQ(copiedPart.Boss->Rank, 4);
    copy.OnPoke.Raise();
    // The listener was bound to the original part; raising the copy's event must poke the copied
    // part instead.
    EXPECT_EQ(copiedPart.Value, 1);
    EXPECT_EQ(part.Value, 0);
}

using Tree = EngineTest;

TEST_F(Tree, ReparentingKeepsTheWorldPoseAndChildrenFollowTheirParent) {
    Start();
    Object& parent = NewObject("parent").SetPosition({1, 0, 0}).SetEuler({0, 90, 0}).SetLocalScale(2);
    Object& child = NewObject("child").SetPosition({5, 0, 0});
    child.SetParent(parent);
    // The child is 4 units along x, which is the turned parent's forward; divided by the scale of
    // 2, that is 2 along local z. Once the parent turns back, the same 2 becomes 4 along world z,
    // giving (1, 0, 4).
    EXPECT_THAT(child.LocalPosition(), IsNear({0, 0, 2}));
    EXPECT_THAT(child.Forward(), IsNear(kForward));
    EXPECT_THAT(child.Scale(), IsNear(Vector3(1)));
    parent.SetEuler({0, 0, 0});
    EXPECT_THAT(child.Position(), IsNear({1, 0, 4}));

    // A scale of zero cannot be inverted, so no local position can reach (9, 9, 9). The child
    // collapses onto its parent and must keep that finite position when detached.
    parent.SetLocalScale(0);
    child.SetPosition({9, 9, 9}).SetParent(nullptr);
    EXPECT_THAT(child.Position(), IsNear({1, 0, 0}));
}

TEST_F(Tree, RefusesCyclesAndPosesThatAreNotFinite) {
    Start();
    Object& parent = NewObject("parent");
    Object& child = parent.AddChild("child");
    EXPECT_FALSE(Guard(&parent, "test", [&] { parent.SetParent(child); }));
    EXPECT_FALSE(Guard(&parent, "test", [&] { parent.SetPosition({NAN, 0, 0}); }));
    EXPECT_EQ(TakeFaults().size(), 2);
    // A pose that had been stored despite the fault would show up here, as the child follows its
    // parent.
    EXPECT_EQ(child.Position(), Vector3(0));
}

TEST_F(Tree, SearchesSeeActiveObjectsInChildOrder) {
    Start();
    Object& parent = NewObject("parent");
    for (const char* name : {"a", "b", "c"}) parent.AddChild(name).SetTag("Star");
    // The order is now c, a, b, so a search for the tag meets "c" first.
    parent.Child(2).SetSiblingIndex(0);
    EXPECT_EQ(FindByTag("Star")->Name(), "c");
    // Inactive children keep their place and still count for Child: the order becomes a, c, b,
    // while the searches pass over "c".
    parent.Child(0).SetActive(false).SetSiblingIndex(1);
    EXPECT_EQ(parent.Child(1).Name(), "c");
    EXPECT_EQ(FindAllByTag("Star").size(), 2);
    EXPECT_FALSE(FindByName("c"));
}

}
}
