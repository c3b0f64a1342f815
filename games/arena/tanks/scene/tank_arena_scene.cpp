/*
 * Builds the whole arena in code and wires its components together through their reference fields.
 * BuildTankArenaScene, at the end, calls the helpers before it in an order that matters: a player
 * joins the leaderboard and gets a tank before the interface is built, because the trackers read
 * both. The missile, block and gold are templates handed to their managers. Tanks are built
 * without a pilot and get one later through Tank::SetPilot, which also colours them.
 */
#include "games/arena/tanks/scene/tank_arena_scene.h"

#include "engine/particles/particle_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/text/text_3d.h"
#include "engine/ui/image.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/motion/follow_game_object.h"
#include "framework/ui/clear_of_interface.h"
#include "framework/ui/keep_in_sight.h"
#include "games/arena/tanks/ai_map.h"
#include "games/arena/tanks/ai_mind.h"
#include "games/arena/tanks/cash.h"
#include "games/arena/tanks/obstacles.h"
#include "games/arena/tanks/out_of_screen_tracker.h"
#include "games/arena/tanks/player_brusko.h"
#include "games/arena/tanks/scene/edge_mark.h"
#include "games/arena/tanks/scene/steady_size.h"
#include "games/arena/tanks/scene/tank_models.h"
#include "games/arena/tanks/tank.h"
#include "games/arena/tanks/tank_match.h"
#include "games/arena/tanks/weapons.h"
#include "games/shared/lemra_control_zone.h"
#include "games/shared/match/match_screens.h"
#include "kit/effects/effects.h"
#include "kit/icons.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"

