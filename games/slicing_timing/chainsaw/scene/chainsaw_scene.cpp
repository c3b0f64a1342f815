/*
 * Builds the whole scene of a chainsaw run for one of three modes, at the level kept in the prefs.
 * The chainsaw is made first, since the slicer, the sounds, the camera and the screens are all
 * tied to it. Then comes a course: a plank road with crossing enemies for holding, or a row of
 * islands with blocks and posts for the two hopping modes. The course hands back its islands and
 * its length, from which the lake is placed. Tags and the order of children tie the built objects
 * to the components that run them, so neither can be changed here alone.
 */
#include "games/slicing_timing/chainsaw/scene/chainsaw_scene.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_3d.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/input/after_play.h"
#include "framework/motion/follow_game_object.h"
#include "framework/motion/motion_scripts.h"
#include "framework/motion/tween_components.h"
#include "framework/ui/keep_in_sight.h"
#include "framework/ui/ui_controller.h"
#include "games/slicing_timing/chainsaw/chainsaw.h"
#include "games/slicing_timing/chainsaw/rising_post.h"
#include "games/slicing_timing/common/run_end_line.h"
#include "games/slicing_timing/common/scene/cuttable.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/pickups.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::slicing_timing {
namespace {

using namespace kit;

enum class Mode { Hold, Tap, Charge };

// Heights: the lake, the land of an island, and the stump that the chainsaw stands on, at 0.
constexpr float kWaterLevel = -0.8f;
constexpr float kLand = -0.5f;
constexpr float kIslandRadius = 4.2f;
// Height of the bar's middle, shared by the models, the cutting box, the slicer and the road's
// spawn points, so that they move together when it changes.
constexpr float kBarHeight = 1.2f;
constexpr float kFinishGap = 12;
/// Where the finish arch stands on the last island, from its middle, where a hop lands.
constexpr float kArchBeyondLanding = 2.2f;
/// Where the road's finish line and arch stand on the last island, before its middle.
constexpr float kRoadFinish = -1.6f;
constexpr int kMostLevel = 1000;
constexpr const char* kNextLevel = "Tap for the next level";
/// The chainsaw is drawn larger than the box that it cuts with, to read well from behind.
constexpr float kChainsawSize = 1.25f;

int StoredLevel() {
    // A stored level below 1 counts as 1. The courses rely on it: `IslandCourse` steps past its
    // first gap, and a strongly negative level would leave it no gaps at all.
    return std::clamp(Prefs::GetInt(LevelManager::Key_CurrentLevel, 1), 1, kMostLevel);
}

// The chainsaw.

Shape MotorShape() {
    return {RoundedBox({0.75f, 0.62f, 0.95f}, 0.16f, kOrange).At(0, kBarHeight + 0.05f, -0.75f),
            RoundedBox({0.5f, 0.2f, 0.7f}, 0.08f, kInk).At(0, kBarHeight + 0.42f, -0.8f),
            Tube({{0, kBarHeight + 0.3f, -1.1f},
                  {0, kBarHeight + 0.75f, -0.95f},
                  {0, kBarHeight + 0.75f, -0.45f},
                  {0, kBarHeight + 0.35f, -0.3f}},
                 0.07f, kInk, 6),
            Box({0.08f, 0.26f, 1.5f}, kSilver).At(0, kBarHeight, 0.35f),
            Box({0.1f, 0.06f, 1.5f}, kSlate).At(0, kBarHeight + 0.14f, 0.35f),
            Box({0.1f, 0.06f, 1.5f}, kSlate).At(0, kBarHeight - 0.14f, 0.35f)};
}

/// The toothed nose of the bar, which spins about its x axis.
Shape ChainShape() {
    Shape chain{Cylinder(0.19f, 0.1f, kSlate, 12).Turned(0, 0, 90)};
    for (int tooth = 0; tooth < 10; ++tooth) {
        // Moved out first and turned after, so that the turn carries each tooth around the hub:
        // ten steps of 36 degrees close the circle. The other way round they would all stand on
        // one spot.
        chain.Add(Cone(0.07f, 0.16f, kInk, 4).At(0, 0.22f, 0).Turned(static_cast<float>(tooth) * 36, 0, 0));
    }
    return chain;
}

Shape GhostShape() {
    return {Ring(0.8f, 1.05f, kYellow, 32), Disc(0.8f, kYellow.WithAlpha(0.35f), 32),
            Cone(0.3f, 0.5f, kYellow, 8).Turned(180, 0, 0).At(0, 1.2f, 0)};
}

PlayerChainSawController& AddChainsaw(Mode mode) {
    Object& saw = NewObject("Chainsaw");
    saw.Add<KeepInSight>();
    auto& body = saw.Add<Body>();
    body.SetKinematic(true);
    body.UseGravity = false;
    // Reaches from -0.6 to 1.6 along z and from 0.6 to 1.8 in height. It sits on the chainsaw's
    // root, so the larger drawing scale of the holder does not widen it.
    saw.Add<BoxCollider>(Vector3(0.7f, 1.2f, 2.2f)).SetCenter({0, kBarHeight, 0.5f}).SetTrigger();
    auto& controller = saw.Add<PlayerChainSawController>();
    // `isHoldingControl` stands for charging, as `IsCharging` shows, not for `Mode::Hold`, in
    // which both flags stay false.
    controller.isTapingControl = mode == Mode::Tap;
    controller.isHoldingControl = mode == Mode::Charge;
    controller.moveSpeed = 4.5f;

    // The controller takes the parent of `chainsawModel` for the part it shakes, so the chain has
    // to hang directly below the holder, next to the motor, for both to shake together.
    Object& holder = saw.AddChild("Holder").SetLocalScale(kChainsawSize);
    Model(holder, "Motor", Shared(MotorShape));
    controller.chainsawModel = Model(holder, "Chain", Shared(ChainShape), {0, kBarHeight, 1.12f});
    controller.sparkParticles = Sparks(holder.AddChild("Sparks").SetLocalPosition({0, kBarHeight, 1.2f}));
    // Must stay the first child of the sparks: the controller switches that one along with them.
    Sparks(controller.sparkParticles->Owner().AddChild("MoreSparks"), kOrange);

    Object& blast = NewTemplate("Blast");
    Explosion(blast).PlayWhenEnabled = true;
    controller.dieParticles = blast;
    Object& cheer = NewTemplate("Cheer");
    Confetti(cheer.AddChild("Left").SetLocalPosition({-2, 0, 2})).PlayWhenEnabled = true;
    Confetti(cheer.AddChild("Right").SetLocalPosition({2, 0, 2})).PlayWhenEnabled = true;
    controller.victoryParticles = cheer;

    // Left null in the other modes, because having a ghost also makes the hops keep to real time.
    if (mode == Mode::Charge) {
        controller.ghost = Unlit(saw, "Ghost", Shared(GhostShape));
        controller.ghost->SetActive(false);
    }
    return controller;
}

void AddSlicer(PlayerChainSawController& saw) {
    // The zone and the plane hang on the chainsaw's root, not on the holder, so that its shaking,
    // tilting and scale do not reach the cut.
    auto& slicer = saw.Owner().AddChild("SliceZone").Add<MeshSlicer_Zerpo>();
    slicer.Owner().SetLocalPosition({0, kBarHeight, 1.2f}).SetLocalScale({0.6f, 1.2f, 1.6f});
    slicer.SliceZone = slicer.Owner().Add<BoxCollider>(Vector3(0.01f));
    slicer.SliceZone->SetTrigger();
    // Upright along the way, so that what is cut falls apart to the left and the right.
    slicer.Slicer =
        saw.Owner().AddChild("Plane").SetLocalPosition({0, kBarHeight, 1}).SetLocalEuler({0, 0, 90}).Add<PlaneSlicer>();
}

// What is cut, and what kills.

Object& Cuttable(std::string name, MeshPtr mesh, Color inside, Object& sparks) {
    return CuttableTemplate<ObstacleOnRoadBehavior>(std::move(name), std::move(mesh), inside, "Enemy", sparks);
}

std::vector<Ref<Object>> IslandObstacles(Object& sparks) {
    struct Kind {
        const char* Name;
        MeshPtr Mesh;
        Color Inside;
    };
    const Color pine = kWood.Lighter(0.35f);
    const Kind kinds[] = {
        {"Log", Shared(Cylinder, 0.4f, 2.6f, kWood, 12), pine},
        {"Trunk", Shared(Cylinder, 0.5f, 2.2f, kBrown, 10), pine},
        {"Plank", Shared(RoundedBox, Vector3(0.5f, 2.6f, 0.5f), 0.1f, kWood), pine},
        {"Crate", Shared(RoundedBox, Vector3(1.3f), 0.12f, kWood), pine},
        {"Pumpkin", Shared(Sphere, 0.8f, kOrange, 12), kYellow},
        {"Melon", Shared(Sphere, 0.75f, kGreen, 12), kRed},
        {"IceBlock", Shared(RoundedBox, Vector3(1.1f, 1.7f, 1.1f), 0.15f, kSky), kSnow},
    };
    std::vector<Ref<Object>> templates;
    for (const Kind& kind : kinds) templates.emplace_back(Cuttable(kind.Name, kind.Mesh, kind.Inside, sparks));
    return templates;
}

Shape PostShape() {
    Shape post{Cylinder(0.32f, 3, kSlate, 12)};
    for (int band = 0; band < 3; ++band) {
        post.Add(Cylinder(0.34f, 0.3f, band % 2 == 0 ? kRed : kYellow, 12).At(0, 0.9f + 0.35f * band, 0));
    }
    post.Add(Cone(0.3f, 0.45f, kSilver, 8).At(0, 1.7f, 0));
    return post;
}

/// A steel post in the water between two islands, which rises into the chainsaw's way and ducks back under.
void AddPost(float z, float period, float offset) {
    constexpr float kPostTop = 1.7f, kUnderWater = kWaterLevel - 0.25f;
    // At rest the top is at -1.05, a quarter below the water, and the middle `kPostTop` lower, at
    // -2.75. `RisingPost` takes this height for its resting place on its first frame. The lift of
    // 3.1 then brings the top to 2.05, past the chainsaw's box, which ends at 1.8.
    Object& post = Model({}, "Post", Shared(PostShape), {0, kUnderWater - kPostTop, z});
    post.SetTag("GameOver");
    post.Add<CapsuleCollider>(0.35f, 3.4f).SetTrigger();
    auto& rising = post.Add<RisingPost>();
    rising.Period = period;
    rising.Offset = offset;
    rising.Lift = 3.1f;
    Ripple(post.AddChild("Ripple").SetLocalPosition({0, kPostTop, 0}), kWhite);
}

// The islands.

Shape StumpShape() {
    return {Cylinder(0.9f, 0.6f, kBrown, 14).At(0, -0.3f, 0), Disc(0.82f, kWood.Lighter(0.2f), 14).At(0, 0.005f, 0),
            Ring(0.35f, 0.42f, kWood, 14).At(0, 0.01f, 0)};
}

/// An island at `z`: the stump that sinks once the chainsaw has landed, then its land, which stays.
Object& AddIsland(Object& lake, std::string name, float z, int seed) {
    Object& island = lake.AddChild(std::move(name)).SetPosition({0, 0, z});
    // Has to be the first child, because that is the one the controller sinks. Its collider ends
    // at 0, the height the chainsaw stands at.
    Object& stump = Model(island, "Stump", Shared(StumpShape));
    stump.Add<BoxCollider>(Vector3(1.6f, 0.6f, 1.6f)).SetCenter({0, -0.3f, 0});
    Object& land = Backdrop(island, "Land", Shared(GroundDisc, kIslandRadius, kGrass, kSand), {0, kLand, 0});
    land.Add<BoxCollider>(Vector3(2 * kIslandRadius, 1, 2 * kIslandRadius)).SetCenter({0, -0.5f, 0});
    const float side = seed % 2 == 0 ? 1.f : -1.f;
    Model(island, "Palm", Shared(PalmTree), {2.8f * side, kLand, 0.6f}).SetLocalScale(0.8f);
    Model(island, "Rock", Shared(Rock, kSilver, seed % 3), {-2.9f * side, kLand, -1.2f}).SetLocalScale(0.6f);
    Model(island, "Bush", Shared(Bush, kGreen), {-2.5f * side, kLand, 1.8f}).SetLocalScale(0.7f);
    return island;
}

void AddBlock(Object& island) {
    // Stands before the island's middle, so that the obstacle above it is met ahead of the landing
    // place. The spawner finds blocks by their tag.
    Object& block = island.AddChild("Block").SetLocalPosition({0, kLand, -2.3f});
    block.SetTag("Block");
    Model(block, "Base", Shared(Cylinder, 0.55f, 0.12f, kSand.Darker(0.1f), 12), {0, 0.06f, 0});
}

Shape ArchShape() {
    return {Cylinder(0.18f, 3.6f, kWhite, 10).At(-2, 1.8f, 0), Cylinder(0.18f, 3.6f, kWhite, 10).At(2, 1.8f, 0),
            RoundedBox({4.6f, 0.7f, 0.2f}, 0.1f, kPurple).At(0, 3.5f, 0), Sphere(0.3f, kGold, 10).At(-2, 3.75f, 0),
            Sphere(0.3f, kGold, 10).At(2, 3.75f, 0)};
}

/// The last island: the finish line at `lineAt` along it, under an arch at `archAt`, and the prizes that rain down on
/// it at the end.
void AddFinish(Object& island, float archAt, float lineAt) {
    Object& arch = Model(island, "FinishArch", Shared(ArchShape), {0, kLand, archAt});
    for (int square = 0; square < 8; ++square) {
        // Eight squares of 0.5, with middles from -1.75 to 1.75, fill the arch from -2 to 2, where
        // its pillars stand.
        Model(arch, "Check", Shared(Box, Vector3(0.5f, 0.3f, 0.05f), square % 2 == 0 ? kWhite : kInk),
              {-1.75f + 0.5f * static_cast<float>(square), 3.5f, -0.12f});
    }
    Object& line = island.AddChild("FinishLine").SetLocalPosition({0, 1.5f, lineAt});
    line.SetTag("Finish");
    line.Add<BoxCollider>(Vector3(3.6f, 3, 0.4f)).SetTrigger();

    Object& area = island.AddChild("Prizes");
    auto& manager = NewObject("ObstaclesManager").Add<ObstaclesManager>();
    // The scale is the size of the area, 6 by 4, and the parent, `Prizes`, holds what is dropped,
    // so the gifts below go into `area`, beside the drop area.
    manager.spawnerObstaclesFinish = area.AddChild("DropArea").SetLocalPosition({0, 7, 1.5f}).SetLocalScale({6, 1, 4});
    // First child of the drop area, so that the manager switches it on at the end.
    Object& party = manager.spawnerObstaclesFinish->AddChild("Party");
    party.SetActive(false);
    // Placed in world space, as the height and scale of the drop area would carry a local position
    // off. The island has to be in place by now.
    Glitter(party.AddChild("Glitter").SetPosition(island.Position() + Vector3(0, 1.5f, 1)), kGold);
    const Color wraps[] = {kPink, kSky, kMint, kLilac, kCoral, kYellow};
    for (int gift = 0; gift < 6; ++gift) {
        // Two rows of three: the lower starts at -3.1, the upper at -2.5 and 0.7 higher, which is
        // a gift's size, so that it rests on the row below.
        const float x = -3.1f + 1.25f * static_cast<float>(gift % 3) + (gift < 3 ? 0 : 0.6f);
        Object& box =
            SolidBox(area, "Gift", Vector3(0.7f), wraps[gift], {x, kLand + 0.35f + (gift < 3 ? 0 : 0.7f), 3.2f});
        box.SetTag("Enemy");
        box.Add<Body>().Mass = 0.5f;
    }
}

// The modes' courses.

struct Course {
    // From start to finish. On the road only the two ends are listed, not the crossings.
    std::vector<Ref<Object>> Islands;
    // The middle of the last island, not the finish line, which may stand before it.
    float FinishZ = 0;
};

/// Islands one after another, with a block to stand an obstacle on each but the first and the last, and posts in
/// some of the gaps: more of both, and faster posts, as the levels go up.
Course IslandCourse(int level) {
    Object& lake = NewObject("Islands");
    Course course;
    // Level 1 has 4 islands between the two ends, level 7 and above 10.
    const int middle = std::min(3 + level, 10);
    float z = 0;
    course.Islands.emplace_back(AddIsland(lake, "Start", z, 0));
    std::vector<float> gaps;
    for (int i = 1; i <= middle + 1; ++i) {
        const float from = z;
        // With islands 4.2 in radius this leaves 1.6 to 5.1 of water, and a post goes in the
        // middle of it.
        z += Random().Float(10, 13.5f);
        gaps.push_back((from + z) / 2);
        Object& island = AddIsland(lake, i <= middle ? "Island" : "Finish", z, i);
        if (i <= middle) AddBlock(island);
        course.Islands.emplace_back(island);
    }
    // A hop ends on the finish line, in front of the arch, which would hide the chainsaw from the camera behind it.
    AddFinish(*course.Islands.back(), kArchBeyondLanding, 0);
    course.FinishZ = z;

    // The first gap is left clear, to try the controls on.
    const int posts = std::min(1 + (level - 1) / 2, middle);
    const float period = std::max(1.8f, 2.7f - 0.08f * static_cast<float>(level));
    std::vector<float> open(gaps.begin() + 1, gaps.end());
    for (int post = 0; post < posts && !open.empty(); ++post) {
        const auto at = open.begin() + Random().Int(0, Count(open));
        AddPost(*at, period, Random().Float(0, period));
        // A gap that has its post is taken out, so that no two posts share one. There are never
        // more posts than the `middle` gaps that `open` starts with.
        open.erase(at);
    }
    return course;
}

Shape RollerShape() {
    Shape roller{Cylinder(0.62f, 1.3f, kSlate, 14).Turned(90, 0, 0)};
    for (const float z : {-0.45f, 0.45f}) roller.Add(Cylinder(0.66f, 0.16f, kRed, 14).Turned(90, 0, 0).At(0, 0, z));
    for (int spike = 0; spike < 8; ++spike) {
        roller.Add(Cone(0.14f, 0.34f, kSilver, 5).At(0, 0.7f, 0).Turned(0, 0, static_cast<float>(spike) * 45));
    }
    return roller;
}

/// Crosses the road from one side to the other at about `speed`, then leaves.
Object& Crosser(Object& enemy, float direction, float speed) {
    // Has to reach past the road and into the far kill zone: from a spawn point at -12 the way
    // ends at 22, and that zone begins at 17.
    constexpr float kCrossing = 34;
    auto& move = enemy.Add<TweenMove>();
    move.movementDirectionX = direction * kCrossing;
    move.AnimationDuration = kCrossing / speed;
    move.Repeat = false;
    enemy.Add<Body>().SetKinematic(true);
    enemy.Add<MovingEnemyBehavior>();
    return enemy;
}

// Each zone is 26 wide around x 30 or -30, so it begins 17 from the road's middle, 5 beyond the
// spawn points, and an enemy does not start inside one. Along the road they reach 10 past either
// end.
void AddKillZones(float length) {
    for (const float side : {-1.f, 1.f}) {
        Object& kill = NewObject("KillZone").SetPosition({side * 30, 1, length / 2});
        kill.SetTag("KillZone");
        kill.Add<BoxCollider>(Vector3(26, 6, length + 20)).SetTrigger();
        kill.Add<Body>().SetKinematic(true);
    }
}

Shape RoadShape(float length) {
    Shape road{Sheet(2.4f, length, kSand.Lighter(0.2f)).At(0, 0, length / 2)};
    for (float z = 1; z < length; z += 2) road.Add(Box({2.6f, 0.06f, 0.25f}, kWood).At(0, -0.02f, z));
    return road;
}

/// A plank road over a row of wide islands, with a crossing on each, from which logs come from the left and steel
/// rollers from the right.
Course RoadCourse(int level, MovingEnemySpawner& spawner, Object& sparks) {
    constexpr float kLaneGap = 13, kFirstLane = 13, kSpawnSide = 12;
    const int lanes = std::min(2 + level, 7);
    Object& lake = NewObject("Islands");
    Course course;
    course.Islands.emplace_back(AddIsland(lake, "Start", 0, 0));
    for (int lane = 0; lane < lanes; ++lane) {
        const float z = kFirstLane + kLaneGap * static_cast<float>(lane);
        Object& island = lake.AddChild("Crossing").SetPosition({0, 0, z});
        // Stretched four times sideways, the land reaches 20 to each side, so that the spawn
        // points at 12 stand over it.
        Backdrop(island, "Land", Shared(GroundDisc, 5.f, kGrass, kSand), {0, kLand, 0}).SetLocalScale({4, 1, 1});
        Model(island, "Palm", Shared(PalmTree), {lane % 2 == 0 ? -5.f : 5.f, kLand, 3.2f}).SetLocalScale(0.8f);
        // The spawner sends the left template from even places in its list and the right one from
        // odd places, so the side has to alternate with the lane in the same order.
        const float side = lane % 2 == 0 ? -1.f : 1.f;
        spawner.spawnerEnemy.emplace_back(
            island.AddChild("SpawnPoint").SetLocalPosition({side * kSpawnSide, kBarHeight, 0}));
    }
    // Level 1 has three lanes, at 13, 26 and 39, which puts the finish at 54, 15 beyond the last.
    course.FinishZ = kFirstLane + kLaneGap * static_cast<float>(lanes) + 2;
    course.Islands.emplace_back(AddIsland(lake, "Finish", course.FinishZ, lanes));
    AddFinish(*course.Islands.back(), kRoadFinish, kRoadFinish);
    Backdrop(lake, "Road", ToMesh(RoadShape(course.FinishZ)), {0, 0.02f, 0});
    AddKillZones(course.FinishZ);

    // The speed and, further down, the spawn interval both level off at level 14, at 6 and at 1.6
    // seconds.
    const float speed = std::min(4.f + 0.15f * static_cast<float>(level), 6.f);
    Object& log = Cuttable("RollingLog", Shared(Cylinder, 0.42f, 2.4f, kWood, 12), kWood.Lighter(0.35f), sparks);
    log.SetLocalEuler({0, 0, 90});
    spawner.templateLeftEnemy = Crosser(log, 1, speed);
    Object& roller = NewTemplate("Roller");
    roller.SetParent({});
    roller.SetActive(false);
    roller.SetTag("GameOver");
    roller.Add<CapsuleCollider>(0.62f, 1.3f).SetTrigger();
    // Only the look spins; the root, which carries the collider and the crossing move, is not
    // turned.
    auto& spin = Model(roller, "Look", Shared(RollerShape)).Add<RotationScript>();
    spin.rotationSpeed = {0, 0, speed * 90};
    spawner.templateRightEnemy = Crosser(roller, -1, speed);
    spawner.timeToSpawn = std::max(1.6f, 2.4f - 0.06f * static_cast<float>(level));
    return course;
}

// The stage around it all.

Object& AddCameraRig(PlayerChainSawController& saw) {
    Camera& camera = Stage(Mood::Day, {-2.4f, 5.8f, -7.5f}, {1.2f, -0.6f, 8}, 55);
    // Fog ends where the far plane cuts off, so that far islands fade out instead of vanishing at
    // once.
    Environment::Current().FogEnd = camera.FarPlane = 80;
    auto& follow = NewObject("CameraRig").Add<FollowGameObject>();
    follow.Target = saw.Owner();
    follow.Z = true;
    // Keeps the view that `Stage` has set up; from then on the rig carries the camera along.
    camera.Owner().SetParent(follow.Owner(), Keep::WorldPose);
    return follow.Owner();
}

void AddLake(float length) {
    // Centred on the course, so that the 600 long sheet reaches well past both ends: the longest
    // course, 11 hops of at most 13.5, is 148.5 long.
    Backdrop({}, "Lake", Shared(Sheet, 400, 600, kWhite), {0, kWaterLevel, length / 2})
        .Find<MeshRenderer>()
        ->SetTint(kWater);
    Clouds({}, {0, 0, length / 2}, 120);
}

void AddFeedback(Object& rig) {
    auto& feedback = NewObject("Feedback").Add<FeedbackManager>();
    Object& text = rig.AddChild("Cheer").SetLocalPosition({0, 2.6f, 5});
    auto& label = text.Add<Text3D>("", 1.4f, kWhite);
    label.FacesCamera = label.AlwaysOnTop = true;
    text.SetActive(false);
    feedback.RichFeedback = label;
}

void AddSounds(PlayerChainSawController& saw) {
    // The `kit::` is needed: unqualified, the name would find this very function, which hides the
    // other one and takes a chainsaw.
    kit::AddSounds();
    saw.Sawed.Add(saw, [] { PlaySound(Sound::Cut); });
    saw.Won.Add(saw, [] { PlaySound(Sound::Win); });
    saw.Died.Add(saw, [] { PlaySound(Sound::Explosion); });
}

void AddScreens(PlayerChainSawController& saw, std::string name, const char* howToPlay, int level) {
    auto& ui = Interface();
    TouchSurface(ui);
    const TitleParts title = TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), std::move(name), howToPlay);
    Text(title.Panel, fmt::format("LEVEL {}", level), AtTop(650), 72);
    title.Play.OnClick(ui, [] { UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY); });
    // The chainsaw waits for the play button, so that pressing it is not taken for a move.
    PollAfter(title.Play, saw);
    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    Text(gameplay, fmt::format("LEVEL {}", level), AtTop(130), 80);
    auto& end = gameplay.Owner().Add<RunEndLine>();
    end.Line = Hint(gameplay, kNextLevel, AtBottom(320));
    end.ShowOn(saw.Won, kNextLevel);
    end.ShowOn(saw.Died, "Tap to try again");
}

