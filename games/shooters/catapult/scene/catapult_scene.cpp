/*
 * Builds the siege: field, castle, guards, catapult and interface, all from shapes and numbers in
 * code. A wave and a stone are made once as templates; the first wave is a copy of its template,
 * and `Fire` copies the stone. `BuildCatapultScene` creates the managers before the interface,
 * because the board reads its counts from the siege. During play three small components watch the
 * others: the board polls the siege, `LoadedStone` follows the arm's tween, and `LandingMark`
 * trims the path that the catapult has just previewed.
 */
#include "games/shooters/catapult/scene/catapult_scene.h"

#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/settings.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "framework/camera/camera_feedback.h"
#include "framework/debug/debug_tools.h"
#include "framework/input/control_zone.h"
#include "games/shooters/catapult/catapult.h"
#include "games/shooters/catapult/siege.h"
#include "kit/effects/effects.h"
#include "kit/landscape.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::catapult {
namespace {

using namespace kit;

constexpr float kWallZ = 3.2f;
constexpr float kCastleZ = 27;
constexpr float kFieldHalfWidth = 7;
constexpr float kStoneRadius = 0.32f;
constexpr float kStoneMass = 2;
/// A full pull throws a stone about 24 units, in well under the time that the guards wait before their step.
constexpr float kFullImpulse = 44;
// Set against a forward of length 1, this lifts a shot to about 50 degrees. The full impulse over
// the stone's mass gives its speed: 44 / 2 = 22 units a second.
constexpr float kLobHeight = 1.2f;
constexpr Vector3 kGravity{0, -20, 0};
constexpr float kGuardsWait = 2;
constexpr float kFullDragPixels = 520;
constexpr float kArmPivotHeight = 1;
constexpr float kGuardSpacing = 1.25f;
constexpr Color kTunic = kRed;

/// Tells how many guards are down and which wave marches, calls out a new wave and a group sent back from the wall,
/// and hides the title at the first throw.
class SiegeBoard final : public Component {
public:
    Ref<Siege> Rules;
    Ref<Label> Knocked;
    Ref<Label> Wave;
    Ref<Object> Title;
    Ref<Label> Banner;

private:
    static constexpr float kBannerSeconds = 1.4f;

    void OnFrame() override {
        Knocked->Text = "KNOCKED " + std::to_string(Rules->Knocked());
        Wave->Text = "WAVE " + std::to_string(Rules->Wave());
        // The title's own state is asked first, so the search through the scene is no longer made
        // once the title is gone.
        if (Title->IsActiveSelf() && !FindAllInScene<Yulma_Projectile>().empty()) Title->SetActive(false);
        // `std::exchange` stores the present number and returns the one seen last, so a change is
        // called out once. `m_Wave` starts at 1, which keeps the first wave silent. When both
        // numbers change in the same frame, the second call replaces the text of the first.
        if (std::exchange(m_Wave, Rules->Wave()) != Rules->Wave()) Call("WAVE " + std::to_string(Rules->Wave()) + "!");
        if (std::exchange(m_Breaches, Rules->Breaches()) != Rules->Breaches()) Call("BACK TO THE CASTLE!");
    }

    void Call(std::string text) {
        Banner->Text = std::move(text);
        // Switching it off and on makes a banner that is still up count as newly shown, so that
        // its entrance can play again for the new text.
        Banner->Owner().SetActive(false);
        Banner->Owner().SetActive(true);
        // An earlier hide would cut the new text short: with calls at 0 and at 1 second, the
        // banner goes at 2.4 and not at 1.4.
        CancelCalls("Hide");
        CallAfter("Hide", kBannerSeconds, [this] { Banner->Owner().SetActive(false); });
    }

    int m_Wave = 1;
    int m_Breaches = 0;
};

/// Keeps a stone in the bucket while the arm rests, and none while it throws and swings back.
class LoadedStone final : public Component {
public:
    Ref<Yulma_Player> Catapult;
    Ref<Object> Stone;

private:
    // Runs late in the frame, so it already sees the swing of a shot fired in that frame's
    // `OnFrame`. `armTweenId` passes from the throw to the swing back, which keeps the bucket
    // empty through both.
    void OnLateFrame() override { Stone->SetActive(!IsTweenRunning(Catapult->armTweenId)); }
};

/// Ends the preview where it first meets the ground, and rings that spot.
class LandingMark final : public Component {
public:
    Ref<LineRenderer> Line;
    Ref<Object> Mark;

private:
    static constexpr float kGroundReach = 0.1f;

