/*
 * Builds the cannon climb: seven cannons in a chain, a final block, crates to blow up, an island
 * in the sea, the ball and the interface. Cannon positions after a tilted shot are computed from
 * the same power and gravity that the ball gets, so the shots land where the next cannon waits.
 * The managers come first, then the level that fills their lists, then the ball, which is seated
 * in the first cannon. At run time CannonCounter shows the progress, and Round reloads the scene
 * after a fall or a splash.
 */
#include "games/shooters/hop/scene/hop_scene.h"

#include "engine/core/run_scoped.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "framework/camera/camera_feedback.h"
#include "framework/debug/debug_tools.h"
#include "games/shooters/hop/cannon_hop.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::hop {
namespace {

using namespace kit;

constexpr float kStep = 4;
// Used both for the ball and for AlongTilt; a different value in one of them would make tilted
// shots miss.
constexpr float kPower = 16;
constexpr Vector3 kGravity{0, -20, 0};
constexpr float kAimReach = 2;
constexpr float kIslandTop = -1;
constexpr float kPalletX = 2.75f;
constexpr float kPalletHeight = 0.3f;

/// Tells which cannon the ball has reached.
class CannonCounter final : public Component {
public:
    Ref<Label> Text;
    /// The name and the how-to line, until the first shot.
    Ref<Object> Title;

private:
    void OnFrame() override {
        const auto& player = Abrix_Player::Instance;
        // The ball is kinematic while seated, so the first frame in which it is not means that it
        // has been shot.
        if (!player->playerRigidbody->IsKinematic()) Title->SetActive(false);
        const auto& cannon = player->currentCannon;
        if (!cannon) return;
        // Ids start at 0, so the first of seven reads "CANNON 1 / 7".
        Text->Text = "CANNON " + std::to_string(cannon->cannonId + 1) + " / " +
                     std::to_string(Count(Abrix_CannonManager::Instance->spawnedCannons));
    }
};

/// Starts the chain again when the ball falls into the sea, and a while after it splashes the final block, and
/// counts the splashes of the run.
class Round final : public Component {
public:
    Ref<Label> Splashes;

private:
    // Lies below the sea's sheet at -2, so the ball is seen to sink before the scene reloads.
    static constexpr float kSeaLevel = -3;
    static constexpr float kAfterSplash = 3;
    // Held outside the component, because the reload after each splash replaces the component
    // itself.
    static inline RunScoped<int> s_Splashes;

    void OnFirstFrame() override { Show(); }

    void OnFrame() override {
        const auto& player = Abrix_Player::Instance;
        if (player->Owner().Position().y < kSeaLevel) ReloadScene();
        // A scale of 0 is how the player marks a splash, and it lasts until the reload. The
        // pending call keeps the frames in between from counting the same splash again.
        if (player->playerModel->LocalScale().x != 0 || IsCallPending("Again")) return;
        *s_Splashes += 1;
        Show();
        CallAfter("Again", kAfterSplash, [] { ReloadScene(); });
    }

