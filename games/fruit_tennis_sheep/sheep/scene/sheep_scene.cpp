/*
 * Builds the whole sheep scene once: camera, feedback effects, flock manager, touch surface,
 * panels and the level builder with its fields. Sheep, fields, decor and fences are made as
 * templates, and the managers hold references to them to copy during play. Fields are laid out in
 * their own coordinates: the flock starts near z 4 and walks towards growing z, to the pen behind
 * the end line. Each field comes from a plan that says where it drops, floods or traps. The
 * templates must exist before the managers that refer to them are wired, so the order in the last
 * function matters.
 */
#include "games/fruit_tennis_sheep/sheep/scene/sheep_scene.h"

#include "engine/core/scene.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/camera/camera_feedback.h"
#include "framework/debug/debug_tools.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/sheep/fences.h"
#include "games/fruit_tennis_sheep/sheep/levels.h"
#include "games/fruit_tennis_sheep/sheep/panels.h"
#include "games/fruit_tennis_sheep/sheep/sheep_game.h"
#include "kit/effects/effects.h"
#include "kit/models/farm.h"
#include "kit/models/gait.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/primitives.h"
#include "kit/models/town.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::sheep {
namespace {

using namespace kit;

/// The top of every field, where fences stand from 2.5 to 3.5.
constexpr float kFloor = 2.5f;
// Fields run from x -7 to 7. A hole or gate that reaches this value reaches the field's edge.
constexpr float kHalfWidth = 7;
/// A finger's move between two frames that still draws on: one panel's length, some 2,800 screen pixels a second
/// across the field. A longer one is a jump that ends the fence, to leave a gap for the flock.
constexpr float kLongestFenceStep = 1;
// Ground runs from z -2 to here, so the pen, four units deep behind kEnd, finishes flush with it.
constexpr float kLength = 40;
/// Where a field's end line lies, and the pen behind it.
constexpr float kEnd = 36;
// Far to the side of the fields, whose ground ends at x 7, so the final pen shares no ground with
// them.
constexpr float kEnclosureX = 100;
// Half the pen's side: a floor of 16 by 16, which leaves a margin of 3 round the 10 by 10 spawn
// area.
constexpr float kEnclosureHalf = 8;

// A rectangle on the ground in the field's own coordinates, with X0 below X1. Ponds and rows of
// snares are described with it too, not just drops.
struct Hole {
    float X0, X1, Z0, Z1;
};

// A player with no stored level gets 1.
int StoredLevel() {
    return Prefs::GetInt(LevelManager::Key_CurrentLevel, 1);
}

// Pieces of a field

Object& FloorBox(Object& field, float x0, float x1, float z0, float z1) {
    // The box is 2 thick and centred 1 below kFloor, so its top lies exactly at kFloor.
    Object& floor =
        field.AddChild("Floor").SetLayer(FloorLayer()).SetLocalPosition({(x0 + x1) / 2, kFloor - 1, (z0 + z1) / 2});
    floor.Add<BoxCollider>(Vector3(x1 - x0, 2, z1 - z0));
    Model(floor, "Grass", ToMesh(Shape{RoundedBox({x1 - x0, 2, z1 - z0}, 0.15f, kGrass)}));
    return floor;
}

/// The ground of a field, less a hole where there is one: a drop to fall from.
void AddGround(Object& field, const std::optional<Hole>& hole) {
    // Without a hole one box does. With one, the ground is pieced together round it, since a box
    // collider can't have an opening.
    if (!hole) {
        FloorBox(field, -kHalfWidth, kHalfWidth, -2, kLength);
        return;
    }
    // For the cliff, a hole from x -7 to 1 and z 15 to 24, these two strips cover z -2 to 15 and
    // 24 to 40 over the full width. The piece beside it then covers x 1 to 7.
    FloorBox(field, -kHalfWidth, kHalfWidth, -2, hole->Z0);
    FloorBox(field, -kHalfWidth, kHalfWidth, hole->Z1, kLength);
    // A hole that touches an edge leaves no ground on that side, so the box of no width is
    // skipped.
    if (hole->X0 > -kHalfWidth) FloorBox(field, -kHalfWidth, hole->X0, hole->Z0, hole->Z1);
    if (hole->X1 < kHalfWidth) FloorBox(field, hole->X1, kHalfWidth, hole->Z0, hole->Z1);
}

// A trigger, so it reports what enters without blocking it. The sheep's ground ray ignores
// triggers, so these boxes never count as floor.
Object& UnseenBox(Object& parent, const std::string& name, Vector3 centre, Vector3 size) {
    Object& box = parent.AddChild(name).SetLayer(UnseenLayer()).SetLocalPosition(centre);
    box.Add<BoxCollider>(size).SetTrigger();
    return box;
}

// x0 and x1 bound the gate, and everything here takes its width from them: the trigger, the end
// line, the side fences and the back.
void AddPen(Object& field, BehaviourLevel_Hinto& level, float x0, float x1) {
    // Centred at kEnd + 2 with a depth of 4, the trigger spans z 36 to 40, and its height runs
    // from the floor to 1.2 above it.
    Object& pen = UnseenBox(field, "Pen", {(x0 + x1) / 2, kFloor + 0.6f, kEnd + 2}, {x1 - x0, 1.2f, 4});
    pen.Add<BehaviourEnclos_Hinto>().RangeX = {x0, x1};
    auto& line = field.AddChild("EndLine")
                     .SetLocalPosition({(x0 + x1) / 2, kFloor + 0.03f, kEnd})
                     .SetLocalEuler({90, 0, 0})
                     .Add<SpriteRenderer>(shapes::Rounded(8), kWhite);
    // The sprite is turned flat on the ground, so its second size is depth along z. It lies 0.03
    // above the floor, clear of the grass.
    line.Size = Vector2(x1 - x0, 0.4f);
    level.EndLine = line;
    for (const float x : {x0, x1}) {
        Object& side = Model(field, "PenSide", Shared(FencePanel), {x, kFloor, kEnd + 2});
        // A panel is one unit long along z, so this stretches it over the pen's depth.
        side.SetLocalScale({1, 1, 4});
    }
    Object& back = Model(field, "PenBack", Shared(FencePanel), {(x0 + x1) / 2, kFloor, kEnd + 4});
    // The quarter turn lays the panel's length along x, and the scale then spans the gate's width.
    back.SetLocalEuler({0, 90, 0}).SetLocalScale({1, 1, x1 - x0});
}

// What each walking field shares: its level behaviour and a spawn area over x -3 to 3 and z 2.5 to
// 5.5. Ground and pen are added by the caller.
BehaviourLevel_Hinto& NewField(Object& field) {
    auto& level = field.Add<BehaviourLevel_Hinto>();
    level.spawnAera = UnseenBox(field, "SpawnArea", {0, kFloor, 4}, {6, 0.2f, 3});
    return level;
}

// The lighter sheet sits at 0.16, just over the box's top at 0.15, so the two surfaces don't
// coincide.
Shape Pond(float width, float depth) {
    return {RoundedBox({width, 0.3f, depth}, 0.14f, kWater),
            Sheet(width * 0.8f, depth * 0.8f, kWater.Lighter(0.3f)).At(0, 0.16f, 0)};
}

// The water rises 0.03 above the floor, and the ground goes on beneath it. Its collider is solid,
// not a trigger.
void AddWater(Object& field, float x0, float x1, float z0, float z1) {
    Object& water = field.AddChild("Pond").SetLocalPosition({(x0 + x1) / 2, kFloor - 0.12f, (z0 + z1) / 2});
    water.Add<BoxCollider>(Vector3(x1 - x0, 0.3f, z1 - z0));
    water.Add<Water_Hinto>();
    Model(water, "Water", ToMesh(Pond(x1 - x0, z1 - z0)));
}

Shape Snare() {
    return {Disc(0.55f, kInk.Lighter(0.2f), 12), Torus(0.55f, 0.08f, kWood, 12, 4).At(0, 0.05f, 0)};
}

// Fills the span from x0 to x1 with a row of snares at one z.
void AddSnares(Object& field, float x0, float x1, float z) {
    // Snares 1.1 wide every 1.3 leave gaps of 0.2, narrower than a sheep. From x -1.2 to 7 this
    // gives six, at -0.6, 0.7, 2, 3.3, 4.6 and 5.9; the next, at 7.2, is past the end.
    for (float x = x0 + 0.6f; x < x1; x += 1.3f) {
        Object& snare = UnseenBox(field, "Snare", {x, kFloor + 0.5f, z}, {1.1f, 1, 1.1f});
        snare.Add<BehaviourTrap_Hinto>();
        // The trigger's centre is 0.5 above the floor, so this drops the look to 0.03 above it.
        Model(snare, "Look", Shared(Snare), {0, -0.47f, 0});
    }
}

// The sleeper becomes a child of the field, so a copy of the field brings its own. The height in
// the given position counts from the floor.
void AddAsleep(Object& field, BehaviourSheep_Hinto& templateSheep, Vector3 at) {
    auto& sheep = Copy(templateSheep, field);
    sheep.Owner().SetLocalPosition(at + Vector3(0, kFloor + 0.1f, 0)).SetActive(true);
    // A sleeping sheep stays put until a walking one touches it, which adds it to the flock.
    sheep.currentState = stateSheep::Sleeping;
}

// The fields

struct FieldPlan {
    const char* Name;
    // Cut out of the ground by AddGround, unlike water and snares, which lie on top of it.
    std::optional<Hole> Drop;
    // The pen's opening. By default it is as wide as the field, so a sheep can't pass beside it.
    float GateX0 = -kHalfWidth, GateX1 = kHalfWidth;
    std::optional<Hole> Water;
    // A single row: X0 and X1 bound it and Z0 places it, while Z1 is not read.
    std::optional<Hole> Snares;
    std::vector<Vector3> Asleep;
};

// The order here is the order in the level manager's list. The pond leaves 5.5 units of meadow on
// its left and 3 on its right; the last plan drops the ground left of its narrow gate from z 30
// on, so the flock has to be steered over to the right.
const std::vector<FieldPlan>& Plans() {
    static const std::vector<FieldPlan> plans{
        {.Name = "Meadow", .Asleep = {{3, 0, 22}}},
        {.Name = "Pond", .Water = Hole{-1.5f, 4, 13, 26}, .Asleep = {{-4.5f, 0, 30}}},
        {.Name = "Cliff", .Drop = Hole{-kHalfWidth, 1, 15, 24}},
        {.Name = "Snares", .Snares = Hole{-1.2f, kHalfWidth, 19, 19}, .Asleep = {{-4, 0, 27}}},
        {.Name = "Gate", .Drop = Hole{-kHalfWidth, 0.5f, 30, kLength}, .GateX0 = 1, .GateX1 = 6},
    };
    return plans;
}

// Makes a template and returns its level behaviour. The sheep template must be complete by now,
// since the sleepers are copied from it.
Ref<BehaviourLevel_Hinto> BuildField(const FieldPlan& plan, BehaviourSheep_Hinto& templateSheep) {
    Object& field = NewTemplate(plan.Name);
    BehaviourLevel_Hinto& level = NewField(field);
    AddGround(field, plan.Drop);
    AddPen(field, level, plan.GateX0, plan.GateX1);
    if (plan.Water) AddWater(field, plan.Water->X0, plan.Water->X1, plan.Water->Z0, plan.Water->Z1);
    if (plan.Snares) AddSnares(field, plan.Snares->X0, plan.Snares->X1, plan.Snares->Z0);
    for (const Vector3& at : plan.Asleep) AddAsleep(field, templateSheep, at);
    return level;
}

// Eight plants in four pairs, one of each pair on either side of the field. The kind shifts them
// along z and changes which are trees, so the variants look different from the same loop.
Object& Decor(int kind) {
    Object& decor = NewTemplate("Decor");
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        // i / 2 is a whole-number division that gives both plants of a pair the same z. Kind 0
        // puts the pairs at 3, 13, 23 and 33, and kind 1 a unit further.
        const float z = 5.f * static_cast<float>(i / 2) * 2 + 3 + static_cast<float>(kind);
        const MeshPtr mesh = (i + kind) % 3 == 0 ? Shared(RoundTree, kGreen, i % 2) : Shared(Bush, kLime);
        Model(decor, "Plant", mesh, {side * (kHalfWidth + 2.5f + static_cast<float>((i + kind) % 3)), kFloor - 2, z});
    }
    // The field's boxes reach down to kFloor - 2, so the sheet passes just under them.
    Backdrop(decor, "Meadow", Shared(Sheet, 70, 52, kGreen), {0, kFloor - 2.05f, 19});
    return decor;
}