    // Works on the points that the catapult's `OnFrame` had the preview write, so it has to come
    // after it in the frame.
    void OnLateFrame() override {
        auto& points = Line->Points;
        // The first point is skipped because it is where the stone starts, not where it lands. An
        // empty path has no first point to skip, hence the 0.
        const auto landing = std::ranges::find_if(points.begin() + (points.empty() ? 0 : 1), points.end(),
                                                  [](Vector3 point) { return point.y < kGroundReach; });
        const bool shown = Line->IsEnabled() && landing != points.end();
        Mark->SetActive(shown);
        if (!shown) return;
        // Lifted above the field at 0.005 and the road at 0.01, so that neither covers the ring.
        // Its disc sits 0.005 lower, at 0.025, and still clears both.
        Mark->SetPosition({landing->x, 0.03f, landing->z});
        // The landing point itself stays as the end of the line; `landing + 1` is valid because
        // the end of the list was ruled out above.
        points.erase(landing + 1, points.end());
    }
};

// The feet stand at y = 0, and the eyes, nose and buckle lie at negative z, the side the stones
// come from. The head's centre at 1.1 has to agree with the sphere collider in `AddGuard`.
Shape GuardBody(Color tunic) {
    const Color skin = Skin(1);
    return Shape{
        Capsule(0.1f, 0.36f, kInk, 8).At(0.13f, 0.18f, 0).Paired(),
        RoundedBox({0.62f, 0.56f, 0.46f}, 0.16f, tunic).At(0, 0.62f, 0),
        Box({0.64f, 0.08f, 0.48f}, kBrown).At(0, 0.42f, 0),
        Box({0.14f, 0.1f, 0.02f}, kGold).At(0, 0.42f, -0.25f),
        Capsule(0.08f, 0.42f, tunic, 8).Turned(0, 0, 12).At(0.38f, 0.6f, 0).Paired(),
        Sphere(0.08f, skin, 8).At(0.42f, 0.38f, 0).Paired(),
        Sphere(0.27f, skin, 14).At(0, 1.1f, 0),
        Sphere(0.05f, kInk, 8).At(0.1f, 1.13f, -0.24f).Paired(),
        Sphere(0.04f, kPink, 6).At(0, 1.04f, -0.27f),
    };
}

// Drawn in the guard's own coordinates, over a head centred at 1.1, so `AddGuard` places it
// without an offset. The spear differs: it stands on its own origin and is moved to the guard's
// side.
Shape Helmet() {
    return Shape{Dome(0.31f, kSilver, 14).At(0, 1.16f, 0), Puck(0.34f, 0.05f, 0.02f, kGrey, 14).At(0, 1.16f, 0),
                 Sphere(0.1f, kTunic, 8).Scaled(0.6f, 1.4f, 1.6f).At(0, 1.5f, 0.02f)};
}

Shape Spear() {
    return Shape{Cylinder(0.035f, 1.7f, kWood, 6).At(0, 0.85f, 0), Cone(0.08f, 0.24f, kSilver, 6).At(0, 1.7f, 0)};
}

Shape Ghost() {
    return Shape{Sphere(0.32f, kSnow.WithAlpha(0.8f), 12).Scaled(1, 1.25f, 1),
                 Sphere(0.05f, kInk, 6).At(0.1f, 0.08f, -0.29f).Paired()};
}

Yulma_Enemy& AddGuard(Object& group, Vector3 at) {
    Object& guard = group.AddChild("Guard").SetLocalPosition(at);
    auto& enemy = guard.Add<Yulma_Enemy>();
    auto& body = guard.Add<Body>();
    // A body that settles on the ground can tilt by a hair, and `Touched` fells a guard that is
    // not exactly upright. Asleep, it keeps its rotation until something disturbs it.
    body.StartAsleep = true;
    enemy.r = body;
    // Covers the body from the feet to 0.9. The head's sphere spans 0.83 to 1.37, so the two
    // overlap and leave no gap at the neck.
    guard.Add<BoxCollider>(Vector3(0.62f, 0.9f, 0.46f), Vector3(0, 0.45f, 0));
    Object& head = guard.AddChild("Head");
    head.Add<SphereCollider>(0.27f, Vector3(0, 1.1f, 0));
    // The head's collider sits on a child object, so a delegate there passes its contacts on to
    // the guard.
    head.Add<Yulma_CollisionDelegate>().ParentEnemy = enemy;
    // It faces the catapult, which lies toward smaller z.
    enemy.ModelGO = Model(guard, "Model", Shared(GuardBody, kTunic));
    const auto accessory = [&](std::string name, MeshPtr mesh, Vector3 place, Vector3 size, Vector3 centre) {
        // On the model, so that they hop with it.
        Object& part = Model(enemy.ModelGO, std::move(name), std::move(mesh), place);
        // Off while worn, so that helmet and spear do not enlarge what a stone can hit; `Die`
        // switches it on.
        part.Add<BoxCollider>(size, centre).SetEnabled(false);
        enemy.Accessories.emplace_back(part);
    };
    accessory("Helmet", Shared(Helmet), {}, {0.6f, 0.3f, 0.6f}, {0, 1.28f, 0});
    accessory("Spear", Shared(Spear), {-0.45f, 0, 0.05f}, {0.12f, 1.9f, 0.12f}, {0, 0.95f, 0});
    // Belongs to the guard and not to its model, since `DeathAnimation` hides the model and then
    // shows the ghost. The death particles hang on the guard for the same reason.
    enemy.GhostGO = Model(guard, "Ghost", Shared(Ghost), {0, 1.1f, 0}).SetActive(false);
    enemy.DeathParticles = Puff(guard.AddChild("Poof").SetLocalPosition({0, 0.6f, 0}), kSnow);
    return enemy;
}

/// The groups of a wave, spread over the field so that none touches another.
Object& AddWaveTemplate() {
    Object& wave = NewTemplate("Wave");
    struct Formation {
        Vector3 At;
        std::vector<Vector3> Places;
    };
    // Places are offsets from the group's own position: the first group, at x = -3.2, has guards
    // at -4.45, -3.2 and -1.95. Its z of 11 also sets the pace of the game: at 1.25 a step, six
    // steps bring it to 3.5, and a seventh would reach 2.25, beyond the wall line at 3.2.
    const float s = kGuardSpacing;
    const std::vector<Formation> formations{
        {{-3.2f, 0, 11}, {{-s, 0, 0}, {0, 0, 0}, {s, 0, 0}}},
        {{3.4f, 0, 14}, {{-s / 2, 0, 0}, {s / 2, 0, 0}}},
        {{-0.6f, 0, 17.5f}, {{-s, 0, 0}, {0, 0, -s * 0.8f}, {s, 0, 0}}},
        {{3.8f, 0, 21}, {{-s, 0, 0}, {0, 0, 0}, {s, 0, 0}}},
        {{-4, 0, 22.5f}, {{-s / 2, 0, 0}, {s / 2, 0, 0}}},
    };
    for (const auto& formation : formations) {
        Object& object = wave.AddChild("Group").SetLocalPosition(formation.At);
        auto& group = object.Add<Yulma_EnemyGroup>();
        for (const Vector3& place : formation.Places) group.EnemiesInGroup.emplace_back(AddGuard(object, place));
    }
    return wave;
}

Yulma_Projectile& AddStoneTemplate() {
    Object& stone = NewTemplate("Stone");
    auto& projectile = stone.Add<Yulma_Projectile>();
    auto& body = stone.Add<Body>();
    body.Mass = kStoneMass;
    projectile.r = body;
    stone.Add<SphereCollider>(kStoneRadius).Material = {.Friction = 0.8f, .Bounce = 0.1f};
    // The same mesh and scale as the rock in the arm's bucket, so the stone looks alike before and
    // after the throw.
    projectile.ModelGO = Model(stone, "Model", Shared(Rock, kGrey, 3)).SetLocalScale(kStoneRadius * 2.2f);
    projectile.DisappearOnImpact = true;
    projectile.ExplosionForceOnImpact = 450;
    // Guards stand 1.25 apart, so a stone that lands at the middle one of a row of three has both
    // neighbours within the blast.
    projectile.ExplosionRadiusOnImpact = 2.4f;
    // Attached to the stone and not to its model, which is hidden at the impact while the burst
    // still has to show.
    Object& burst = stone.AddChild("Impact");
    projectile.ImpactParticles = Debris(burst, kGrey);
    Puff(burst.AddChild("Dust"), kSand);
    return projectile;
}

// The arm's origin is its axle, and the beam runs back from it along negative z, so a turn about x
// swings the bucket. At the resting -30 degrees the beam's far end is 1 - 1.6 * 0.5 = 0.2 above
// the ground; at 90 it stands straight above the axle.
Object& AddArm(Object& catapult) {
    Object& arm = catapult.AddChild("Arm").SetLocalPosition({0, kArmPivotHeight, -0.1f});
    Model(
        arm, "Beam",
        Shape{Box({0.16f, 0.16f, 1.6f}, kWood).At(0, 0, -0.8f),
              Lathe({{0, -0.08f}, {0.3f, -0.04f}, {0.36f, 0.12f}, {0.3f, 0.14f}, {0.2f, 0.02f}, {0, 0.02f}}, kBrown, 12)
                  .At(0, 0.08f, -1.55f),
              Cylinder(0.12f, 0.5f, kSlate, 8).Turned(0, 0, 90)});
    // `AddCatapult` finds this child by its name, so the two strings have to change together.
    Model(arm, "Loaded", Shared(Rock, kGrey, 3), {0, 0.36f, -1.55f}).SetLocalScale(kStoneRadius * 2.2f);
    return arm;
}

Yulma_Player& AddCatapult(Yulma_Projectile& stone, bool hold) {
    Object& catapult = NewObject("Catapult");
    Model(catapult, "Frame",
          Shape{Box({0.14f, 0.2f, 2.3f}, kWood).At(0.5f, 0.42f, 0).Paired(),
                Box({1.2f, 0.16f, 0.16f}, kWood).At(0, 0.42f, 0.95f),
                Box({1.2f, 0.16f, 0.16f}, kWood).At(0, 0.42f, -0.95f),
                Box({0.14f, 1.9f, 0.14f}, kWood.Darker(0.1f)).Turned(-12, 0, 0).At(0.5f, 1.25f, 0.25f).Paired(),
                Box({1.3f, 0.18f, 0.18f}, kBrown).At(0, 2.05f, 0.45f),
                Puck(0.32f, 0.12f, 0.04f, kBrown, 14).Turned(0, 0, 90).At(0.62f, 0.32f, 0.75f).Paired(),
                Puck(0.32f, 0.12f, 0.04f, kBrown, 14).Turned(0, 0, 90).At(0.62f, 0.32f, -0.75f).Paired(),
                Puck(0.12f, 0.14f, 0.03f, kSlate, 10).Turned(0, 0, 90).At(0.66f, 0.32f, 0.75f).Paired(),
                Puck(0.12f, 0.14f, 0.03f, kSlate, 10).Turned(0, 0, 90).At(0.66f, 0.32f, -0.75f).Paired()});
    auto& player = catapult.Add<Yulma_Player>();
    player.CurrentControlScheme = hold ? Yulma_ControlScheme::HOLD_FOR_FORCE : Yulma_ControlScheme::SLINGSHOT;
    player.ProjectileModel = stone;
    player.FireForce = kFullImpulse;
    player.FiringHeight = kLobHeight;
    // A slingshot's preview is drawn even before the first drag and needs a strength to start
    // from: 0.55 * 44 / 2 is a launch at 12.1 units a second.
    player.currentDragRatio = 0.55f;
    player.MinThrowRatio = 0.25f;
    player.TimeForMinThrow = 0.15f;
    player.TimeForMaxThrow = 1.4f;
    // A child of the catapult, so it turns with the aim. At 2.7 the stone's underside is at 2.38,
    // clear of the crossbar, whose top is at 2.14.
    player.BulletSpawnPosition = catapult.AddChild("Spawn").SetLocalPosition({0, 2.7f, 0.3f});
    Object& arm = AddArm(catapult);
    // Starts the arm where the swing back will leave it. The angle is read from the player, so a
    // different `OUT_Angle` has to be set before this line.
    arm.SetLocalEuler({player.OUT_Angle, 0, 0});
    player.CatapultMovingPartGO = arm;
    player.IN_FireAnimationDuration = 0.12f;
    player.IN_FireAnimationEase = Ease::InQuad;
    player.FireAnimationPauseDuration = 0.25f;
    player.OUT_FireAnimationDuration = 0.6f;
    player.OUT_FireAnimationEase = Ease::InOutSine;
    auto& loaded = catapult.Add<LoadedStone>();
    loaded.Catapult = player;
    loaded.Stone = arm.FindChild("Loaded");
    player.LaunchFlash = StarBurst(catapult.AddChild("Flash").SetLocalPosition({0, 2.5f, 0.3f}), kYellow);
    player.LaunchDust = DustRing(catapult.AddChild("Dust"), kSand);

    Object& preview = NewObject("Preview");
    auto& line = preview.Add<LineRenderer>();
    line.SetWidth(0.14f);
    line.Colors = {kWhite.WithAlpha(0.9f), kWhite.WithAlpha(0.15f)};
    auto& path = preview.Add<TrajectorySimulation>();
    path.sightLine = line;
    path.segmentCount = 70;
    path.segmentScale = 0.6f;
    // Where the stone would come down if nothing stood in its way.
    path.TrajectoryRaycast = LayerMask(Layer::Named("Ground"));
    player.TrajectoryPreview = path;
    auto& landing = preview.Add<LandingMark>();
    landing.Line = line;
    landing.Mark = Model(
        {}, "Landing", Shape{Ring(0.5f, 0.68f, kWhite, 32), Disc(0.5f, kWhite.WithAlpha(0.3f), 32).At(0, -0.005f, 0)});
    return player;
}

void AddField() {
    // The tag and the layer serve different readers: `Yulma_Enemy::Touched` looks for the tag, and
    // the preview's raycast uses the layer. The box is 1 thick and centred at -0.5, which puts its
    // top at y = 0, where the guards stand.
    Object& ground = NewObject("Ground").SetTag("Ground").SetLayer(Layer::Named("Ground")).SetPosition({0, -0.5f, 14});
    ground.Add<BoxCollider>(Vector3(80, 1, 90));
    Landscape({}, Land::Meadow, 30, {0, 0, 14});
    // The sheets lie at slightly different heights, because surfaces in the same plane would
    // flicker through each other. This one is centred at z = 15.1 and runs from the wall line to
    // the castle.
    Backdrop({}, "Field", Shared(Sheet, 2 * kFieldHalfWidth, kCastleZ - kWallZ, kGrass.Darker(0.06f)),
             {0, 0.005f, (kCastleZ + kWallZ) / 2});
    Backdrop({}, "Road", Shared(Sheet, 3, kCastleZ - 1, kSand), {0, 0.01f, (kCastleZ - 1) / 2});
    // The wall that the guards must not pass.
    Object& wall = NewObject("Wall").SetPosition({0, 0, kWallZ - 0.4f});
    // A model without a collider, which stops nothing by itself. The line that counts is `kWallZ`,
    // handed to the siege; the stakes stand 0.4 nearer to the catapult.
    Model(wall, "Stakes",
          Shape{Cylinder(0.12f, 0.8f, kWood, 6).At(0, 0.4f, 0).Row(13, {0.34f, 0, 0}).At(-3.9f, 0, 0),
                Cylinder(0.12f, 0.8f, kWood, 6).At(0, 0.4f, 0).Row(13, {0.34f, 0, 0}).At(3.9f, 0, 0),
                Cone(0.12f, 0.2f, kWood.Darker(0.15f), 6).At(0, 0.9f, 0).Row(13, {0.34f, 0, 0}).At(-3.9f, 0, 0),
                Cone(0.12f, 0.2f, kWood.Darker(0.15f), 6).At(0, 0.9f, 0).Row(13, {0.34f, 0, 0}).At(3.9f, 0, 0),
                Box({2.4f, 0.12f, 0.12f}, kBrown).At(0, 0.5f, 0)});
    for (const float x : {-8.f, 8.f}) Model({}, "Bush", Shared(Bush, kGreen), {x, 0, 6});
}

void AddCastle() {
    Object& castle = NewObject("Castle").SetPosition({0, 0, kCastleZ + 2});
    // This one box is what stones and guards meet, with its front at z = 27.8; reshaping the model
    // below does not change it.
    castle.Add<BoxCollider>(Vector3(14, 4, 2.4f), Vector3(0, 2, 0));
    const Shape tower =
        Shape{Cylinder(1.3f, 5.5f, kSilver, 14).At(0, 2.75f, 0), Puck(1.5f, 0.5f, 0.1f, kGrey, 14).At(0, 5.6f, 0),
              Cone(1.6f, 2.4f, kRed, 14).At(0, 5.85f, 0)};
    Model(castle, "Keep",
          Shape{RoundedBox({12, 4, 2}, 0.15f, kSilver).At(0, 2, 0),
                Box({0.7f, 0.6f, 2.1f}, kGrey).At(0, 4.3f, 0).Row(8, {1.6f, 0, 0}),
                RoundedBox({2.6f, 3, 0.3f}, 0.3f, kInk).At(0, 1.3f, -1.05f),
                Box({2.9f, 0.3f, 0.4f}, kWood).At(0, 2.9f, -1.05f), tower.At(-6.5f, 0, 0), tower.At(6.5f, 0, 0),
                RoundedBox({4, 7, 3.4f}, 0.2f, kSilver).At(0, 3.5f, 3),
                Cone(2.4f, 3, kRed, 4).Turned(0, 45, 0).At(0, 8.5f, 3), Cylinder(0.05f, 1.6f, kWood, 6).At(0, 10.5f, 3),
                Box({0.9f, 0.5f, 0.04f}, kYellow).At(0.45f, 11, 3),
                Box({0.8f, 1, 0.04f}, kTunic).At(-2.2f, 3.2f, -1.03f).Paired()});
}

void BuildInterface(Siege& siege, bool hold) {
    UIController& ui = Interface();
    auto& zone = TouchSurface(ui).Add<ControlZone>();
    // The pull is measured along the vertical alone, with 520 pixels as its full length.
    zone.MaxPixelAmplitude = {0, kFullDragPixels};
    Object& hud = Group(SafeArea(ui), "Hud");
    auto& board = hud.Add<SiegeBoard>();
    board.Rules = siege;
    board.Knocked = Text(hud, "KNOCKED 0", AtTop(130), 72);
    board.Wave = Text(hud, "WAVE 1", AtTop(225), 46, kYellow);
    board.Banner = Text(hud, "", AtCenter(250), 84, kYellow);
    board.Banner->Owner().SetActive(false);
    PopIn(board.Banner->Owner());
    board.Title = Group(hud, "Title");
    Logo(*board.Title, "CATAPULT", AtTop(420));
    Hint(*board.Title, hold ? kHoldHowToPlay : kCatapultHowToPlay, AtBottom(220));
    SettingsMenu(hud);
}

}