    void Show() { Splashes->Text = "SPLASHES " + std::to_string(*s_Splashes); }
};

// With no flag set the cannon neither swings, slides nor fires by itself, and waits for a tap.
struct Kind {
    bool Rotating = false, Translating = false, Auto = false, Transition = false;
};

/// Where a shot from `from` along the tilted up axis is after `time`; it is caught on its way down at 0.6 s.
Vector3 AlongTilt(Vector3 from, float time = 0.6f) {
    const Vector3 direction = FromEuler(50, 0, 0) * kUp;
    // The tilted up axis is about (0, 0.64, 0.77). After 0.6 s the push gives 9.6 along it and
    // gravity takes 3.6 off the height, so the ball is about 2.6 up and 7.4 forward. Power stands
    // for speed here, which holds for a body of mass 1.
    return from + direction * (kPower * time) + kGravity * (0.5f * time * time);
}

Abrix_Cannon& AddCannon(Object& level, int id, Vector3 at, Kind kind) {
    Object& object = level.AddChild("Cannon").SetPosition(at);
    auto& cannon = object.Add<Abrix_Cannon>();
    cannon.cannonId = id;
    cannon.isRotating = kind.Rotating;
    cannon.isTranslating = kind.Translating;
    cannon.autoShoot = kind.Auto;
    cannon.isTransition = kind.Transition;
    Object& pivot = object.AddChild("Pivot");
    cannon.pivot = pivot;
    // The ball looks for this tag and then goes up the parents to the cannon. Under the pivot, the
    // trigger moves with the barrel.
    Object& catcher = pivot.AddChild("Catch").SetTag("Tank");
    catcher.Add<SphereCollider>(0.8f).SetTrigger();
    Object& model = Model(
        pivot, "Barrel",
        Shape{Cylinder(0.5f, 1.1f, kWhite, 14).At(0, 0.1f, 0), Puck(0.62f, 0.25f, 0.08f, kInk, 16).At(0, 0.65f, 0),
              Puck(0.55f, 0.3f, 0.08f, kSlate, 16).At(0, -0.45f, 0)});
    cannon.modele = model.Find<MeshRenderer>();
    // Cannons that fire by themselves are tinted anew with the manager's colour on their first
    // frame.
    cannon.modele->SetTint(kSky);
    // Straight up the barrel, so the direction of a shot is that of the pivot's up axis.
    cannon.target = pivot.AddChild("Target").SetLocalPosition({0, kAimReach, 0});
    cannon.viseur = Model(pivot, "Sight", Shared(Cone, 0.18f, 0.4f, kYellow, 8), {0, 1.3f, 0}).SetActive(false);
    cannon.shootParticles = Puff(pivot.AddChild("Smoke").SetLocalPosition({0, 0.8f, 0}));
    cannon.paintParticles = Sparkle(pivot.AddChild("Paint"), kPink);
    return cannon;
}

void AddCrate(Abrix_BreakableManager& boxes, Object& level, Vector3 at, bool floating) {
    Object& crate = level.AddChild("Crate").SetPosition(at);
    auto& box = crate.Add<Abrix_Breakable>();
    if (floating) {
        // A trigger without a body hangs in the air, and the ball flies through it and primes it
        // on the way.
        crate.Add<BoxCollider>(Vector3(0.9f)).SetTrigger();
    } else {
        // A solid crate with a body can be knocked off the pallet and break on the ground.
        crate.Add<Body>().Mass = 0.5f;
        crate.Add<BoxCollider>(Vector3(0.9f));
    }
    box.ModelGO = Model(crate, "Model", Shared(RoundedBox, Vector3(0.9f), 0.12f, kWhite)).Find<MeshRenderer>();
    box.ExplosionParticles = Debris(crate.AddChild("Debris"), kWood);
    // Without this entry the crate would keep its white model, since the manager colours just the
    // boxes in its list.
    boxes.BeakablesInLevel.emplace_back(box);
}

void AddLevel(Abrix_CannonManager& manager, Abrix_BreakableManager& boxes) {
    Object& level = NewObject("Level");
    std::vector<std::pair<Vector3, Kind>> chain{
        {{0, 0, 0}, {.Rotating = true}},
        {{0, kStep, 0}, {.Translating = true}},
        {{0, 2 * kStep, 0}, {.Auto = true}},
        {{0, 3 * kStep, 0}, {.Transition = true}},
    };
    // Cannon 3 tilts by 50 degrees before it fires, so its successor sits on that arc, near (0,
    // 14.6, 7.4).
    chain.push_back({AlongTilt(chain.back().first), {.Rotating = true}});
    chain.push_back({chain.back().first + Vector3(0, kStep, 0), {}});
    // Cannon 5 is the last but one and gets its tilt in OnPlayerEnter, so the same arc applies
    // although its kind is plain.
    chain.push_back({AlongTilt(chain.back().first), {}});
    for (int id = 0; id < Count(chain); ++id)
        manager.spawnedCannons.emplace_back(AddCannon(level, id, chain[id].first, chain[id].second));

    // Straight above the last cannon, which does not tilt. The ball ends the round on contact with
    // the tag, so the collider is solid and no trigger.
    Object& block = level.AddChild("FinalBlock").SetTag("Block").SetPosition(chain.back().first + Vector3(0, 4, 0));
    block.Add<BoxCollider>(Vector3(3, 1, 3));
    Model(block, "Model", Shape{RoundedBox({3, 1, 3}, 0.2f, kCream), Disc(1, kRed, 24).At(0, -0.52f, 0)});

    // Hangs between cannon 1 at height 4 and cannon 2 at height 8, in the path of the shot.
    AddCrate(boxes, level, {0.3f, 2 * kStep - 1.8f, 0}, true);
    // Halfway in time along the shot from cannon 5; the 0.2 is the height of the ball's seat. The
    // index has to follow if the chain changes.
    AddCrate(boxes, level, AlongTilt(chain[5].first + Vector3(0, 0.2f, 0), 0.3f), true);
    // The crates on the island wait on a pallet: only a fall from it onto the ground breaks them, and not the
    // landing of a new round.
    Object& pallet = level.AddChild("Pallet").SetPosition({kPalletX, kIslandTop + kPalletHeight / 2, 0.5f});
    // The pallet carries no "Ground" tag, so crates that rest on it do not break.
    pallet.Add<BoxCollider>(Vector3(3.4f, kPalletHeight, 1.4f));
    Model(pallet, "Model", Shared(RoundedBox, Vector3(3.4f, kPalletHeight, 1.4f), 0.06f, kWood));
    for (int i = 0; i < 3; ++i)
        AddCrate(boxes, level, {kPalletX + (i - 1) * 0.95f, kIslandTop + kPalletHeight + 0.46f, 0.5f}, false);
}

void AddSea() {
    Backdrop({}, "Sea", Shared(Sheet, 400, 400, kWater), {0, -2, 20});
    Clouds({}, {0, 10, 10}, 40);
    // The box is 2 high and centred 1 below kIslandTop, which puts its upper face at that height.
    Object& island = NewObject("Island").SetTag("Ground").SetPosition({1, kIslandTop - 1, 0});
    island.Add<BoxCollider>(Vector3(8, 2, 6));
    Model(island, "Rock", Shared(RoundedBox, Vector3(8, 2, 6), 0.5f, kSand));
    Model(island, "Palm", Shared(RoundTree, kGreen, 1), {-2.8f, 1, 1.5f});
}

Abrix_Player& AddBall(Abrix_CannonManager& manager, Object& camera) {
    Object& ball = NewObject("Ball").SetTag("Player");
    auto& body = ball.Add<Body>();
    body.SetKinematic(true);
    ball.Add<SphereCollider>(0.3f);
    // The solid sphere gives the contacts with the block and the pallet's crates; this slightly
    // larger one is for the catchers and the floating crates.
    ball.Add<SphereCollider>(0.35f).SetTrigger();
    auto& player = ball.Add<Abrix_Player>();
    player.playerRigidbody = body;
    player.playerModel = Model(ball, "Model", Shared(Sphere, 0.3f, kPink, 14));
    player.gameCamera = camera;
    player.shootingPower = kPower;
    player.physicsGravity = kGravity;
    Abrix_Cannon& first = *manager.spawnedCannons.front();
    // Set here so that a tap works before any catcher has reported the ball.
    player.currentCannon = first;
    player.target = first.target;
    // The same height at which TouchCannon seats a caught ball, so the ball does not jump when the
    // first cannon takes it.
    ball.SetParent(first.pivot).SetLocalPosition({0, 0.2f, 0});
    player.finalPaintSplash =
        Model({}, "Splash",
              Shape{Sphere(0.7f, kPink, 14).Scaled(1.3f, 0.6f, 1.3f), Sphere(0.3f, kPink, 10).At(0.9f, -0.2f, -0.3f),
                    Sphere(0.25f, kPink.Lighter(0.3f), 10).At(-0.8f, -0.3f, -0.4f)})
            .SetLocalScale(0);
    player.splashParticles = Splash(NewObject("SplashFx"), kPink);
    return player;
}

}