Object& FinalDecor() {
    Object& decor = NewTemplate("Farm");
    Backdrop(decor, "Meadow", Shared(Sheet, 70, 40, kGreen), {0, kFloor - 2.05f, 10});
    Model(decor, "Barn", Shared(House, kRed, kCream), {0, kFloor - 2, 12}).SetLocalScale(2.5f);
    return decor;
}

// The sheep

BehaviourSheep_Hinto& SheepTemplate() {
    Object& sheep = NewTemplate("Sheep").SetTag("Animal").SetLayer(AnimalLayer());
    auto& body = sheep.Add<Body>();
    // Turns come from code, so bumps against fences and other sheep must not tip or spin the body.
    // A fall lifts this freeze.
    body.FrozenRotation = kAllAxes;
    // Physics leaves the sheep alone until it walks, when the body is made dynamic.
    body.SetKinematic(true);
    // Slippery like the fences' own colliders, so a sheep slides along a fence rather than
    // sticking to it.
    sheep.Add<SphereCollider>(0.5f, Vector3(0, 0.4f, 0)).Material = kSlippery;
    auto& agent = sheep.Add<NavigationAgent>();
    agent.Speed = 1.5f;
    agent.Radius = 0.4f;
    agent.Height = 1.2f;
    // On the fields the physics body moves the sheep. The agent is switched on when a saved sheep
    // is sent into the final pen, so the two don't both drive it.
    agent.SetEnabled(false);
    Object& model = sheep.AddChild("Model");
    Model(model, "Wool", Shared(SheepBody), {0, -0.1f, 0});
    // Each front leg steps with the hind leg across from it.
    auto& gait = sheep.Add<Gait>();
    // The sign of x * z picks the diagonal: the legs at (-0.2, -0.28) and (0.2, 0.3) go together,
    // and the other two form the second pair.
    for (const float x : {-0.2f, 0.2f}) {
        for (const float z : {-0.28f, 0.3f}) {
            Object& leg = Model(model, "Leg", Shared(SheepLeg), {x, 0.4f, z});
            (x * z > 0 ? gait.Legs : gait.OtherLegs).emplace_back(leg);
        }
    }
    auto& behaviour = sheep.Add<BehaviourSheep_Hinto>();
    // The behaviour rocks this child and not the sheep itself, whose forward gives the walking
    // direction.
    behaviour.objSheep = model;
    behaviour.navMesh = agent;
    return behaviour;
}

