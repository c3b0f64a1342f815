/*
 * Assembles the cable swing game from the tunnel's parts, the block patterns, the player and the
 * screens. The patterns are templates: the spawn manager copies them along z on its first frame
 * and then switches on the end section. One set of materials goes to the level manager, the slabs
 * and the blocks, so a change of theme also reaches copied blocks. The player hangs still until
 * the game starts, and it must be built before the camera, which follows it and shakes on its
 * death.
 */
#include "games/slicing_timing/cable_swing/scene/tunnel_scene.h"
#include "framework/ui/keep_in_sight.h"
#include "games/slicing_timing/cable_swing/scene/tunnel.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "framework/camera/camera_feedback.h"
#include "framework/flow/game_manager.h"
#include "framework/motion/follow_game_object.h"
#include "framework/ui/displayers.h"
#include "games/slicing_timing/cable_swing/breakable.h"
#include "games/slicing_timing/cable_swing/player_control_hinge.h"
#include "games/slicing_timing/cable_swing/spawn_manager.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::slicing_timing {
namespace {

using namespace kit;

constexpr float kBlock = 1.3f;
// With a gravity of 18, this launch from height 7 rises by about 0.44. Without a cable the rider
// is on the floor after about 1.1 seconds, some 13 units on.
constexpr Vector3 kLaunch{0, 4, 12};
// Three seconds at the launch's forward speed: 36 units.
constexpr float kOpenStart = 3 * kLaunch.z;

Shape BlockShape() {
    return RoundedBox(Vector3(kBlock), 0.18f, kWhite);
}

/// A block of a pattern, at a height and a distance into it.
Jovra_Breakable& AddBlock(Object& pattern, float z, float y, bool enemy, const TunnelMaterials& materials) {
    Object& block = Model(pattern, "Block", Shared(BlockShape), {0, y, z}).SetTag("Breakable");
    block.Add<BoxCollider>(Vector3(kBlock));
    auto& body = block.Add<Body>();
    // A twentieth of the rider's mass, so a hit costs the rider little speed. Without gravity, the
    // blocks of a raised column stay in the air until they are hit.
    body.Mass = 0.05f;
    body.UseGravity = false;
    body.SleepSpeed = 0.3f;
    Debris(block, enemy ? kRed : kWhite);
    auto& breakable = block.Add<Jovra_Breakable>();
    breakable.FindReferences();
    breakable.Initialize(enemy, enemy ? materials.Enemy : materials.Normal);
    return breakable;
}

Jovra_LevelPattern& NewPattern(std::string name, float length) {
    Object& pattern = NewTemplate(std::move(name));
    auto& marker = pattern.Add<Jovra_LevelPattern>();
    marker.PatternLength = length;
    return marker;
}

/// Columns of blocks from `low` to `high`, `columns` deep. Enemy columns form one group.
void AddColumns(Jovra_LevelPattern& pattern, int columns, float low, float high, bool enemy,
                const TunnelMaterials& materials) {
    Object& cluster = pattern.Owner().AddChild(enemy ? "Enemies" : "Blocks");
    auto& group = cluster.Add<Jovra_BreakableGroup>();
    group.IsEnemy = enemy;
    for (int column = 0; column < columns; ++column) {
        // Adding up 1.3 in floats can end slightly above `high`; the slack of 0.01 keeps the last
        // block. From 0.65 to 1.95 this gives two blocks.
        for (float y = low; y <= high + 0.01f; y += kBlock) AddBlock(cluster, column * kBlock, y, enemy, materials);
    }
    // The group collects its blocks here, so they must have been added before.
    group.FindChildren();
    group.InitGroup();
}

void AddPatterns(Jovra_SpawnManager& spawner, const TunnelMaterials& materials) {
    // Centres of the lowest and the highest block, 0.65 and 12.35. The ten blocks of a full column
    // fill the height of 13 exactly.
    constexpr float kLow = kBlock / 2;
    constexpr float kHigh = kCeilingHeight - kBlock / 2;
    auto& wall = NewPattern("Wall", 3 * kBlock);
    AddColumns(wall, 1, kLow, kHigh, false, materials);
    auto& floorTrap = NewPattern("FloorTrap", 3 * kBlock);
    // Enemies fill the lowest 2.6 units and normal blocks start at 3.9, which leaves a gap one
    // block high between them. The roof trap below mirrors this, with its gap from 9.1 to 10.4.
    AddColumns(floorTrap, 2, kLow, kLow + kBlock, true, materials);
    AddColumns(floorTrap, 2, kLow + 3 * kBlock, kHigh, false, materials);
    auto& roofTrap = NewPattern("RoofTrap", 3 * kBlock);
    AddColumns(roofTrap, 2, kHigh - kBlock, kHigh, true, materials);
    AddColumns(roofTrap, 2, kLow, kHigh - 3 * kBlock, false, materials);
    spawner.AvailablePatterns = {wall, floorTrap, roofTrap};

    auto& stack = NewPattern("Stack", 2 * kBlock);
    // Four blocks in mid-air, from 3.9 to 9.1. The pillar has four as well, standing on the floor
    // up to 5.2.
    AddColumns(stack, 1, kLow + 3 * kBlock, kLow + 6 * kBlock, false, materials);
    auto& pillar = NewPattern("Pillar", 2 * kBlock);
    AddColumns(pillar, 1, kLow, kLow + 3 * kBlock, false, materials);
    spawner.TransitionPatterns = {stack, pillar};
}

Shape GateShape() {
    // One post at x 4 and its mirror image at -4. The eight squares of a row are centred from -3.5
    // to 3.5 and so fill the width between the posts.
    Shape gate = Shape{Cylinder(0.35f, kCeilingHeight, kCream, 10).At(0, kCeilingHeight / 2, 0)}.At(4, 0, 0).Paired();
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Raised by 0.04 so that the sheets don't flicker against the floor.
            gate.Add(Sheet(1, 1, (row + column) % 2 == 0 ? kWhite : kInk).At(Vector3(column - 3.5f, 0.04f, row)));
        }
    }
    return gate;
}

