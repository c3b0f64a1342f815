/*
 * Builds four playable scenes in code. Each builder calls AddFrame first for the manager, panels
 * and sounds, then sets up its objects and hangs its displays on the gameplay panel. The two
 * runner scenes have no end: a Recycler carries pieces from behind the runner to the far end of
 * the line and has DashObstacle or FlyObstacle draw them anew. The other two stay in one place and
 * count the events of BouncePlayer and Kovin_PlayerControl in a label.
 */
#include "games/golf_slider/runners/scene/runner_scenes.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "framework/flow/game_manager.h"
#include "framework/input/after_play.h"
#include "framework/motion/follow_game_object.h"
#include "framework/ui/displayers.h"
#include "games/golf_slider/runners/runners.h"
#include "kit/character/character.h"
#include "kit/effects/effects.h"
#include "kit/landscape.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/pickups.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::golf {
namespace {

using namespace kit;

// Enough to hide the recycling: 14 rows 70 apart make a line of 980, and a row goes once it is 140
// behind, so it lands about 840 ahead, past the far plane of 700 that AddChase sets. For 14 rings
// 60 apart the landing is about 720 ahead.
constexpr int kRows = 14;
constexpr int kRings = 14;
constexpr float kRingSpacing = 60;
// An even number keeps the sides alternating after pieces wrap round, since the first island then
// follows the last. The same holds for the ring colours.
constexpr int kIslands = 8;
constexpr float kIslandSpacing = 70;

/// Moves whatever the runner has left behind to the far end of the line and draws it anew.
class Recycler : public Component {
public:
    Ref<Object> Runner;
    std::vector<Ref<Object>> Pieces;
    float Spacing = kRowSpacing;
    std::function<void(Object&)> Redraw;

private:
    void OnFrame() override {
        const float behind = Runner->Position().z - 2 * Spacing;
        for (const auto& piece : Pieces) {
            if (piece->Position().z > behind) continue;
            // By the length of the whole line, which keeps the gaps even: with the runner at 340,
            // the row at 200 goes to 200 + 14 * 70 = 1180, one spacing after the last at 1110.
            piece->Move(kForward * (Spacing * static_cast<float>(Pieces.size())));
            if (Redraw) Redraw(*piece);
        }
    }
};

/// Writes the run's score on the game-over card each time that shows.
class FinalScore final : public Component {
    void OnEnabled() override {
        const Ref<GameManager> manager = GameManager::Instance;
        if (manager) Owner().Get<Label>().Text = "SCORE: " + std::to_string(manager->CurrentScore());
    }
};

struct Frame {
    GameManager& Manager;
    UIPanel& Gameplay;
    Button& Play;
    Label& GameOverDetail;
};

Frame AddFrame(std::string title, std::string howToPlay) {
    auto& manager = NewObject("GameManager").Add<GameManager>();
    UIController& ui = Interface();
    const StandardParts screens = StandardPanels(ui, manager, std::move(title), std::move(howToPlay));
    AddSounds(Music::Driving);
    return {manager, screens.Gameplay, screens.Title.Play, screens.GameOver.Detail};
}

void AddScore(UIPanel& gameplay) {
    Text(gameplay, "0", AtTop(110), 96).Owner().Add<ScoreDisplayer>();
}

Camera& AddChase(Object& target, Vector3 offset, Vector3 look, Mood mood) {
    Camera& camera = Stage(mood, offset, look, 60);
    camera.FarPlane = 700;
    // Fog closes in before the far plane, so distant pieces fade in instead of being cut off.
    Environment::Current().FogEnd = 600;
    auto& rig = NewObject("CameraRig").SetPosition(target.Position()).Add<FollowGameObject>();
    rig.Target = target;
    // Along the run only, so the camera holds still sideways while the target changes lanes.
    rig.Z = true;
    camera.Owner().SetParent(rig.Owner());
    return camera;
}

Object& Block(Object& row, const char* name, float x) {
    // DashPlayer ends the game on contact with this tag. The collider is no trigger, so touching a
    // block doesn't score.
    Object& block = row.AddChild(name).SetLocalPosition({x, 0, 0}).SetTag("Enemy");
    block.Add<BoxCollider>(Vector3(3.4f, 3, 1.6f), Vector3(0, 1.5f, 0));
    Model(block, "Model", Shared(RoundedBox, Vector3(3.4f, 3, 1.6f), 0.3f, kCoral), {0, 1.5f, 0});
    Model(block, "Stripe", Shared(Box, Vector3(3.5f, 0.4f, 1.7f), kWhite), {0, 2.2f, 0});
    return block;
}

Object& Row(Object& parent, float z) {
    Object& row = parent.AddChild("Row").SetPosition({0, 0, z});
    // As long as the spacing, so neighbouring rows join without a gap. Heights of 0, 0.02 and
    // -0.05 keep road, lines and verge from sharing one plane.
    Backdrop(row, "Road", Shared(Sheet, 14.f, kRowSpacing, kSlate.Lighter(0.15f)), {0, 0, 0});
    for (const float x : {-kLane / 2, kLane / 2}) {
        Backdrop(row, "Line", Shared(Sheet, 0.2f, 6.f, kWhite), {x, 0.02f, -kRowSpacing / 4});
    }
    Backdrop(row, "Verge", Shared(Sheet, 200.f, kRowSpacing, kGrass), {0, -0.05f, 0});
    Model(row, "Tree", Shared(PineTree, kTeal), {-11, 0, 10}).SetLocalScale(3);
    Model(row, "Tree", Shared(RoundTree, kGreen, static_cast<int>(z) % 5), {12, 0, -12}).SetLocalScale(3);
    // All four parts are filled in below before the first frame, when the row shuffles them.
    auto& obstacle = row.Add<DashObstacle>();
    obstacle.L = Block(row, "L", -kLane);
    obstacle.C = Block(row, "C", 0);
    obstacle.R = Block(row, "R", kLane);
    Object& coin = row.AddChild("Coin");
    coin.Add<SphereCollider>(0.8f).SetTrigger();
    Spin(Model(coin, "Model", Shared(CoinPickup)).SetLocalScale(1.4f), 180);
    obstacle.Coin = coin;
    Object& gate = row.AddChild("Gate").SetLocalPosition({0, 1.5f, 3});
    // As wide as the road and 3 past the blocks' centre, so a row scores a point whichever lane
    // was taken; its coin adds another.
    gate.Add<BoxCollider>(Vector3(14, 3, 0.5f)).SetTrigger();
    return row;
}

/// The sea far below, which keeps under the camera, and islands that the craft flies past.
void AddSea(Camera& camera, Object& craft) {
    // The camera's rig follows the craft along the run only, so the sea keeps its height.
    Object& sea = camera.Owner().Parent()->AddChild("Sea").SetPosition({0, -2, craft.Position().z});
    Backdrop(sea, "Water", Shared(Disc, 700.f, kWater, 32), {0, 0, 200});
    Object& islands = NewObject("Islands");
    auto& recycler = islands.Add<Recycler>();
    recycler.Runner = craft;
    // No Redraw is set, so an island comes back in the same shape and on the same side.
    recycler.Spacing = kIslandSpacing;
    for (int i = 0; i < kIslands; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        Object& island = islands.AddChild("Island").SetPosition(
            {side * (30 + 12 * Scatter(i, 7)), -1.5f, 80 + kIslandSpacing * static_cast<float>(i)});
        Model(island, "Sand", Shared(GroundDisc, 9.f, kSand, kSand.Darker(0.2f)));
        Model(island, "Palm", Shared(PalmTree), {2, 0.5f, 1}).SetLocalScale(3);
        Model(island, "Bush", Shared(Bush, kGreen), {-3, 0.5f, -2}).SetLocalScale(3);
        recycler.Pieces.emplace_back(island);
    }
}

}