// The enclosure

Ref<BehaviourLevel_Hinto> AddEnclosure() {
    Object& pen = NewObject("Enclosure").SetPosition({kEnclosureX, 0, 14});
    auto& level = pen.Add<BehaviourLevel_Hinto>();
    level.spawnAera = UnseenBox(pen, "SpawnArea", {0, kFloor, 0}, {10, 0.2f, 10});
    Object& floor = pen.AddChild("Floor").SetLayer(FloorLayer()).SetLocalPosition({0, kFloor - 1, 0});
    floor.Add<BoxCollider>(Vector3(2 * kEnclosureHalf, 2, 2 * kEnclosureHalf));
    Model(floor, "Grass", ToMesh(Shape{RoundedBox({2 * kEnclosureHalf, 2, 2 * kEnclosureHalf}, 0.2f, kGrass)}));
    // Each rail sits at the pen's centre and is turned a further 90 degrees, so the same panel
    // offset makes all four sides.
    for (int side = 0; side < 4; ++side) {
        Object& rail = pen.AddChild("Rail").SetLocalEuler({0, 90.f * static_cast<float>(side), 0});
        Object& panel = Model(rail, "Fence", Shared(FencePanel), {kEnclosureHalf - 0.5f, kFloor, 0});
        panel.SetLocalScale({1, 1, 2 * kEnclosureHalf - 1});
    }
    // Far enough behind the barn that the camera over the pen sees no sky.
    Backdrop(pen, "Meadow", Shared(Sheet, 100, 110, kGreen), {0, kFloor - 2.05f, 25});
    auto& surface = pen.Add<NavigationMesh>();
    // Radius and height match the sheep's agent in SheepTemplate. Change them together, or the
    // baked walkway won't fit those who use it.
    surface.Settings.AgentRadius = 0.4f;
    surface.Settings.AgentHeight = 1.2f;
    Model(pen, "Barn", Shared(House, kRed, kCream), {0, kFloor, 10}).SetLocalScale(2);
    // The pen never changes: bake its walkway with the scene, rather than in the first frame that plays.
    surface.Bake();
    return level;
}

