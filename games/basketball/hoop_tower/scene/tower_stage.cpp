/*
 * Builds the world that the ball flies through: camera and gravity, the templates of floor, last
 * hoop and ball, the target, the bonus level and the scenery. The functions make objects with
 * their colliders and behaviours, then store them in the level or game manager, which uses them in
 * play. Hoops share AddNettedRim and AddBoard, and differ in the behaviour and in what holds them
 * up. The player looks along positive z, so a floor's hoop stands at negative z from the tower's
 * axis.
 */
#include "games/basketball/hoop_tower/scene/tower_stage.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/camera/camera_feedback.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/bonus_level.h"
#include "games/basketball/hoop_tower/final_hoop.h"
#include "games/basketball/hoop_tower/hoop.h"
#include "games/basketball/hoop_tower/ramp.h"
#include "games/basketball/hoop_tower/scene/ball_art.h"
#include "games/basketball/hoop_tower/star.h"
#include "games/basketball/hoop_tower/target.h"
#include "games/basketball/scene/hoop_model.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/pickups.h"
#include "kit/models/primitives.h"
#include "kit/models/town.h"
#include "kit/shapes.h"
#include "kit/stage.h"

namespace recess::hoop_tower {
namespace {

using namespace kit;
using basketball::HoopMaterials;

// The height of one floor. Column, rings and collider run from 0 to this height above the module's
// origin, so modules stacked 4 apart close without a gap.
constexpr float kModuleHeight = 4;
constexpr float kColumnRadius = 1.5f;
/// How far a rim stands out from the tower's axis, towards the player.
constexpr float kReach = 3;
// Sizes the collider only. The visible ball comes from BasketballMesh, so a change here has to be
// matched there.
constexpr float kBallRadius = 0.5f;
/// Light and quick enough that the range of a flick spans the module's range of rim heights.
constexpr float kBallMass = 1.55f;
// About three times the pull of the Earth, which keeps the arcs short and quick. The mass and the
// full flick are balanced against it.
constexpr float kGravity = 30;
// With the target below, the view rises 1.8 over a distance of 12.2, about 8 degrees upwards,
// which leaves room above for the flight of the ball.
constexpr Vector3 kCameraPosition{0, 2.6f, -6.2f};
constexpr Vector3 kCameraTarget{0, 4.4f, 6};
// Shared by the column and its bands, so that their flat sides line up.
constexpr int kColumnSides = 20;

struct Palette {
    Color Sky, Haze, Tower, Rings, Board, Rim;
};

// Each level takes the next; the fire theme is for a run of perfect dunks.
constexpr std::array kThemes{
    Palette{Color::Hex(0x45B0FF), Color::Hex(0xDAF5FF), Color::Hex(0xFFFFFF), kYellow, Color::Hex(0xFFFFFF), kRed},
    Palette{Color::Hex(0xFF8A8A), Color::Hex(0xFFE6A8), Color::Hex(0xFFF1D6), kTeal, Color::Hex(0xFFFFFF), kPurple},
    Palette{Color::Hex(0xB78CFF), Color::Hex(0xFFDDF0), Color::Hex(0xFFE3F4), kMint, Color::Hex(0xFFFFFF), kOrange},
    Palette{Color::Hex(0x3FCFB8), Color::Hex(0xE6FFF6), Color::Hex(0xF2FFF9), kPink, Color::Hex(0xFFFFFF), kBlue},
};
// Kept out of kThemes, so that the loop in AddThemes does not put it among the themes of ordinary
// levels.
constexpr Palette kFire{
    Color::Hex(0xFF6A3D), Color::Hex(0xFFD0A0), Color::Hex(0x4A3F55), kOrange, Color::Hex(0xFFE0C0), kGold};

// The cylinder is centred on its origin, so it is raised by half its height to stand from 0 to 4.
Shape ColumnBody() {
    return Cylinder(kColumnRadius, kModuleHeight, kWhite, kColumnSides).At(0, kModuleHeight / 2, 0);
}

/// The rings between modules, in three patterns that levels take in turn.
Shape ColumnRings(int pattern) {
    // The bands lie 0.1 inside either end of the module, at 0.1 and 3.9. The next floor's lowest
    // is then at 4.1, and the seam between two floors runs between a pair of bands.
    const Shape band = Torus(kColumnRadius + 0.04f, 0.12f, kWhite, kColumnSides, 6);
    switch (pattern) {
        case 1: return {band.At(0, 0.1f, 0), band.At(0, kModuleHeight - 0.1f, 0), band.At(0, kModuleHeight / 2, 0)};
        case 2: {
            // One stud is placed on the side that faces the player, and Around repeats it eight
            // times about the axis, one for every 45 degrees.
            Shape studs = Sphere(0.18f, kWhite, 8).At(0, kModuleHeight / 2, -kColumnRadius).Around(8);
            return {band.At(0, 0.1f, 0), band.At(0, kModuleHeight - 0.1f, 0), studs};
        }
        default: return {band.At(0, 0.1f, 0), band.At(0, kModuleHeight - 0.1f, 0)};
    }
}

/// From the back of the board into the tower.
Shape Bracket() {
    constexpr float kIntoTower = 0.2f;
    const float back = basketball::kBoardCentre.z + basketball::kBoardSize.z / 2;
    // Distances run from the centre of the rim. The tower's surface is kReach - kColumnRadius =
    // 1.5 behind it, and 0.2 more sinks the end into the column, so no gap shows at the curve. If
    // the board's back were at 1.1, the length would be 0.6 and the bracket would run from 1.1 to
    // 1.7.
    const float length = kReach - kColumnRadius - back + kIntoTower;
    return RoundedBox({0.7f, 0.5f, length}, 0.1f, kWhite).At(0, 0.8f, back + length / 2);
}

// Both radii are shares of the rim's, from 0.6 to 1.25 of it, so the halo lies across the rim
// whatever size that has.
Shape Halo() {
    return Ring(basketball::kRimRadius * 0.6f, basketball::kRimRadius * 1.25f, kWhite, 32);
}

// Hangs down from its origin: the top is at 0 and the foot at -height, so a caller places the top.
Shape Pole(float height) {
    return Cylinder(0.22f, height, kWhite, 12).At(0, -height / 2, 0);
}

// Style 0 reaches the default and gives the trophy. FinalHoopTemplate asks for styles 0 to 2, and
// a further one would repeat the trophy unless it gets a case.
Shape Crown(int style) {
    switch (style) {
        case 1: return Star(0.55f, 0.22f, kGold).Turned(0, 0, 0);
        case 2: return Gem(0.45f, kPink);
        default: return Trophy().Scaled(0.8f);
    }
}

// A new instance makes new materials, so hoops built from different instances can be recoloured
// apart, while parts from the same instance change together.
struct Materials {
    HoopMaterials Hoop;
    MaterialPtr Tower = MakeMaterial({.Tint = kWhite, .Gloss = 0.3f});
    MaterialPtr Rings = MakeMaterial(kYellow);
    MaterialPtr Pole = MakeMaterial(kWhite);
    MaterialPtr Halo = MakeMaterial({.Tint = kYellow, .Lit = false, .Blend = Blending::Transparent});
};

// Puts a given material in place of the one that Model sets, so that the part follows later
// changes of that shared material.
Object& AddPart(Object& parent, std::string name, MeshPtr mesh, const MaterialPtr& material, Vector3 at = {}) {
    Object& part = Model(parent, std::move(name), std::move(mesh), at);
    part.Get<MeshRenderer>().SetMaterial(material);
    return part;
}

/// The rim and the net that it holds, below `parent`, and on the hoop the trigger under the rim that a dunk passes.
Object& AddNettedRim(Object& parent, NettedHoop& behaviour, const Materials& materials) {
    // The trigger and the body go on the behaviour's own object, while what is seen and struck
    // goes on the look. The look can thus be moved, shaken or hidden without taking the trigger
    // along.
    Object& hoop = behaviour.Owner();
    Object& look = parent.AddChild("Look");
    basketball::AddRim(look, materials.Hoop);
    basketball::AddRimColliders(look);
    Cloth& net = basketball::AddNet(look);
    behaviour.scriptCloth = net.Owner().Add<RegisterColliderCloth>();
    AddPart(look, "Bracket", Shared(Bracket), materials.Pole);
    // The sphere reaches from 0.87 to 0.03 below the rim. Its top stays under the plane of the
    // rim, so it does not fill the opening itself.
    hoop.Add<SphereCollider>(0.42f, Vector3(0, -0.45f, 0)).SetTrigger();
    hoop.Add<Body>().SetKinematic(true);
    return look;
}

/// A backboard with a body of its own, which shakes its hoop when hit.
BehaviourBackHoop_Brenx& AddBoard(Object& parent, const Materials& materials, int style) {
    Object& board = basketball::AddBackboard(parent, materials.Hoop, style);
    board.SetTag("BackHoop");
    board.Add<BoxCollider>(basketball::kBoardSize, basketball::kBoardCentre);
    // A kinematic body takes no push from the ball and no pull from gravity: it stays where the
    // code puts it.
    board.Add<Body>().SetKinematic(true);
    return board.Add<BehaviourBackHoop_Brenx>();
}

void AddStar(Object& module, BehaviourHoopV2_Brenx& hoop) {
    // The holder stands on the tower's axis and the star 3 out from it, as far as the hoop.
    // Turning the holder therefore swings the star around the tower at the hoop's distance.
    Object& holder = module.AddChild("StarHolder");
    Object& star = holder.AddChild("Star").SetTag("Star").SetLocalPosition({0, 0, -kReach});
    star.Add<SphereCollider>(0.45f).SetTrigger();
    auto& behaviour = star.Add<BehaviourStar_Brenx>();
    behaviour.ModelGO = Model(star, "Look", Shared(StarPickup)).SetLocalScale(0.8f);
    behaviour.CollectParticles = Sparkle(star.AddChild("Sparkle"));
    hoop.Star = behaviour;
    hoop.chanceToSpawnStar = 35;
}

void AddComboStars(Object& hoop, BehaviourHoopV2_Brenx& behaviour) {
    for (int i = 0; i < 3; ++i) {
        // The three stars stand in a row at x = -0.9, 0 and 0.9, above the hoop. They have no
        // collider, unlike the one from AddStar, so the ball cannot touch them.
        Object& holder = hoop.AddChild("ComboStar").SetLocalPosition({-0.9f + 0.9f * i, 2.4f, 1});
        Object& star = holder.AddChild("Star");
        Model(star, "Look", Shared(StarPickup)).SetLocalScale(0.45f);
        star.Add<BehaviourStar_Brenx>().comboStar = true;
        behaviour.starsCombo.emplace_back(holder);
    }
}

// The template of one floor. It carries each board style and each ring pattern in the same place
// and lists them in the behaviour, so a floor can change its looks by showing one and hiding the
// rest, with nothing to build during play.
Object& ModuleTemplate(LevelManagerCylindre_Brenx& levels, const Materials& materials) {
    Object& module = NewTemplate("Module");
    // A box stands in for the round column: 3 wide and deep, it is flush with the column in front
    // and at the sides, but its corners reach about 2.1 from the axis.
    module.Add<BoxCollider>(Vector3(2 * kColumnRadius, kModuleHeight, 2 * kColumnRadius),
                            Vector3(0, kModuleHeight / 2, 0));

    Object& hoop = module.AddChild("Hoop").SetLocalPosition({0, 0, -kReach});
    auto& behaviour = hoop.Add<BehaviourHoopV2_Brenx>();
    // Heights of the rim within a module of 4. A flick has to be able to reach the whole range, so
    // check the ball's mass and the full flick when these change.
    behaviour.posYHoop = {2.5f, 2.8f, 3.1f};
    Object& assembly = hoop.AddChild("Assembly");
    Object& look = AddNettedRim(assembly, behaviour, materials);
    behaviour.normalMode = look;
    for (int style = 0; style < basketball::kBoardStyles; ++style) {
        auto& board = AddBoard(look, materials, style);
        board.parentScript = behaviour;
        behaviour.backWards.emplace_back(board.Owner());
    }
    // Hangs from the hoop and not from the assembly, so the halo stays still and visible when the
    // assembly is moved or the look is hidden.
    behaviour.scoreHalo = AddPart(hoop, "Halo", Shared(Halo), materials.Halo, {0, 0.02f, 0}).Get<MeshRenderer>();
    behaviour.particulEffect = Sparkle(hoop.AddChild("DunkSparkle"));
    behaviour.confettisParticles = Confetti(hoop.AddChild("Confetti"));
    behaviour.bounceParticle = DustRing(hoop.AddChild("Bounce"));
    behaviour.particle = Debris(hoop.AddChild("Debris"), kWhite);
    behaviour.explosionParticles = Explosion(hoop.AddChild("Explosion"));
    AddComboStars(hoop, behaviour);

    // The count must match the patterns that ColumnRings knows: 0 is its default, 1 and 2 its
    // cases.
    for (int pattern = 0; pattern < 3; ++pattern) {
        Object& section = module.AddChild("Section");
        AddPart(section, "Body", Shared(ColumnBody), materials.Tower);
        AddPart(section, "Rings", Shared(ColumnRings, pattern), materials.Rings);
        behaviour.listMiddleMesh.emplace_back(section);
    }
    AddStar(module, behaviour);
    levels.Hoop = module;
    return module;
}

void FinalHoopTemplate(LevelManagerCylindre_Brenx& levels, const Materials& materials) {
    constexpr float kRimAbove = 5;
    Object& root = NewTemplate("FinalHoop");
    // On the tower's axis: the tower comes towards the player for its last hoop.
    Object& hoop = root.AddChild("Final").SetLocalPosition({0, kRimAbove, 0});
    auto& behaviour = hoop.Add<BehaviourHoopFinal_Brenx>();
    Object& look = AddNettedRim(hoop, behaviour, materials);
    behaviour.normalMode = look;
    behaviour.let = look.FindChild("Net");
    auto& board = AddBoard(look, materials, 1);
    board.parentScriptF = behaviour;
    // The pole is 5.6 long and its top is 0.2 above the rim, so its foot is 5.4 below. With the
    // rim 5 above the root, the foot goes 0.4 into the ground and shows no gap.
    behaviour.poteau = AddPart(hoop, "Pole", Shared(Pole, kRimAbove + 0.6f), materials.Pole, {0, 0.2f, 2.6f});
    // The three crowns share one spot above the board, as alternatives for the behaviour to choose
    // from.
    for (int style = 0; style < 3; ++style) {
        behaviour.listMesh.emplace_back(Model(look, "Crown", Shared(Crown, style), {0, 2.45f, 1.08f}));
    }
    behaviour.particulEffect = Sparkle(hoop.AddChild("DunkSparkle"));
    behaviour.confetisParticule = Confetti(hoop.AddChild("Confetti"));
    behaviour.ExploseParticule = StarBurst(hoop.AddChild("Burst"));
    behaviour.successParticles = Glitter(hoop.AddChild("Glitter"));
    behaviour.sparksLeftParticles = Sparks(hoop.AddChild("SparksLeft").SetLocalPosition({-1.5f, 0, 0}));
    behaviour.sparksRightParticles = Sparks(hoop.AddChild("SparksRight").SetLocalPosition({1.5f, 0, 0}));
    behaviour.bounceParticle = DustRing(hoop.AddChild("Bounce"));
    levels.FinalHoop = root;
}

void AddThemes(LevelManagerCylindre_Brenx& levels) {
    const auto theme = [&levels](const Palette& palette) -> LevelTheme& {
        auto& theme = levels.Owner().AddChild("Theme").Add<LevelTheme>();
        theme.BackgroundColor = palette.Sky;
        theme.FogColor = palette.Haze;
        theme.towerMainColor = palette.Tower;
        theme.towerSeparatorColor = palette.Rings;
        theme.basketBackboardColor = palette.Board;
        theme.basketHoopColor = palette.Rim;
        // The glow on the horizon takes the colour of the fog, so scenery that fades into the fog
        // meets the sky without an edge.
        theme.gradientColor = palette.Haze;
        return theme;
    };
    for (const Palette& palette : kThemes) levels.AvailableThemes.emplace_back(theme(palette));
    levels.FireTheme = theme(kFire);
}

Object& BallTemplate(Camera& camera) {
    Object& ball = NewTemplate("Ball").SetTag("BasketBall");
    auto& body = ball.Add<Body>();
    body.Mass = kBallMass;
    // Starts kinematic, so that a ball hangs where it is put, and gravity takes it only once the
    // body is released.
    body.SetKinematic(true);
    body.MaxAngularSpeed = 30;
    // With the larger bounce winning, a contact has at least 0.45 even on a surface that has none
    // of its own.
    ball.Add<SphereCollider>(kBallRadius).Material = {.Bounce = 0.45f, .BounceRule = Combine::Larger};
    auto& behaviour = ball.Add<BehaviourBall_Brenx>();
    behaviour.m_MeshRenderer = Model(ball, "Look", BasketballMesh()).Get<MeshRenderer>();
    behaviour.m_MeshRenderer->SetMaterial(ClassicBallMaterial());
    behaviour.OverrideModelParent = ball.AddChild("Model");
    behaviour.parentParticules = ball.AddChild("Particles");
    behaviour.parentTrail = ball.AddChild("Trail");
    behaviour.FireMat = MakeMaterial({.Tint = kOrange, .Emission = kRed.Darker(0.4f), .Gloss = 0.1f});
    behaviour.FireMash = BasketballMesh();
    Object& fire = ball.AddChild("FireFX");
    behaviour.fireParticles = Fire(fire);
    behaviour.smokeParticles = Smoke(ball.AddChild("Smoke"));
    behaviour.darkSmokeParticles = Smoke(ball.AddChild("DarkSmoke"), kSlate);
    // Only the fire starts switched off. Both kinds of smoke hang beside it on the ball and not
    // below it, so switching FireFX leaves them alone.
    fire.SetActive(false);
    behaviour.FireFX = fire;
    // A template of its own and not a child of the ball, so the puff can stay at the board while
    // the ball flies on.
    behaviour.bouncessBack = Puff(NewTemplate("BoardPuff"));
    (void)camera;
    return ball;
}

}

Camera& AddTowerCamera() {
    Physics::SetGravity(kDown * kGravity);
    Camera& camera = Stage(Mood::Day, kCameraPosition, kCameraTarget, 60);
    Object& rig = NewObject("CameraRig");
    auto& shake = rig.Add<CameraFeedback>();
    shake.SoftAmplitude = {0, -0.08f, 0};
    shake.HardAmplitude = {0.2f, 0.12f, 0};
    // The shake moves the rig, and the camera below it keeps its own position, so there is nothing
    // to restore on the camera afterwards.
    camera.Owner().SetParent(rig);
    return camera;
}

void AddBalls(GameManager_Brenx& game, Camera& camera) {
    Object& ball = BallTemplate(camera);
    // The ramp gets this same template, so the balls that wait look like the one that is thrown.
    game.ball = ball;
    Object& ramp = camera.Owner().AddChild("Ramp");
    auto& row = ramp.Add<BehaviourRamp_Brenx>();
    row.ball = ball;
    // The waiting balls trail off to the lower right, out of the way of the throw.
    row.posBall = ramp.AddChild("Row").SetPosition({1.9f, 0.55f, 0.6f}).SetEuler({0, -60, 0});
    // A ball is 1 across, so this leaves 0.1 of air between neighbours in the row.
    row.separationBall = 1.1f;
    game.scriptRamp = row;
}

void DressLevels(LevelManagerCylindre_Brenx& levels) {
    // Static, so one set lasts as long as the program and a course built again uses the same
    // materials. The managers get these very objects, and a colour set through them shows on the
    // parts built below.
    static const Materials materials;
    levels.hoopMaterial = materials.Hoop.Rim;
    levels.backboardMaterial = materials.Hoop.Board;
    levels.backboardLinesMaterial = materials.Hoop.Lines;
    levels.towerMainMaterial = materials.Tower;
    levels.towerSeparationsColor = materials.Rings;
    levels.poleMaterial = materials.Pole;
    levels.scoreHaloHoop = materials.Halo;
    AddThemes(levels);
    ModuleTemplate(levels, materials);
    FinalHoopTemplate(levels, materials);
    levels.RotYHoop = {-30, -15, 15, 30};
    levels.nbMaxMinHoops = {4, 12};
    levels.easeType = Ease::InOutBack;
}

// A single hoop on a pole that stands in for the tower. The distances of travel are set in any
// case, but sweeps decides whether the behaviour is told to move.
void AddTarget(LevelManagerCylindre_Brenx& levels, bool sweeps) {
    // A set apart from that of DressLevels. The three assignments below point the level manager to
    // it, so that the themes colour this hoop; the tower's other materials stay as they were.
    static const Materials materials;
    levels.hoopMaterial = materials.Hoop.Rim;
    levels.backboardMaterial = materials.Hoop.Board;
    levels.backboardLinesMaterial = materials.Hoop.Lines;
    Object& hoop = NewObject("Target").SetPosition({0, 3.2f, 5.5f});
    auto& target = hoop.Add<BehaviourTarget_Brenx>();
    target.move = sweeps;
    target.distanceTravelX = 1.6f;
    target.distanceTravelY = 0.8f;
    Object& look = AddNettedRim(hoop, target, materials);
    auto& board = AddBoard(look, materials, 2);
    board.parentScriptF = {};
    target.particulEffect = Confetti(hoop.AddChild("Confetti"));
    // The pole's top is at 3.2 - 0.2 = 3 and its foot at -3, far enough down to stay in the ground
    // if the hoop travels up by its 0.8.
    AddPart(look, "Pole", Shared(Pole, 6.f), materials.Pole, {0, -0.2f, 1.4f});

    // The star floats over the middle of the rim. With a radius of 0.45 it fills the height from
    // 0.45 to 1.35 above it, so a ball that drops in passes through it.
    Object& holder = hoop.AddChild("StarHolder").SetLocalPosition({0, 0.9f, 0});
    Object& star = holder.AddChild("Star").SetTag("Star");
    star.Add<SphereCollider>(0.45f).SetTrigger();
    auto& behaviour = star.Add<BehaviourStar_Brenx>();
    behaviour.ModelGO = Model(star, "Look", Shared(StarPickup)).SetLocalScale(0.8f);
    behaviour.CollectParticles = Sparkle(star.AddChild("Sparkle"));
    target.etoile = behaviour;

    // Switched off once it is complete: the level manager holds it as StandIn and decides when it
    // appears.
    hoop.SetActive(false);
    levels.StandIn = hoop;
}

void AddBonusLevel(LevelManagerCylindre_Brenx& levels) {
    // A third set, which is not handed to the level manager. Colours set through the manager's
    // fields therefore do not reach the bonus hoop.
    static const Materials materials;
    Object& level = NewObject("BonusLevel");
    auto& bonus = level.Add<BonusLevel_Brenx>();

    Object& hoop = level.AddChild("BonusHoop").SetPosition({0, 3.4f, 6.5f});
    auto& target = hoop.Add<BehaviourHoopBonus_Brenx>();
    Object& look = AddNettedRim(hoop, target, materials);
    AddBoard(look, materials, 1);
    AddPart(look, "Pole", Shared(Pole, 6.f), materials.Pole, {0, -0.2f, 1.4f});
    target.confettisParticles = Confetti(hoop.AddChild("Confetti"));
    target.scoreHalo = AddPart(hoop, "Halo", Shared(Halo), materials.Halo, {0, 0.02f, 0}).Get<MeshRenderer>();
    bonus.hoop = target;

    // Columns of stars drift from the right across the air between the player and the hoop.
    bonus.posSpawn = level.AddChild("Spawn").SetPosition({10, 2.8f, 4.5f});
    Object& star = NewTemplate("BonusStar").SetTag("Star");
    // A trigger, so the ball takes the star without being slowed or turned, and one throw can take
    // several.
    star.Add<SphereCollider>(0.5f).SetTrigger();
    auto& behaviour = star.Add<BehaviourStar_Brenx>();
    behaviour.ModelGO = Model(star, "Look", Shared(StarPickup)).SetLocalScale(0.9f);
    behaviour.CollectParticles = Sparkle(star.AddChild("Sparkle"));
    bonus.StarTemplate = behaviour;
    bonus.timeBetweenSpawn = 1.1f;

    // The whole level waits switched off, hoop and spawn point included, until it is played.
    level.SetActive(false);
    levels.bonusLevel = bonus;
    levels.ballBonusLevel = 5;
}

/// A glow over the horizon, far behind the tower, which sinks as the tower slides down: the player seems to climb.
void AddSkyGradient(LevelManagerCylindre_Brenx& levels) {
    // At z = 58 the glow is behind the farthest props: the peaks are planted up to 46 from a
    // centre at z = 8, which makes 54.
    Object& sky = NewObject("SkyGradient").SetPosition({0, 34, 58});
    auto& glow = sky.Add<SpriteRenderer>(shapes::Gradient(), kWhite);
    glow.Size = Vector2(190, 100);
    levels.gradient = glow;
    levels.gradiant = sky;
}

/// The scenery far behind the court; each level draws one.
Object& Decor(std::string name, const std::vector<Shape>& props, const Spread& spread) {
    Object& decor = NewTemplate(std::move(name));
    // The props are merged into a single mesh, so a decor is one object to copy and to draw, and
    // its props cannot be moved one by one.
    Backdrop(decor, "Props", ToMesh(Strew(props, spread)), {0, 0, 8});
    return decor;
}

void AddDecors(LevelManagerCylindre_Brenx& levels) {
    // The spreads cover an arc and not the full circle, as the camera looks one way and props
    // behind it would never be seen. The higher the scenery, the farther away it is planted.
    levels.listDecor = {
        Decor("Hills", {Hill(7, 4, kGreen.Lighter(0.2f)), Hill(5, 3, kMint), Hill(9, 5, kGreen)},
              {.Count = 8, .InnerRadius = 34, .OuterRadius = 40, .FromAngle = -60, .ToAngle = 60, .Scale = 1.4f}),
        Decor("Town",
              {House(kCream, kCoral), House(Color::Hex(0xFFE3F4), kPurple), House(kSand, kTeal),
               PineTree(kGreen.Darker(0.1f))},
              {.Count = 11, .InnerRadius = 28, .OuterRadius = 34, .FromAngle = -55, .ToAngle = 55, .Scale = 1.6f}),
        Decor("Peaks",
              {Mountain(10, 14, kSlate.Lighter(0.4f), kWhite, 1), Mountain(8, 10, kSlate.Lighter(0.5f), kWhite, 2)},
              {.Count = 5, .InnerRadius = 42, .OuterRadius = 46, .FromAngle = -45, .ToAngle = 45, .Scale = 1.3f}),
    };
    // The court's edge, strewn with tufts and flowers, is the ground that comes with the decor.
    Object& lawn = NewTemplate("Ground");
    // Centred at z = 6 like the court, whose radius is 7. The planting starts at 9, so nothing
    // grows on the court.
    Backdrop(lawn, "Tufts",
             ToMesh(Strew({GrassTuft(kGrass.Darker(0.15f)), Flower(kPink), Flower(kYellow), Bush(kGreen)},
                          {.Count = 26, .InnerRadius = 9, .OuterRadius = 16, .FromAngle = -120, .ToAngle = 120})),
             {0, 0, 6});
    levels.Ground = lawn;
    levels.USE_DECOR = true;
}

void AddGround(LevelManagerCylindre_Brenx& levels) {
    Object& ground = Backdrop({}, "Field", Shared(GroundDisc, 40.f, kGrass, kGrass.Darker(0.2f)));
    // The field alone is listed, so what the level manager does to its grounds leaves the colour
    // of the court as it is.
    levels.Grounds.push_back(ground.Get<MeshRenderer>());
    AddDecors(levels);
    AddSkyGradient(levels);
    Object& court = Backdrop({}, "Court", Shared(Puck, 7.f, 0.06f, 0.03f, kOrange.Lighter(0.35f), 32), {0, 0, 6});
    (void)court;
    // The box reaches from -2.1 to 0.1, so a ball sets it off as it touches the floor. Its depth
    // matters: a fast ball could pass through a thin one between two steps of the physics.
    NewObject("GroundTrigger")
        .SetTag("Ground")
        .SetPosition({0, -1, 8})
        .Add<BoxCollider>(Vector3(80, 2.2f, 80))
        .SetTrigger();
    // Not a trigger but a solid wall, 60 wide and from -5 to 25 high, behind the stands. Owner
    // leads back from the collider to the object, so that the behaviour sits where the collision
    // is reported.
    NewObject("BackWall")
        .SetPosition({0, 10, 24})
        .Add<BoxCollider>(Vector3(60, 30, 1))
        .Owner()
        .Add<OutOfBounds_Brenx>();
}

void AddTribunes(GameManager_Brenx& game) {
    auto& tribune = NewObject("Tribune").Add<FinalTribune_Brenx>();
    for (const float side : {-1.f, 1.f}) {
        Object& stand = Model(tribune.Owner(), "Stand", Shared(RoundedBox, Vector3(3, 1.2f, 8), 0.2f, kCream),
                              {side * 5.6f, 0.6f, 11});
        (void)stand;
        for (int i = 0; i < 6; ++i) {
            // Odd fans stand 1.1 farther out, which makes two staggered rows at 4.9 and 6 from the
            // middle. Along z they run from 8 to 14.5, within the stand's 7 to 15, and their feet
            // are at 1.2, the height of its top.
            const Vector3 at{side * (4.9f + (i % 2) * 1.1f), 1.2f, 8.f + 1.3f * i};
            // The left side passes 0 to 5 and the right side 6 to 11, so no two fans are built
            // from the same number.
            Object& fan = Model(tribune.Owner(), "Fan", Shared(Spectator, i + (side > 0 ? 6 : 0)), at);
            // Turns either side a quarter towards the middle, so that the two stands face each
            // other across the court.
            fan.SetLocalEuler({0, side > 0 ? -90.f : 90.f, 0}).SetLocalScale(1.2f);
            tribune.spectators.emplace_back(fan);
        }
    }
    game.Scored.Add(tribune, &FinalTribune_Brenx::MakeSpectatorsScoreJump);
    // The whole part of x also goes into the tree's shape. It differs for the four places, so
    // moving a tree along x can change its looks.
    for (const Vector3& at : {Vector3(-13, 0, 18), Vector3(12, 0, 20), Vector3(-6, 0, 26), Vector3(7, 0, 27)}) {
        Model({}, "Tree", Shared(RoundTree, kGreen, static_cast<int>(at.x)), at).SetLocalScale(2.2f);
    }
    Clouds({}, {0, 6, 8}, 40);
}

}