void BuildCatapultScene() {
    AddSounds(Music::Playful);
    Physics::SetGravity(kGravity);
    // Any text other than "hold" gives the slingshot. The same flag picks the catapult's scheme
    // and the hint on the title, so the two agree.
    const bool hold = Settings::Text("catapult.control") == "hold";
    Camera& camera = Stage(Mood::Day, {0, 12.5f, -11.5f}, {0, 0, 10}, 55);
    // Fog and far plane end together, so what the camera cuts off has already faded into the fog.
    Environment::Current().FogEnd = camera.FarPlane = 110;
    camera.Owner().Add<CameraFeedback>().SoftAmplitude = {0, -0.12f, 0.1f};
    AddField();
    AddCastle();

    Object& waveTemplate = AddWaveTemplate();
    Object& firstWave = Copy(waveTemplate);
    firstWave.SetActive(true);
    Object& managers = NewObject("Managers");
    auto& enemies = managers.Add<Yulma_EnemyManager>();
    enemies.TimeBeforeEnemyTurn = kGuardsWait;
    // Taken from the copy that is in play, not from the template, which is handed to the siege
    // untouched.
    enemies.EnemyGroupsInGame = firstWave.FindAllInChildren<Yulma_EnemyGroup>();
    auto& siege = managers.Add<Siege>();
    siege.WaveTemplate = waveTemplate;
    siege.CurrentWave = firstWave;
    siege.WallZ = kWallZ;
    siege.FormUpPuff = Spawnable(Puff(NewTemplate("FormUp"), kSnow));

    AddCatapult(AddStoneTemplate(), hold);
    BuildInterface(siege, hold);
    AddDeveloperOverlay();
}

}