void BuildLaneDashScene() {
    const Frame frame = AddFrame("LANE\nDASH", kLaneDashHowToPlay);
    Object& runner = NewObject("Runner").SetPosition({0, 0.05f, 0});
    auto& body = runner.Add<Body>();
    // DashPlayer moves by velocity and tween, so gravity and turning are off; the body is there
    // for speed, contacts and triggers.
    body.UseGravity = false;
    body.FrozenRotation = kAllAxes;
    runner.Add<BoxCollider>(Vector3(1, 1.6f, 1), Vector3(0, 0.8f, 0));
    runner.Add<DashPlayer>();
    const Character rider = NewCharacter(runner, "Rider", kBlue);
    GameManager::OnGameStarted.Add(rider.Motion, [&motion = rider.Motion] { motion.SetFlag("Run", true); });
    GameManager::OnGameEnded.Add(rider.Motion, [&motion = rider.Motion] { motion.SetFlag("Run", false); });
    // Far enough back that the runner stays in sight in the outer lanes of a tall screen.
    AddChase(runner, {0, 8.5f, -16}, {0, 1, 14}, Mood::Day);

    Object& road = NewObject("Road");
    auto& recycler = road.Add<Recycler>();
    recycler.Runner = runner;
    // Two seconds of open road before the first blocks, so that a newcomer sees them coming.
    const float firstRow = 200;
    // Reaches from 50 behind the start to the near edge of the first row: 200 - 35 + 50 = 215 long
    // and centred on 57.5, it spans -50 to 165. It isn't among the recycled pieces, so it is
    // passed just once.
    const float runUp = firstRow - kRowSpacing / 2 + 50;
    Object& start = road.AddChild("RunUp").SetPosition({0, 0, firstRow - kRowSpacing / 2 - runUp / 2});
    Backdrop(start, "Road", Shared(Sheet, 14.f, runUp, kSlate.Lighter(0.15f)), {0, 0, 0});
    Backdrop(start, "Verge", Shared(Sheet, 200.f, runUp, kGrass), {0, -0.05f, 0});
    for (int i = 0; i < kRows; ++i) {
        recycler.Pieces.emplace_back(Row(road, firstRow + kRowSpacing * static_cast<float>(i)));
    }
    // Runs only when a row is moved; the first layout comes from DashObstacle's own first frame.
    recycler.Redraw = [](Object& row) { row.Find<DashObstacle>()->Shuffle(); };
    AddScore(frame.Gameplay);
    frame.GameOverDetail.Owner().Add<FinalScore>();
}

