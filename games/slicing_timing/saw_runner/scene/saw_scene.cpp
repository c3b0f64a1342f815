/*
 * Builds the saw run in code: the saw with its slicer and sparks, the obstacle templates, a track
 * that keeps pace with it, the camera and the screens. AddSaw comes first because the slicer,
 * track, camera and screens all hang on or point at the controller it returns. Obstacles are made
 * once as templates, and the spawner holds the cuttable and the deadly ones in separate lists. The
 * lane's width and the blade's radius are shared constants, so that what is seen and what collides
 * agree.
 */
#include "games/slicing_timing/saw_runner/scene/saw_scene.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "framework/motion/follow_game_object.h"
#include "framework/ui/keep_in_sight.h"
#include "games/slicing_timing/common/run_end_line.h"
#include "games/slicing_timing/common/scene/cuttable.h"
#include "games/slicing_timing/saw_runner/cut_counter.h"
#include "games/slicing_timing/saw_runner/saw.h"
#include "kit/effects/effects.h"
#include "kit/icons.h"
#include "kit/models/model.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::slicing_timing {
namespace {

using namespace kit;

/// Says how to play until the first touch.
class HowToUntilTouched : public Component {
    void OnFrame() override {
        if (Input::PointerPressed()) Owner().SetActive(false);
    }
};

// Half the lane's width. It limits the saw's slide, sizes the drawn lane (8 across) and sets the
// spawn line (6 across), so the three change together.
constexpr float kHalfWidth = 4;
/// Under the saw, above the restart button's row.
constexpr Spot kHintAt = AtBottom(365);
constexpr const char* kRunOver = "The saw hit steel! Tap the round arrow or press Escape to run again.";
constexpr float kSpawnAhead = 40;
constexpr float kKillBehind = 10;
constexpr float kBladeRadius = 0.9f;

Object& AddObstacle(std::string name, MeshPtr mesh, Color inside, bool kills, Object& sparks) {
    return CuttableTemplate<ObstacleBehavior>(std::move(name), std::move(mesh), inside, kills ? "GameOver" : "Enemy",
                                              sparks);
}

std::vector<Ref<Object>> CuttableTemplates(Object& sparks) {
    struct Kind {
        const char* Name;
        MeshPtr Mesh;
        Color Inside;
    };
    const Color pine = kWood.Lighter(0.35f);
    const Kind kinds[] = {
        {"Crate", Shared(RoundedBox, Vector3(1.4f), 0.12f, kWood), pine},
        {"WideCrate", Shared(RoundedBox, Vector3(2.2f, 1.2f, 1.2f), 0.12f, kWood), pine},
        {"TallCrate", Shared(RoundedBox, Vector3(1.2f, 2.2f, 1.2f), 0.12f, kBrown), pine},
        {"RedCrate", Shared(RoundedBox, Vector3(1.5f), 0.15f, kCoral), kCream},
        {"BlueCrate", Shared(RoundedBox, Vector3(1.3f, 1.6f, 1.3f), 0.15f, kSky), kCream},
        {"Barrel", Shared(Cylinder, 0.7f, 1.6f, kWood, 12), pine},
        {"Drum", Shared(Cylinder, 0.8f, 1.2f, kTeal, 12), kCream},
        {"Melon", Shared(Sphere, 0.85f, kGreen, 12), kRed},
        {"Pumpkin", Shared(Sphere, 0.8f, kOrange, 10), kYellow},
        {"Cheese", Shared(Cylinder, 0.9f, 0.9f, kYellow, 8), kYellow.Lighter(0.3f)},
        {"Bale", Shared(RoundedBox, Vector3(1.8f, 1.1f, 1.1f), 0.3f, kGold), kYellow},
    };
    std::vector<Ref<Object>> templates;
    for (const Kind& kind : kinds) {
        Object& obstacle = AddObstacle(kind.Name, kind.Mesh, kind.Inside, false, sparks);
        // Lifts the template by half its collider's height so that it rests on the ground: a
        // collider 2.2 high puts the centre at 1.1.
        obstacle.SetPosition({0, obstacle.Get<BoxCollider>().Size().y / 2, 0});
        templates.emplace_back(obstacle);
    }
    return templates;
}

// The bands are 1.62 wide against the block's 1.6, so they stand out 0.01 on each side instead of
// sharing its faces, which would flicker.
Shape SteelBlock() {
    return {RoundedBox({1.6f, 1.6f, 1.6f}, 0.1f, kSlate), Box({1.62f, 0.3f, 1.62f}, kRed).At(0, 0.3f, 0),
            Box({1.62f, 0.3f, 1.62f}, kYellow).At(0, -0.3f, 0)};
}

std::vector<Ref<Object>> KillerTemplates(Object& sparks) {
    Object& steel = AddObstacle("Steel", Shared(SteelBlock), kSlate, true, sparks);
    steel.SetPosition({0, 0.8f, 0});
    Object& spikes = AddObstacle("SpikeBall", Shared(Gem, 0.9f, kSilver, 6), kSlate, true, sparks);
    spikes.SetPosition({0, 0.9f, 0});
    return {steel, spikes};
}

// A cylinder's axis runs upright, so the quarter turn about z lays it across the lane and stands
// the disc on edge.
Shape BladeShape() {
    Shape blade{Cylinder(kBladeRadius, 0.08f, kSilver, 16).Turned(0, 0, 90),
                Cylinder(0.25f, 0.2f, kRed, 10).Turned(0, 0, 90)};
    // Each tooth is first moved out to the rim and only then turned about the hub. Twelve steps of
    // 30 degrees close the circle; tooth 3 stands at 90.
    for (int tooth = 0; tooth < 12; ++tooth) {
        blade.Add(
            Cone(0.12f, 0.25f, kSilver, 4).At(0, kBladeRadius + 0.08f, 0).Turned(static_cast<float>(tooth) * 30, 0, 0));
    }
    return blade;
}

Shape GuardShape() {
    return {RoundedBox({0.5f, 0.5f, 1.4f}, 0.15f, kOrange).At(0.45f, kBladeRadius + 0.3f, -0.2f),
            Capsule(0.14f, 1.2f, kInk, 8).Turned(90, 0, 0).At(0.45f, kBladeRadius + 0.6f, -0.9f)};
}

/// Rolls toward the side that the saw glides to, by up to a lean of one unit a frame.
AnimationGraph LeanMoves() {
    // The parameter picks the pose instead of time: -1 gives a roll of 18 degrees, 1 gives -18,
    // and 0 falls halfway, upright.
    constexpr float kMostLean = 1, kMostRoll = 18;
    AnimationGraph graph;
    graph.Clips.push_back(Clip::Loop("Lean", 1)
                              .Turn("", {{0, {0, 0, kMostRoll}}, {1, {0, 0, -kMostRoll}}})
                              .PoseBy("BlendOrientation", -kMostLean, kMostLean));
    return graph;
}

PlayerSawController& AddSaw() {
    Object& saw = NewObject("Saw");
    saw.Add<KeepInSight>();
    auto& body = saw.Add<Body>();
    // Kinematic and free of gravity, the body takes part in contacts without being pushed or
    // pulled down.
    body.SetKinematic(true);
    body.UseGravity = false;
    // Raised by one radius, as the blade's model is below, so both touch the ground at y = 0.
    saw.Add<SphereCollider>(kBladeRadius).SetCenter({0, kBladeRadius, 0});
    auto& controller = saw.Add<PlayerSawController>();
    controller.speedSaw = 7;
    controller.maxPosX = kHalfWidth;
    // The first child leans into a slide; the blade spins inside it.
    Object& look = saw.AddChild("Look");
    look.Add<Animator>(LeanMoves());
    controller.sawModel = Model(look, "Blade", Shared(BladeShape), {0, kBladeRadius, 0});
    Model(look, "Guard", Shared(GuardShape));
    controller.sparkParticles = Sparks(saw.AddChild("Sparks").SetLocalPosition({0, 0.2f, kBladeRadius}));
    Sparks(controller.sparkParticles->Owner().AddChild("MoreSparks"), kOrange);
    Object& blast = NewTemplate("Blast");
    Explosion(blast);
    // Explosion must run first, since it gives the template the particle system found here.
    // Playing on enable lets a copy go off without a separate call.
    blast.Find<ParticleSystem>()->PlayWhenEnabled = true;
    controller.dieParticles = blast;
    return controller;
}

/// The ground, the spawn line ahead and the kill zone behind, which travel with the saw.
void AddTravellers(PlayerSawController& saw, SpawnerObstacles& spawner) {
    auto& follow = NewObject("Track").Add<FollowGameObject>();
    follow.Target = saw.Owner();
    // Z is the direction of the run; a track that also followed x would drag the lane sideways
    // with the saw.
    follow.Z = true;
    Object& track = follow.Owner();
    Backdrop(track, "Ground", Shared(Sheet, 60, 200, kGrass), {0, 0, 40});
    Backdrop(track, "Lane", Shared(Sheet, 2 * kHalfWidth, 200, kSand), {0, 0.02f, 40});
    spawner.spawner =
        track.AddChild("SpawnLine").SetLocalPosition({0, 0, kSpawnAhead}).SetLocalScale({2 * (kHalfWidth - 1), 1, 1});
    Object& kill = track.AddChild("KillZone").SetTag("KillZone").SetLocalPosition({0, 2, -kKillBehind});
    kill.Add<BoxCollider>(Vector3(30, 6, 1)).SetTrigger();
    kill.Add<Body>().SetKinematic(true);
}

void AddSlicer(PlayerSawController& saw) {
    auto& slicer = saw.Owner().AddChild("SliceZone").Add<MeshSlicer>();
    slicer.Owner().SetLocalPosition({0, 1, 1}).SetLocalScale({0.6f, 1.5f, 1.5f});
    slicer.SliceZone = slicer.Owner().Add<BoxCollider>(Vector3(0.01f));
    slicer.SliceZone->SetTrigger();
    // The quarter turn about z lays the plane's local up across the lane, so left and right become
    // its two sides.
    slicer.Slicer = saw.Owner().AddChild("Plane").SetLocalEuler({0, 0, 90}).Add<PlaneSlicer>();
}

void AddCameraRig(PlayerSawController& saw) {
    Object& rig = NewObject("CameraRig");
    Camera& camera = Stage(Mood::Day, {0, 6.5f, -7}, {0, 0, 5}, 80);
    // Fog closes at the distance where the camera stops drawing, so the ground fades out instead
    // of ending in a hard edge.
    Environment::Current().FogEnd = camera.FarPlane = 70;
    // Stage has already placed the camera; keeping the world pose stops the new parent from
    // shifting that view.
    camera.Owner().SetParent(rig, Keep::WorldPose);
    auto& controller = rig.Add<CameraController_Kastu>();
    controller.target = saw.Owner();
    controller.pivot = NewObject("Pivot");
}

void AddScreens(PlayerSawController& saw) {
    auto& ui = Interface();
    TouchSurface(ui).Add<ControlManager_Zerpo>();
    Text(ui, "0", AtTop(120), 96).Owner().Add<CutCounter>();
    InputButton(ui, "Jump", Glyph::Retry, AtBottom(200, 380)).Owner().SetName("retry");
    // Fury's banner waits unseen until fury slides it across.
    Object& banner = Group(SafeArea(ui), "FuryBanner", AtCenter(360), {1080, 200});
    saw.canvasFury = banner.Add<CanvasGroup>();
    saw.canvasFury->Alpha = 0;
    // An invisible banner could still catch touches, so it is told to let them through to the
    // steering.
    saw.canvasFury->BlocksTouches = saw.canvasFury->Interactable = false;
    saw.furyText = Text(banner, "FURY!", AtCenter(), 150, kOrange);
    // Hint hands back its inner label, so the parent is fetched: hiding that takes away the text
    // together with what surrounds it.
    Object& howTo = *Hint(ui, kSawHowToPlay, kHintAt).Owner().Parent();
    howTo.Add<HowToUntilTouched>();
    auto& end = ui.Owner().Add<RunEndLine>();
    end.Line = Hint(ui, kRunOver, kHintAt);
    end.Replaces = howTo;
    end.ShowOn(saw.Died, kRunOver);
}

}

void BuildSawScene() {
    AddSounds();
    PlayerSawController& saw = AddSaw();
    AddSlicer(saw);
    auto& spawner = NewObject("Spawner").Add<SpawnerObstacles>();
    spawner.obstaclesContainer = NewObject("Obstacles");
    Object& sparks = NewTemplate("CutSparks");
    Sparks(sparks).PlayWhenEnabled = true;
    // The sparks template must exist before either list, as each obstacle is given a reference to
    // it.
    spawner.templateAllObstacles = CuttableTemplates(sparks);
    spawner.templateAllIndesctructibles = KillerTemplates(sparks);
    AddTravellers(saw, spawner);
    AddCameraRig(saw);
    AddScreens(saw);
}

}