// The fence template

Line& LineTemplate() {
    Object& object = NewTemplate("Fence");
    auto& band = object.Add<LineRenderer>();
    band.SetWidth(0.25f);
    band.Colors = Gradient(kWood.Lighter(0.3f));
    // The template itself draws no band.
    band.SetEnabled(false);
    auto& line = object.Add<Line>();
    // The longest step between two frames that continues a fence, in world units.
    line.distanceMax = kLongestFenceStep;
    line.lineRenderer = band;
    line.matCollider = kSlippery;
    Object& panel = NewTemplate("FencePanel");
    // The mesh stands on its own origin, so lowering it by half its height puts the template's
    // origin in the middle of a fence.
    Model(panel, "Look", Shared(FencePanel), {0, -0.5f, 0});
    line.fence = panel;
    Object& post = NewTemplate("FencePost");
    Model(post, "Look", Shared(FencePost), {0, -0.5f, 0});
    line.FencePoteau = post;
    return line;
}

// The texts and effects are templates that the feedback manager gets by reference. Sheep look this
// manager up in their first frame.
void AddFeedback() {
    auto& feedback = NewObject("FeedbackManager").Add<FeedbackManager>();
    auto& text = NewTemplate("FloatingText").Add<Text3D>("", 0.8f);
    text.FacesCamera = true;
    feedback.RichFeedback = text;
    feedback.SpawnFX = Puff(NewTemplate("FencePuff"), kCream);
    feedback.WaterSplashFX = Splash(NewTemplate("Splash"));
    feedback.deSpawnSheeps = Puff(NewTemplate("Vanish"), kWhite);
}