void BuildFlyRunnerScene() {
    const Frame frame = AddFrame("FLY\nRUNNER", kFlyRunnerHowToPlay);
    Object& craft = NewObject("Craft").SetPosition({0, 12, 0});
    auto& body = craft.Add<Body>();
    body.UseGravity = false;
    body.FrozenRotation = kAllAxes;
    auto& player = craft.Add<FlyPlayer>();
    Object& cockpit = craft.AddChild("Cockpit");
    // On the cockpit and not on the craft, so that steering moves what meets the rings while the
    // body flies straight on.
    cockpit.Add<SphereCollider>(0.9f);
    Model(cockpit, "Model",
          Shape{Capsule(0.6f, 3, kOrange).Turned(90, 0, 0), Sphere(0.5f, kSky).At(0, 0.35f, 0.5f),
                RoundedBox({4, 0.15f, 0.9f}, 0.07f, kWhite),
                RoundedBox({1.6f, 0.12f, 0.5f}, 0.05f, kWhite).At(0, 0, -1.3f),
                Box({0.1f, 0.7f, 0.5f}, kRed).At(0, 0.4f, -1.3f), Sphere(0.25f, kRed).At(0, 0, 1.55f)});
    Object& propeller =
        Model(cockpit, "Propeller", Shape{RoundedBox({1.8f, 0.22f, 0.06f}, 0.05f, kInk.Lighter(0.3f))}, {0, 0, 1.75f});
    Spin(propeller, 900);
    player.CockpitGO = cockpit;
    // Far enough back that the craft stays in sight at the full reach of its cockpit, to either side.
    Camera& camera = AddChase(craft, {0, 17, -25}, {0, 12, 10}, Mood::Sunset);
    Clouds({}, {0, 0, 300}, 200);
    AddSea(camera, craft);

    Object& sky = NewObject("Rings");
    auto& recycler = sky.Add<Recycler>();
    recycler.Runner = craft;
    recycler.Spacing = kRingSpacing;
    for (int i = 0; i < kRings; ++i) {
        // The slot keeps the even spacing that Recycler relies on, and the ring wanders inside it.
        // The ring's centre strays up to 3 from the slot's, less than the cockpit's amplitude of
        // 5.
        Object& slot = sky.AddChild("Slot").SetPosition({0, 12, 60 + kRingSpacing * static_cast<float>(i)});
        Object& ring = slot.AddChild("Ring");
        Model(ring, "Model", Shared(Torus, 2.6f, 0.35f, i % 2 ? kGold : kPink, 20, 6)).SetLocalEuler({90, 0, 0});
        ring.Add<SphereCollider>(2.2f).SetTrigger();
        auto& obstacle = slot.Add<FlyObstacle>();
        obstacle.obstacleGO = ring;
        recycler.Pieces.emplace_back(slot);
    }
    recycler.Redraw = [](Object& slot) { slot.Find<FlyObstacle>()->Place(); };
    // FlyPlayer finds the zone through DashControlZone::Instance, so the two need no wiring here.
    auto& zone = TouchSurface(frame.Gameplay).Add<DashControlZone>();
    zone.MaxPixelAmplitude = {300, 300};
    AddScore(frame.Gameplay);
}

/// "1 bounce", "2 bounces".
std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