namespace recess::tanks {
namespace {

using namespace kit;

constexpr int kBots = 5;
// Floor, ground collider and props take their size or place from this, but the map's rings are
// plain numbers: the outermost, at 35, has to stay inside it.
constexpr float kArenaRadius = 40;
constexpr float kKillZoneDepth = 9;
// Counted from the zone's centre, at -9. The sea thus lies at -6 and the zone's top at -8, its box
// being 2 high, so whatever falls passes through 2 units of water first.
constexpr float kSeaAboveKillZone = 3;
// Straight back along -z with no sideways part, which makes screen up world +z and screen right
// +x. PlayerBrusko::SetDirection counts on that; an x offset here would skew the steering.
constexpr Vector3 kCameraOffset{0, 38, -24};

Layer TankLayer() {
    return Layer::Named("Tank");
}
Layer BlockLayer() {
    return Layer::Named("Block");
}
// Tank::VacuumGold looks up a layer by this same name; renaming it here alone would leave the
// tanks finding no gold.
Layer GoldLayer() {
    return Layer::Named("Gold");
}
Layer PropLayer() {
    return Layer::Named("Prop");
}
Layer MissileLayer() {
    return Layer::Named("Missile");
}
Layer BalloonLayer() {
    return Layer::Named("Balloon");
}

/// Gold rolls on the ground without jostling itself or the tanks; balloons touch nothing.
void SetUpLayers() {
    Physics::SetLayersCollide(GoldLayer(), {GoldLayer(), TankLayer(), BlockLayer(), PropLayer(), MissileLayer()},
                              false);
    Physics::SetLayersCollide(BalloonLayer(), kAllLayers, false);
}

// ---- The stage ----

void AddArena() {
    Object& arena = Backdrop({}, "Arena", Shared(ArenaFloor, kArenaRadius));
    // Its top is the ground, at a height of 0.
    arena.Add<MeshCollider>(*ToMesh(Cylinder(kArenaRadius, 3, kWhite, 32).At(0, -1.5f, 0)));

    // Tank tells a fatal touch by this tag, so it has to match the one in Tank::OnContactEnter and
    // OnTriggerEnter.
    Object& killZone = NewObject("KillZone").SetTag("KillZone").SetPosition({0, -kKillZoneDepth, 0});
    killZone.Add<BoxCollider>(Vector3(400, 2, 400));
    // The sea lies well above the zone's top, so that what sinks to it, gold above all, is under water.
    Backdrop({}, "Sea", Shared(Sheet, 900, 900, kWater), {0, -kKillZoneDepth + kSeaAboveKillZone, 0});
    Clouds({}, {0, -kKillZoneDepth, 0}, 140);
}

/// Three rings of points, more than 10 apart: the blocks land on them and the bots roam between them.
AI_Map& AddMap() {
    auto& map = NewObject("Map").Add<AI_Map>();
    auto addNode = [&](Vector3 position) { map.Owner().AddChild("Node").SetLocalPosition(position).Add<AI_MapNode>(); };
    addNode({0, 0, 0});
    // Radius, count and first angle. Neighbours on a ring are 2 * radius * sin(180 / count) apart:
    // 12 on the first, about 13.5 on the second and 18.1 on the third. The rings themselves are 12
    // and 11 apart, so another point or a smaller radius can break the spacing of 10.
    for (const auto& [radius, count, turn] : {std::tuple{12.f, 6, 0.f}, {24.f, 11, 15.f}, {35.f, 12, 5.f}}) {
        for (int i = 0; i < count; ++i) {
            const float angle = turn + 360.f * static_cast<float>(i) / static_cast<float>(count);
            addNode(AroundAxis(kUp, angle) * Vector3(0, 0, radius));
        }
    }
    map.FillMapNodesWithChildren();
    return map;
}

void AddProps() {
    for (int i = 0; i < 10; ++i) {
        const float angle = 18 + 36.f * static_cast<float>(i);
        const Vector3 spot = AroundAxis(kUp, angle) * Vector3(0, 0, kArenaRadius - 3 - 3 * Scatter(i, 4));
        const bool tree = i % 2 == 0;
        Object& prop = tree ? Model({}, "Tree", Shared(RoundTree, Bright(i + 3).Lighter(0.2f), i % 3), spot)
                            : Model({}, "Rock", Shared(Rock, kSilver, i), spot);
        prop.SetTag("Prop").SetLayer(PropLayer()).SetLocalScale(tree ? 1.6f : 1.8f);
        FitBoxCollider(prop);
        prop.Add<Prop>();
    }
}

// The particles are the bullets themselves: the system collides with what they can hit, and Tank
// plays and pauses it to fire or cease.
ParticleSystem& AddGunParticles(Object& muzzle) {
    auto& bullets = muzzle.Add<ParticleSystem>();
    bullets.Loop = true;
    bullets.Rate = 6;
    bullets.Lifetime = 0.55f;
    // Reach is speed times lifetime: 34 * 0.55 is 18.7, which the laser sight's 18 roughly
    // matches. Tank::FinishLevelUp adds 2 to the speed, so after one level the bullets reach 19.8.
    bullets.StartSpeed = 34;
    bullets.StartSize = 0.55f;
    bullets.Shape = {.Kind = EmitterKind::Cone, .Spread = 4, .Axis = kForward};
    bullets.Collisions = {.With = {TankLayer(), BlockLayer(), PropLayer()}, .Bullets = true, .Radius = 0.2f};
    muzzle.Add<ParticleRenderer>().Picture = shapes::Glow();
    return bullets;
}

/// The balloon that swells with the gold the tank gathers, on a string from the back of the hull.
CashReserve& AddBalloon(Tank& tank, Body& tankBody) {
    Object& anchor = tank.Owner().AddChild("Reserve").SetLocalPosition({0, 1.4f, -1.8f});
    auto& reserve = anchor.Add<CashReserve>();
    Object& balloon = anchor.AddChild("Balloon").SetLocalPosition({0, 2.5f, -1.5f}).SetLayer(BalloonLayer());
    auto& body = balloon.Add<Body>();
    body.Mass = 0.2f;
    body.Drag = 2;
    body.FrozenRotation = kAllAxes;
    balloon.Add<SphereCollider>(0.6f);
    auto& string = balloon.Add<RopeJoint>();
    string.ConnectedBody = tankBody;
    string.Anchor = {0, -0.9f, 0};
    // The joint's far end is given in the space of the tank's body, which is also that of the
    // anchor's local position. The near end is the knot, 0.9 below the balloon's centre, and has
    // to agree with BalloonAnchor below.
    string.ConnectedAnchor = anchor.LocalPosition();
    // The knot starts 1.6 above and 1.5 behind the anchor, about 2.2 away, so the string begins
    // slack; a length under that would jerk the balloon at the start.
    string.Length = 2.6f;
    Object& look = Model(balloon, "Look", Shared(Sphere, 0.8f, kWhite, 14)).SetLocalScale({1, 1.15f, 1});
    reserve.BalloonRididbody = body;
    reserve.BalloonSize = {0.7f, 1.8f};
    reserve.Balloon = look;
    reserve.BalloonAnchor = balloon.AddChild("Knot").SetLocalPosition({0, -0.9f, 0});
    auto& line = anchor.Add<LineRenderer>();
    line.SetWidth(0.06f);
    line.Colors = Gradient(kWhite);
    reserve.BalloonString = line;
    reserve.CollectParticles = Sparkle(anchor.AddChild("Sparkle"));
    return reserve;
}

SphereCollider& AddSense(Object& tank, std::string name, float radius) {
    auto& zone = tank.AddChild(std::move(name)).Add<SphereCollider>(radius);
    zone.SetTrigger();
    // Only its centre and radius are read.
    zone.SetEnabled(false);
    return zone;
}

// Puts together the tank that the human and the bots share. A pilot still has to be set
// afterwards, since Tank::LevelUp, AddKillScoreBonus and Die all go through it.
Tank& BuildTank(std::string name, Vector3 position, float heading) {
    Object& root = NewObject(std::move(name)).SetPosition(position).SetEuler({0, heading, 0});
    auto& body = root.Add<Body>();
    body.Mass = 5;
    // Physics may shove the tank but not turn or tip it; the heading is left to Tank::AimBody.
    body.FrozenRotation = kAllAxes;
    auto& tank = root.Add<Tank>();
    tank.ImpactForceMultiplier = 0.6f;
    tank.ImpactForceMode = ForceMode::VelocityChange;
    tank.LevelUpScale = true;

    Object& model = Model(root, "TankModel", Shared(TankHull));
    // Tank::Die switches this object off, and with it the hull's collider, the turret and the gun.
    // The tomb, the blast and the name tag hang from the root instead, so that they do not vanish
    // with the model.
    tank.TankModelGO = model;
    Object& hull = model.AddChild("Hull").SetTag("Tank").SetLayer(TankLayer());
    auto& collider = hull.Add<BoxCollider>(Vector3(3.6f, 1.6f, 4.4f));
    collider.SetCenter({0, 0.8f, 0});
    tank.TankColliders = {collider};

    Object& turret = Model(model, "Turret", Shared(TankTurret), {0, 1.4f, 0});
    tank.GunTurretGO = turret;
    // Just clear of the barrel, whose collar ends at 3.2, and level with its axis at 0.4.
    Object& muzzle = turret.AddChild("Gun").SetLocalPosition({0, 0.4f, 3.3f});
    auto& gun = muzzle.Add<Gun>();
    gun.BulletParticleSystem = AddGunParticles(muzzle);
    tank.GunProjectileSystem = gun.BulletParticleSystem;
    tank.GunsOnTank = {gun};

    tank.EnemyDetectionZone = AddSense(root, "EnemyDetection", 16);
    tank.ScoreDetectionZone = AddSense(root, "ScoreDetection", 11);
    tank.GoldVacuumZone = AddSense(root, "GoldVacuum", 4.5f);
    tank.CashBalloon = AddBalloon(tank, body);

    tank.Tomb = Model(root, "Tomb", Shared(Gravestone)).SetActive(false);
    tank.DeathParticles = Explosion(root.AddChild("Blast").SetLocalPosition(kUp));
    tank.LevelUp_DoneParticles = StarBurst(root.AddChild("LevelUp").SetLocalPosition(kUp * 2.f));
    tank.Missile_FireParticles = Puff(muzzle.AddChild("Smoke"), kSilver);
    Object& tagHolder = root.AddChild("TagHolder").SetLocalPosition({0, 5.2f, 0});
    // The root grows with each level: at a scale of 1.33 the tag's local scale falls to about
    // 0.98, and it still measures 1.3 in the world.
    tagHolder.Add<SteadySize>().Size = 1.3f;
    tank.InfoDisplayer3D = AddNameTag(tagHolder, {}, 1);
    return tank;
}

Missile& AddMissileTemplate() {
    Object& object = NewObject("Missile").SetTag("Missile").SetLayer(MissileLayer());
    auto& body = object.Add<Body>();
    body.UseGravity = false;
    body.FrozenRotation = kAllAxes;
    // Laid along z, as the model's nose points that way and Tank::fireMissilePart2 launches along
    // the object's forward.
    auto& collider = object.Add<CapsuleCollider>(0.4f, 2.2f, Vector3(0), Axis::Z);
    collider.SetTrigger();
    Model(object, "Look", Shared(MissileShape));
    auto& missile = object.Add<Missile>();
    missile.MissileCollider = collider;
    missile.MissileSpeed = 36;
    auto& trail = object.Add<TrailRenderer>();
    trail.StartWidth = 0.5f;
    trail.Colors = {kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0)};
    missile.ExplodeParticles = Explosion(object.AddChild("Blast"));
    return missile;
}

ScoreObstacle& AddBlockTemplate() {
    Object& object = NewTemplate("Block");
    auto& body = object.Add<Body>();
    // The block can be knocked about and spin on its base but not topple, which keeps its health
    // figure above it.
    body.FrozenRotation = {.X = true, .Z = true};
    Object& model = Model(object, "Crate", Shared(Crate));
    Object& hull = model.AddChild("Hull").SetTag("Block").SetLayer(BlockLayer());
    auto& collider = hull.Add<BoxCollider>(Vector3(2));
    collider.SetCenter({0, 1, 0});
    auto& block = object.Add<ScoreObstacle>();
    block.ModelGO = model;
    block.ModelCollider = collider;
    block.ImpactForceMultiplier = 25;
    block.SpawnedCashOnDeath = 2;
    auto& health = object.AddChild("Health").SetLocalPosition({0, 2.9f, 0}).Add<Text3D>("", 1.2f);
    health.FacesCamera = true;
    health.Owner().Add<ClearOfTheInterface>();
    block.HealthDisplayers = {health};
    block.HitImpactParticles = Sparks(object.AddChild("Sparks"));
    block.ExplodeParticles = Debris(object.AddChild("Debris").SetLocalPosition(kUp));
    return block;
}

Cash& AddGoldTemplate() {
    Object& object = NewTemplate("Gold").SetLayer(GoldLayer());
    auto& body = object.Add<Body>();
    body.Mass = 0.2f;
    body.Drag = 0.5f;
    auto& cash = object.Add<Cash>();
    // A sphere, though the coin is flat, so that it rolls; the tilt below is only on the look.
    // Keep it to one collider, as Tank::VacuumGold adds up a piece once for each collider it
    // finds.
    cash.CollisionSphere = object.Add<SphereCollider>(0.45f);
    cash.VaccumEase = Ease::InBack;
    Model(object, "Coin", Shared(GoldPiece)).SetLocalEuler({70, 0, 0});
    return cash;
}

ObstacleManager& AddObstacles() {
    auto& obstacles = NewObject("Obstacles").Add<ObstacleManager>();
    obstacles.ModelObstacle = AddBlockTemplate();
    obstacles.CashPartModel = AddGoldTemplate();
    obstacles.SpawnedBlockOnStart = 14;
    obstacles.SpawnGoldRandomly = true;
    obstacles.BlockColor = Gradient({{0, kRed}, {0.3f, kOrange}, {0.6f, kYellow}, {1, kLime}});
    obstacles.HealthLevels = {{4, 10}, {8, 18}, {14, 30}, {24, 50}, {40, 80}};
    obstacles.SizeLevels = {{1, 1.2f}, {1.1f, 1.4f}, {1.25f, 1.6f}, {1.4f, 1.85f}, {1.55f, 2.1f}};
    return obstacles;
}

// ---- The players ----

IOPlayer& AddPlayer(Leaderboard& board, std::string name, bool human, Color color) {
    Object& object = NewObject(std::move(name));
    auto& player = object.Add<IOPlayer>();
    player.HumanPlayer = human;
    if (human) player.PlayerName = "YOU";
    player.PlayerColor = color;
    board.Enlist(player);
    return player;
}

/// A fading line from the human's barrel, as far as the bullets reach, so that a thumb sees where it aims.
void AddLaserSight(Tank& tank) {
    constexpr float kReach = 18;
    auto& sight = tank.GunTurretGO->AddChild("LaserSight").Add<LineRenderer>();
    // In the turret's space, so the line swings with the gun by itself. It also stretches with the
    // tank: at a scale of 1.33 the 18 units span about 24.
    sight.InWorldSpace = false;
    sight.Points = {{0, 0.4f, 3.4f}, {0, 0.4f, 3.4f + kReach}};
    sight.StartWidth = 0.25f;
    sight.EndWidth = 0.1f;
    tank.LaserSight = sight;
}

Tank& AddHuman(Leaderboard& board) {
    IOPlayer& player = AddPlayer(board, "Human", true, kBlue);
    Tank& tank = BuildTank("PlayerTank", {0, 0, -6}, 0);
    tank.Owner().Add<KeepInSight>();
    player.ControlledTank = tank;
    auto& brusko = NewObject("PlayerControl").Add<PlayerBrusko>();
    brusko.SelfIOPlayer = player;
    brusko.PlayerTank = tank;
    // The gun aims at this before any drag has come, so it starts 5 ahead of the tank, at (0, 0,
    // -1).
    tank.TargetPosition = tank.Owner().Position() + kForward * 5.f;
    AddLaserSight(tank);
    return tank;
}

void AddBots(Leaderboard& board) {
    // Indexed by bot, so kBots may not exceed its length. Blue is left out, being the human's.
    constexpr std::array kColors{kRed, kYellow, kGreen, kPurple, kOrange};
    for (int i = 0; i < kBots; ++i) {
        IOPlayer& player = AddPlayer(board, "Bot " + std::to_string(i + 1), false, kColors[i]);
        // Dividing by one more than the bots leaves a gap in the ring. With 5 the headings run
        // from 60 to 300, and each bot stands opposite its heading, facing the centre: the third
        // faces 180 from (0, 0, 22). The empty place is at (0, 0, -22), behind the human.
        const float heading = 360.f * static_cast<float>(i + 1) / (kBots + 1);
        const Vector3 position = AroundAxis(kUp, heading + 180) * Vector3(0, 0, 22);
        Tank& tank = BuildTank("BotTank " + std::to_string(i + 1), position, heading);
        tank.TargetPosition = position + tank.Owner().Forward() * 5.f;
        player.ControlledTank = tank;
        auto& mind = tank.Owner().Add<AI_Mind>();
        mind.SelfIOPlayer = player;
        mind.ControlledTank = tank;
        mind.AttackEnemies = true;
        mind.CashToBother = 2;
        mind.GoldScanSphereRadius = 3;
        mind.GoldScanDistance = 18;
        // Seconds between missiles, as Tank::MissileAvailable reads it: a larger number means
        // fewer shots.
        tank.MissileFrequency = 12;
    }
}

void AddChaseCamera(Tank& tank) {
    Camera& camera = Stage(Mood::Day, kCameraOffset, {0, 0, 2}, 55);
    // The fog closes where the camera stops drawing, so that the sea, which stretches beyond that,
    // fades out instead of ending in a hard edge.
    Environment::Current().FogEnd = camera.FarPlane = 260;
    auto& rig = NewObject("CameraRig").SetPosition(tank.Owner().Position()).Add<FollowGameObject>();
    rig.Target = tank.Owner();
    // Height is not followed: a tank that falls off the island sinks without dragging the camera
    // down.
    rig.X = rig.Z = true;
    camera.Owner().SetParent(rig.Owner());
}

/// Shots, blasts and a fanfare for the human's growth.
void AddArenaSounds(Object& host, Tank& human) {
    Tank::OnMissileFired.Add(host, [] { PlaySound(Sound::Shot); });
    Tank::OnTankDestroyed.Add(host, [] { PlaySound(Sound::Explosion); });
    Tank::OnLevelUp.Add(host, [human = Ref(human)](Tank& tank) {
        if (&tank == human.Get()) PlaySound(Sound::LevelUp);
    });
    ScoreObstacle::OnBlockBroken.Add(host, [] { PlaySound(Sound::Shatter); });
}

void AddFeedback() {
    auto& feedback = NewObject("Feedback").Add<FeedbackManager>();
    auto& text = NewTemplate("Points").Add<Text3D>("", 1.3f);
    text.FacesCamera = text.AlwaysOnTop = true;
    // A block broken by the edge of the view still shows its whole gain.
    text.Owner().Add<WithinTheScreen>();
    feedback.RichFeedback = text;
    feedback.ExplosionParticles = Explosion(feedback.Owner().AddChild("Burst"));
}

// ---- The interface ----

void AddMissileButton(Object& panel) {
    constexpr float kSize = 230;
    Object& holder = Group(panel, "MissileButton", AtBottomRight(190, 210), Vector2(kSize));
    Image& shadow = Picture(holder, shapes::Circle(), AtCenter(-10), Vector2(kSize), kInk.WithAlpha(0.35f));
    Image& back = Picture(holder, shapes::Circle(), {}, Vector2(kSize), kGrey);
    back.TakesTouches = true;
    auto& button = back.Owner().SetName("missile").Add<Button>();
    Image& fill = Picture(back, shapes::Circle(), {}, Vector2(kSize - 24), kGold.WithAlpha(0.85f));
    fill.Fill = FillMode::Clockwise;
    Image& icon = Picture(back, Icon::Missile, {}, 150);
    Image& ready = Picture(holder, shapes::Ring(14), {}, Vector2(kSize + 30), kWhite);
    // The ring comes last and is wider than the button, 260 against 230, so it would take the taps
    // meant for it.
    ready.TakesTouches = shadow.TakesTouches = false;
    Pulse(ready.Owner(), 0.08f);
    auto& control = holder.Add<FireMissileButton>();
    control.BackgroundImage = back;
    control.CooldownFill = fill;
    control.MissileImage = icon;
    control.ButtonShadow = shadow;
    control.ReadyOutline = back.Owner().Add<Outline>();
    control.ReadyOutline->Tint = kWhite;
    control.ReadyGO = ready.Owner();
    control.ReadyColor = kYellow;
    control.CoolingColor = kGrey;
    button.OnClick(control, &FireMissileButton::FireMissile);
}

/// An arrow on the edge of the screen for each rival out of sight.
void AddTrackers(Object& panel, const std::vector<Ref<Participant>>& players) {
    Object& area = Group(panel, "Trackers");
    area.Add<OutOfScreenTrackerManager>();
    for (const auto& participant : players) {
        const auto* player = dynamic_cast<IOPlayer*>(participant.Get());
        if (!player || player->HumanPlayer) continue;
        // Anchored at the bottom left, so that its position counts from the area's corner.
        // EdgeMark's test for being on screen, from 0 to the area's size, needs that.
        Object& pin = Group(area, "Tracker", AtBottomLeft(0, 0), Vector2(10));
        auto& tracker = pin.Add<OOS_Tracker>();
        tracker.TrackingTarget = player->ControlledTank->Owner();
        Image& arrow = Picture(pin, shapes::Arrow(), {}, Vector2(64, 72), player->PlayerColor);
        arrow.Owner().Add<Outline>().Tint = kWhite;
        pin.Add<EdgeMark>().Arrow = RectOf(arrow);
    }
}

void AddInterface(IOGameManager& match, Leaderboard& board) {
    auto& ui = Interface();
    TouchSurface(ui).Add<LemraControlZone>();
    AddMatchTimer(ui, match);
    TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), "TANK\nARENA", kTankArenaHowToPlay)
        .Play.OnClick(match, &TimedMatch::StartSession);
    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    AddLiveRows(gameplay, board);
    AddTrackers(gameplay.Owner(), board.InGamePlayers);
    AddMissileButton(gameplay.Owner());
    ResultsScreen(Panel(ui, UIPanelName::IO_SESSION_END), board);
    auto& death = Panel<UIPanelKilledBy>(ui, UIPanelName::IO_DEAD);
    // This is the text for a death without a missile; UIPanelKilledBy::Show writes over it when
    // there is a killer to name.
    death.KilledByTextDisplayer = DeathScreen(death, match, "Your tank fell into the sea!").Detail;
    AddAnnouncements(ui);
}

}

void BuildTankArenaScene() {
    SetUpLayers();
    auto& match = NewObject("GameManager").Add<IOGameManager>();
    match.PlayerLevelThresholds = {40, 110, 220, 360};
    auto& board = match.Owner().Add<Leaderboard>();
    board.Match = match;
    AddFeedback();
    AddMap();
    AddObstacles();
    auto& tanks = NewObject("Tanks").Add<TankManager>();
    tanks.MissileModel = AddMissileTemplate();

    AddArena();
    AddProps();
    Tank& human = AddHuman(board);
    tanks.TankModel = human;
    AddBots(board);
    AddChaseCamera(human);
    AddSounds(Music::Driving);
    AddArenaSounds(tanks.Owner(), human);
    // Last, because AddTrackers walks the enlisted players and reads each bot's ControlledTank.
    AddInterface(match, board);
}

}