void BuildChainsawScene(Mode mode, std::string name, const char* howToPlay) {
    const int level = StoredLevel();
    auto& levels = NewObject("Levels").Add<LevelManager>();
    PlayerChainSawController& saw = AddChainsaw(mode);
    AddSlicer(saw);
    AddSounds(saw);
    // `level` was read before, so a win changes neither this course nor its labels, only what
    // comes after.
    saw.Won.Add(levels, [&levels] { levels.LevelUp(); });

    auto& spawner = NewObject("Spawner").Add<MovingEnemySpawner>();
    spawner.enemyContainer = NewObject("Enemies");
    Object& sparks = NewTemplate("CutSparks");
    Sparks(sparks).PlayWhenEnabled = true;
    Course course;
    if (mode == Mode::Hold) {
        course = RoadCourse(level, spawner, sparks);
    } else {
        // Makes the spawner stand obstacles on the blocks instead of sending enemies across; the
        // enemy templates stay unset here.
        spawner.isIsland = true;
        spawner.templateObstacles = IslandObstacles(sparks);
        course = IslandCourse(level);
        // The order matters, as the controller counts islands by index. On the road the list stays
        // empty and `LastIsland` gives -1.
        saw.allIslands = course.Islands;
    }
    Object& rig = AddCameraRig(saw);
    AddLake(course.FinishZ);
    if (mode != Mode::Hold) AddFeedback(rig);
    AddScreens(saw, std::move(name), howToPlay, level);
}

}

void BuildChainsawHoldScene() {
    BuildChainsawScene(Mode::Hold, "CHAINSAW\nROAD", kChainsawHoldHowToPlay);
}

void BuildChainsawTapScene() {
    BuildChainsawScene(Mode::Tap, "CHAINSAW\nHOP", kChainsawTapHowToPlay);
}

// Same kind of course as for tapping: only the control flag, the ghost and the texts differ.
void BuildChainsawChargeScene() {
    BuildChainsawScene(Mode::Charge, "CHAINSAW\nLEAP", kChainsawChargeHowToPlay);
}

}