// The screens

void AddTitle(UIController& ui) {
    auto& panel = Panel<HUD_Menu_Hinto>(ui, UIPanelName::TITLE_SCREEN);
    Logo(panel, "SHEEP\nHERDING", AtTop(360), kLime);
    panel.levelText = Text(panel, "Level 1", AtTop(620), 72, kCream);
    // At the foot of the screen, clear of the holes and ponds ahead of the flock.
    Label& hint = Hint(panel, kSheepHowToPlay, AtBottom(170));
    // The hint lies over the meadow where fences are drawn, so its plate must let touches through.
    if (auto plate = hint.Owner().Parent()) plate->Get<Image>().TakesTouches = false;
    Object& tuto = Group(panel, "Tuto", AtCenter(-200), {800, 300});
    // The two ends of the finger's path, from lower left to upper right. The first number of a
    // spot is its height, the second its sideways offset.
    panel.pivot = {Group(tuto, "From", AtCenter(-60, -300)), Group(tuto, "To", AtCenter(60, 300))};
    Image& finger = Picture(tuto, Icon::Hand, AtCenter(), 170);
    finger.TakesTouches = false;
    panel.finger = finger.Owner();
    panel.Tuto = tuto;
    SettingsMenu(panel);
}

Object& StarMark(ObjectArg parent, Spot spot) {
    Image& star = Picture(parent, Icon::Star, spot, 70);
    star.TakesTouches = false;
    return star.Owner();
}