void BuildBounceBallScene() {
    const Frame frame = AddFrame("BOUNCE\nBALL", kBounceBallHowToPlay);
    Stage(Mood::Candy, {0, 2.6f, -5.2f}, {0, 1.3f, 0}, 50);
    // Just under the floor, so that the two never fight over the same depth.
    Landscape({}, Land::Sweets, 6, kDown * 0.05f);
    Model({}, "Floor", Shared(GroundDisc, 3.f, kMint, kTeal));
    auto& bounce = NewObject("Bouncer").Add<BouncePlayer>();
    Object& ball = bounce.Owner().AddChild("Ball");
    // The shadow that shrinks as the ball rises is its only one: the sun's would be a second.
    Model(ball, "Model", Shared(BeachBall), {0, 0.5f, 0}).Get<MeshRenderer>().CastsShadows = false;
    bounce.BallGO = ball;
    Object& shadow = Model(bounce.Owner(), "Shadow", Shared(Disc, 0.45f, kTeal.Darker(0.25f), 20), {0, 0.02f, 0});
    bounce.ShadowGO = shadow;
    bounce.ImpactParticles = DustRing(bounce.Owner().AddChild("Dust"), kWhite);
    bounce.delay = 0.5f;
    Label& count = Text(frame.Gameplay, "0 bounces", AtTop(120), 72);
    // The count sits behind a shared pointer because a lambda that isn't mutable can't change its
    // by-value captures; copies of the lambda also share the one count.
    bounce.Landed.Add(count, [&count, landings = std::make_shared<int>(0)] {
        count.Text = Counted(++*landings, "bounce", "bounces");
    });
}

/// A chunky little jelly with eyes, cheeks and feet, which squashes as it charges.
Shape Jelly() {
    // The face is at negative z, the side turned to the camera at z = -9. The body's 1.2 matches
    // the jumper's collider.
    return Shape{RoundedBox(Vector3(1.2f), 0.4f, kLilac),
                 Sphere(0.15f, kInk).At(-0.25f, 0.18f, -0.6f),
                 Sphere(0.15f, kInk).At(0.25f, 0.18f, -0.6f),
                 Sphere(0.05f, kWhite).At(-0.21f, 0.23f, -0.73f),
                 Sphere(0.05f, kWhite).At(0.29f, 0.23f, -0.73f),
                 Sphere(0.11f, kPink).At(-0.42f, -0.05f, -0.56f),
                 Sphere(0.11f, kPink).At(0.42f, -0.05f, -0.56f),
                 Capsule(0.05f, 0.24f, kInk).Turned(0, 0, 90).At(0, -0.08f, -0.61f),
                 Sphere(0.22f, kLilac.Darker(0.15f)).At(-0.32f, -0.55f, -0.1f),
                 Sphere(0.22f, kLilac.Darker(0.15f)).At(0.32f, -0.55f, -0.1f)};
}

void BuildChargeJumpScene() {
    const Frame frame = AddFrame("CHARGE\nJUMP", kChargeJumpHowToPlay);
    Stage(Mood::Day, {0, 4.5f, -9}, {0, 2.2f, 0}, 55);
    Landscape({}, Land::Meadow, 12, kDown * 0.05f);
    Object& ground = NewObject("Ground").SetPosition({0, -0.5f, 0});
    // Centred at -0.5 and 1 thick, so its top is at 0, level with the disc raised by 0.5. It
    // reaches far past the visible disc, so a jelly that tumbles off the grass still has ground
    // under it.
    ground.Add<BoxCollider>(Vector3(80, 1, 80));
    Model(ground, "Model", Shared(GroundDisc, 12.f, kGrass, kBrown), {0, 0.5f, 0});
    Object& jumper = NewObject("Jumper").SetPosition({0, 0.6f, 0});
    auto& body = jumper.Add<Body>();
    body.Mass = 1;
    body.AngularDrag = 2;
    jumper.Add<BoxCollider>(Vector3(1.2f));
    auto& control = jumper.Add<Kovin_PlayerControl>();
    // Kovin_PlayerControl reads the pointer every frame and has no gate like CanMove, so it is
    // tied to the Play button here.
    PollAfter(frame.Play, control);
    control.MODEL = Model(jumper, "Model", Shared(Jelly));
    // The default equals the normal scale and would show no charge at all.
    control.ChargeMaxScale = {1.25f, 0.65f, 1.25f};
    control.SmallJumpForce = 2.5f;
    control.MinJumpForce = 4;
    // With a mass of 1, an impulse of 8 is a take-off speed of 8. Half a second's charge gives 6.
    control.MaxJumpForce = 8;
    // A puff left on the ground at each take-off.
    Object& dust = NewObject("TakeOff");
    ParticleSystem& puff = Puff(dust, kWhite);
    Label& count = Text(frame.Gameplay, "0 jumps", AtTop(120), 72);
    control.Jumped.Add(count, [&count, puff = Ref<ParticleSystem>(puff), from = Ref<Object>(jumper),
                               jumps = std::make_shared<int>(0)](float) {
        count.Text = Counted(++*jumps, "jump", "jumps");
        if (!puff || !from) return;
        // Drops the height and lifts the puff just off the ground: a jumper at (2, 0.6, 1) leaves
        // it at (2, 0.1, 1). It isn't the jumper's child, so it stays behind.
        puff->Owner().SetPosition(from->Position() * Vector3(1, 0, 1) + kUp * 0.1f);
        puff->Play();
    });
}

}