void AddEndSection(Jovra_SpawnManager& spawner) {
    Object& end = NewObject("EndSection");
    Model(end, "Gate", Shared(GateShape));
    Object& line = end.AddChild("EndLine").SetTag("EndLine").SetLocalPosition({0, kCeilingHeight / 2, 1});
    // The trigger is as wide as the slabs and as high as the tunnel, so the rider can't fly over
    // or under the line.
    line.Add<BoxCollider>(Vector3(9, kCeilingHeight, 1)).SetTrigger();
    // Stays off until the spawn manager has laid the patterns and knows where the track ends.
    end.SetActive(false);
    spawner.EndSection = end;
}

void AddSpawner(const TunnelMaterials& materials) {
    auto& spawner = NewObject("SpawnManager").Add<Jovra_SpawnManager>();
    spawner.NormalBreakableColor = materials.Normal;
    spawner.EnemyBreakableColor = materials.Enemy;
    // Counted from the end of a pattern: after a wall of length 3.9, the next pattern starts 10.9
    // to 14.9 further on than the wall did.
    spawner.SpaceBetweenParts = {7, 11};
    // Some seconds of open tunnel, to find the swing before the first blocks.
    spawner.FirstObstaclePosition = kOpenStart;
    spawner.CeilingDefaultHeight = kCeilingHeight;
    AddPatterns(spawner, materials);
    AddEndSection(spawner);
}