void AddGameplay(UIController& ui) {
    auto& panel = Panel<HUDGamePlay_Hinto>(ui, UIPanelName::GAMEPLAY);
    Object& bar = Group(panel, "Flock", AtTop(120), {620, 70});
    Plate(bar, AtCenter(), {620, 70}).TakesTouches = false;
    Image& fill = Plate(bar, AtCenter(), {590, 46}, kLime);
    // Filling from the left lets the fill amount stand for the share of the flock.
    fill.Fill = FillMode::FromLeft;
    fill.TakesTouches = false;
    panel.slider = fill;
    // Maps a share onto the bar's 620 units: 0.5 gives 0, 0.75 gives 155 and 1 gives 310. The
    // smaller stars above use the same offsets written out, and the shares match the panel's
    // default steps of 50, 75 and 100, so all three must change together.
    const auto mark = [&](float share) { return Ref<Object>(StarMark(bar, AtCenter(0, -310 + 620 * share))); };
    panel.star1 = mark(0.5f);
    panel.starShow1 = Picture(bar, Icon::Star, AtCenter(60, -310 + 310), 40).Owner();
    panel.star2 = mark(0.75f);
    panel.starShow2 = Picture(bar, Icon::Star, AtCenter(60, -310 + 465), 40).Owner();
    panel.star3 = mark(1);
    panel.starShow3 = Picture(bar, Icon::Star, AtCenter(60, 310), 40).Owner();
    Button& fast = IconButton(panel, "speed", Glyph::Skip, AtTopRight(110, 250), kBlue);
    fast.OnClick(panel, &HUDGamePlay_Hinto::SpeedGame);
    panel.speedButton = fast.Owner().Find<Image>();
    panel.speedOn = kOrange;
    panel.speedOff = kBlue;
    IconButton(panel, "restart", Glyph::Retry, AtTopLeft(110, 250), kCoral).OnClick(panel, &HUDGamePlay_Hinto::Restart);
}

void AddGameOver(UIController& ui) {
    auto& panel = Panel<HUD_GameOver_Hinto>(ui, UIPanelName::GAME_OVER);
    panel.Owner().Add<TouchArea>();
    Dim(panel);
    panel.Title = Heading(panel, "THE FLOCK IS LOST", AtCenter(260), kCoral).Owner().Parent();
    panel.InfoTap = Text(panel, "TAP TO RETRY", AtCenter(-120), 80).Owner();
}

void AddSuccess(UIController& ui) {
    auto& panel = Panel<HUDSuccess_Hinto>(ui, UIPanelName::LEVEL_SUCCESS);
    panel.Owner().Add<TouchArea>();
    ConfettiOnShow(panel);
    // Two lines tall, as the level and its success are shown.
    panel.Title = Text(panel, "Level 1\nSuccess", AtTop(380), 110, kYellow);
    // Stars stand at -220, 0 and 220, the middle one 40 higher. Each pass adds to both lists, so a
    // star and its burst share an index.
    for (int i = 0; i < 3; ++i) {
        Image& star =
            Picture(panel, Icon::Star, AtTop(640 - (i == 1 ? 40.f : 0.f), -220 + 220.f * static_cast<float>(i)), 190);
        star.TakesTouches = false;
        panel.listStars.emplace_back(star.Owner());
        panel.listStarsFX.emplace_back(OverInterface(StarBurst(star.Owner().AddChild("Burst"), kYellow)));
    }
    panel.pourcent = Text(panel, "", AtTop(860), 96);
    panel.InfoTap = Text(panel, "TAP TO CONTINUE", AtBottom(300), 80).Owner();
}