void BuildHopScene() {
    AddSounds(Music::Playful);
    auto& cannons = NewObject("Cannons").Add<Abrix_CannonManager>();
    cannons.autoCannonColor = kOrange;
    auto& boxes = NewObject("Boxes").Add<Abrix_BreakableManager>();
    boxes.BreakableColors = Gradient(kGold, kCoral);
    boxes.RandomBreakableColorRange = {0.4f, 1};
    Camera& camera = Stage(Mood::Day, {0, 3, -15}, {0, 2.5f, 0}, 55);
    Environment::Current().FogEnd = camera.FarPlane = 120;
    // The ball moves the rig from cannon to cannon, and a shake jolts the camera within it, so neither undoes the
    // other.
    Object& rig = NewObject("CameraRig").SetPosition(camera.Owner().Position());
    camera.Owner().SetParent(rig);
    camera.Owner().Add<CameraFeedback>().HardAmplitude = {0.3f, 0.2f, 0};
    AddSea();
    // Has to run before AddBall, which takes the first cannon from the list.
    AddLevel(cannons, boxes);
    AddBall(cannons, rig);

    UIController& ui = Interface();
    Object& hud = Group(SafeArea(ui), "Hud");
    hud.Add<Round>().Splashes = Text(hud, "", AtTop(220), 48, kPink);
    auto& counter = hud.Add<CannonCounter>();
    counter.Text = Text(hud, "CANNON 1 / 7", AtTop(130), 64);
    // Must be set before the first frame, since CannonCounter uses it without a check.
    counter.Title = Group(hud, "Title");
    Logo(*counter.Title, "CANNON\nHOP", AtTop(470));
    Hint(*counter.Title, kHopHowToPlay, AtBottom(200));
    AddDeveloperOverlay();
}

}