Jovra_PlayerControlHinge& AddPlayer() {
    Object& rider = NewObject("Player").SetTag("Player").SetPosition({0, 7, 0});
    rider.Add<KeepInSight>();
    auto& body = rider.Add<Body>();
    body.Mass = 1;
    // Holds the rider in the plane of height and distance, the same plane in which the hinge turns
    // about its sideways axis.
    body.FrozenPosition.X = true;
    body.SleepSpeed = 0;
    // It hangs still at the start, and flies off with the first touch.
    body.SetKinematic(true);
    // The body is handed back to the physics first and only then given its speed.
    GameManager::OnGameStarted.Add(body, [&body] { body.SetKinematic(false).SetVelocity(kLaunch); });
    // The combine rules let the rider's values win: friction is 0 on whatever it touches, and the
    // bounce is at least 0.6.
    rider.Add<SphereCollider>(0.6f).Material = {
        .Friction = 0, .Bounce = 0.6f, .FrictionRule = Combine::Smaller, .BounceRule = Combine::Larger};

    auto& player = rider.Add<Jovra_PlayerControlHinge>();
    player.ModelGO = Model(rider, "Model", Shared(RiderShape));
    // About 35 degrees forward of straight up. From height 7 the cable meets the roof 6 higher and
    // 4.2 ahead, so it is about 7.3 long.
    player.CableOrientation = Unit(Vector3(0, 1, 0.7f));
    player.UseDistanceForMotorForce = true;
    // A longer cable gets the lower value: 200 at a length of 4, 120 at 12. At equal spin a longer
    // cable would carry the rider faster, and this offsets part of that.
    player.MotorForceAmplitude = {200, 120};
    player.DistanceAmplitude = {4, 12};

    Object& anchor = CableAnchor();
    auto& hinge = anchor.Add<HingeJoint>();
    hinge.HingeAxis = kLeft;
    hinge.Motor.Force = 400;
    hinge.Motor.FreeSpin = true;
    player.CableJoint = hinge;
    player.CableLine = CableLine();

    player.DeathParticles = Explosion(rider);
    player.SuccessParticles = Confetti(rider);
    player.ShootCableParticleSystem = Sparks(NewObject("ShotSparks"));
    player.ReleaseCableParticleSystem = Sparkle(NewObject("ReleaseSparkle"), kWhite);
    return player;
}

void AddCamera(Jovra_PlayerControlHinge& player) {
    // `AddSideCamera` puts the `CameraFeedback` on its camera, and this lookup relies on it.
    auto& shake = AddSideCamera(player.Owner()).Owner().Get<CameraFeedback>();
    player.Died.Add(shake, [&shake] { shake.ScreenshakeHard(); });
}

void AddScreens(GameManager& manager) {
    auto& ui = Interface();
    TouchSurface(ui).Add<Jovra_ControlZone>();
    const StandardParts screens = StandardPanels(ui, manager, "CABLE\nSWING", kTunnelHowToPlay);
    Object& banner = Group(screens.Gameplay, "Banner");
    screens.Gameplay.Owner().Add<UIPanelAnimation_BannerInOut>().BannerGO = banner;
    Text(banner, "", AtTop(90), 68).Owner().Add<CurrentLevelDisplayer>();
    ProgressBar(banner, AtTop(180)).Owner().Add<Jovra_LevelProgressDisplayer>();
}

void PlayEndSound() {
    // One handler serves both endings, so the state must already be set when `OnGameEnded` is
    // raised. A state other than `LEVEL_SUCCESS` sounds as a loss.
    PlaySound(GameManager::Instance->CurrentGameState == GameState::LEVEL_SUCCESS ? Sound::Win : Sound::Lose);
}

}

void BuildTunnelScene() {
    Physics::SetGravity(kDown * kGravity);
    auto& manager = NewObject("GameManager").Add<GameManager>();
    // A local is enough: the components keep their own pointers to these materials.
    const TunnelMaterials materials;
    AddLevels(materials);
    GameManager::OnGameEnded.Add(AddSounds(), PlayEndSound);
    AddTunnel(materials);
    AddSpawner(materials);
    Jovra_PlayerControlHinge& player = AddPlayer();
    AddCamera(player);
    AddScreens(manager);
}

}