/// More sheep, a little quicker, in the later levels.
int FlockSize(int level) {
    // Levels 1 to 3 get 5 sheep, 4 to 6 get 6, 7 to 9 get 7, and 10 onwards 8. The clamp also
    // covers a stored level below 1.
    return 5 + (std::clamp(level, 1, 10) - 1) / 3;
}

}

void BuildSheepScene() {
    // Flock size and speed range are worked out here, from the level stored when the scene is
    // built.
    const int level = StoredLevel();
    Camera& camera = Stage(Mood::Day, {0, 25, -10}, {0, kFloor, 15}, 55);
    Environment::Current().FogEnd = camera.FarPlane = 120;
    camera.Owner().Add<CameraFeedback>();

    AddFeedback();
    auto& manager = NewObject("GameManager").Add<GameManager_Hinto>();
    BehaviourSheep_Hinto& sheep = SheepTemplate();
    manager.Animal_Template = sheep;
    manager.BeginSpawnAnimals = FlockSize(level);
    // The slowest speed goes from 2.25 at level 1 to 2.7 at level 10 and stays there. The manager
    // moves from it towards 3.2 as the flock shrinks.
    manager.rangeSpeed = {2.2f + 0.05f * static_cast<float>(std::clamp(level, 1, 10)), 3.2f};

    UIController& ui = Interface();
    auto& control = TouchSurface(ui, "Meadow").Add<ControlManager_Hinto>();
    control.lineTemplate = LineTemplate();
    NewObject("HUDManager").Add<HUDManager_Hinto>();
    AddTitle(ui);
    AddGameplay(ui);
    AddGameOver(ui);
    AddSuccess(ui);
    AddDeveloperOverlay();
    AddSounds(Music::Playful);

    // The level builder places the flock as it is created, so the manager's references are set here first.
    Object& builder = NewObject("Levels");
    auto& levels = builder.Add<LevelManager_Hinto>();
    manager.lvlManager = levels;
    manager.controlManager = control;
    manager.UIControl = ui;
    manager.HUDM = FindInScene<HUDManager_Hinto>();
    // The fields copy their sleepers from the same template that the manager spawns its flock
    // from.
    for (const FieldPlan& plan : Plans()) levels.listlevel.push_back(BuildField(plan, sheep));
    Object& tutorial = NewObject("Tutorial");
    // The tutorial's field is a scene object rather than a template. It has unbroken ground and a
    // pen as wide as the field, so nothing here can be fallen into or missed.
    BehaviourLevel_Hinto& tuto = NewField(tutorial);
    AddGround(tutorial, std::nullopt);
    AddPen(tutorial, tuto, -kHalfWidth, kHalfWidth);
    Copy(Decor(0), tutorial).SetActive(true);
    // Meadow beyond the tutorial's field too, where a chain has its next fields, so that no sky shows past it.
    Backdrop(tutorial, "FarMeadow", Shared(Sheet, 70, 60, kGreen), {0, kFloor - 2.05f, 70});
    // Switched off after it is complete; the level manager holds it through LevelTuto.
    tutorial.SetActive(false);
    levels.LevelTuto = tuto;
    levels.LevelEnclos = AddEnclosure();
    for (int kind = 0; kind < 3; ++kind) levels.listDeco.emplace_back(Decor(kind));
    levels.decoFinal = FinalDecor();
    levels.colorSousLevelEnd = kWhite;
    levels.colorFinalLine = kYellow;
}

}
