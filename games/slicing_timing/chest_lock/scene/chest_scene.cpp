/*
 * Builds the chest game's scene: the camera rig, the lake, the screens, and the templates that the
 * row copies when it is laid out. Chest templates carry three locks each, of which the chest picks
 * one when it comes into play. The drawn dial, the zones and the pointer all share the radius
 * kDial, and a zone's drawn width comes from the same numbers as its tolerances, so what the
 * player sees is what a tap is judged by. The row receives the camera's rig and moves that rather
 * than the camera.
 */
#include "games/slicing_timing/chest_lock/scene/chest_scene.h"

#include "engine/physics/body.h"
#include "engine/render/environment.h"
#include "engine/text/text_3d.h"
#include "engine/ui/graphic.h"
#include "framework/camera/camera_feedback.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/ui/clear_of_interface.h"
#include "framework/ui/keep_in_sight.h"
#include "framework/ui/ui_controller.h"
#include "games/slicing_timing/chest_lock/chest.h"
#include "games/slicing_timing/chest_lock/chest_game.h"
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

// Radius of the dial. The island's ring, the zones' arcs, the effect spots and the pointer's tip
// are all placed from it, so they move together when it changes.
constexpr float kDial = 1.55f;
// Also becomes the row's starting camera position, and so the offset the camera is pushed back to
// when a chest opens.
constexpr Vector3 kTitleCamera{0, 7.5f, -6.5f};
constexpr Vector3 kPlayCamera{0, 8.6f, -6.6f};

// The disc and the ring lie 0.01 apart in height so that the flat faces do not flicker through
// each other. The ring runs from radius 1.33 to 1.77, slightly wider than the zones' arcs.
Shape IslandShape() {
    return {Cylinder(2.6f, 0.5f, kSand, 12).At(0, -0.15f, 0), Cylinder(2.25f, 0.6f, kGrass, 12),
            Disc(kDial + 0.25f, kGrass.Darker(0.12f), 32).At(0, 0.31f, 0),
            Ring(kDial - 0.22f, kDial + 0.22f, kCream, 48).At(0, 0.32f, 0)};
}

// LevelManager_Lurvi::SetWorld copies this for each place in the row, and reads the height of a
// mesh in it to decide how high the chests stand.
Object& AddIslandTemplate() {
    Object& island = NewTemplate("Island");
    Backdrop(island, "Ground", Shared(IslandShape));
    Model(island, "Palm", Shared(PalmTree), {-1.7f, 0.3f, 1.2f}).SetLocalScale(0.6f);
    Model(island, "Rock", Shared(Rock, kSilver, 2), {1.8f, 0.3f, 0.9f}).SetLocalScale(0.5f);
    return island;
}

/// An arc of the dial, pointing along the zone's forward axis.
Shape ZoneArc(Color color, float halfAngle) {
    // Eight flat quads make up the arc, from -halfAngle to +halfAngle. With 20 degrees each covers
    // 5, the first from -20 to -15. Sine gives x and cosine gives z, so angle 0 lies on the
    // forward axis that CheckTap measures from.
    Shape arc;
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps; ++step) {
        const float from = Radians(-halfAngle + 2 * halfAngle * static_cast<float>(step) / kSteps);
        const float to = Radians(-halfAngle + 2 * halfAngle * static_cast<float>(step + 1) / kSteps);
        const auto at = [](float angle, float radius) {
            return Vector3(std::sin(angle) * radius, 0.34f, std::cos(angle) * radius);
        };
        arc.AddFace({at(from, kDial - 0.2f), at(from, kDial + 0.2f), at(to, kDial + 0.2f), at(to, kDial - 0.2f)},
                    color);
    }
    return arc;
}

// The yaw is relative to the lock, so the zone turns along with it. Everything hangs under the
// zone object, which means that scaling the zone hides its arcs too.
void AddZone(BehaviourEnemy_Lurvi& lock, float yaw, Color color) {
    constexpr float kPerfect = 7, kNormal = 20;
    Object& zone = lock.Owner().AddChild("TapZone").SetLocalEuler({0, yaw, 0});
    Unlit(zone, "Arc", Shared(ZoneArc, color, kNormal));
    // Raised by 0.01 so the narrow white arc shows on top of the coloured one instead of sharing
    // its plane.
    Unlit(zone, "Sweet", Shared(ZoneArc, kWhite, kPerfect)).SetLocalPosition(kUp * 0.01f);
    auto& tap = zone.Add<Behaviour_TapZoneEnemy_Lurvi>();
    tap.perfectTolerance = kPerfect;
    tap.normalTolerence = kNormal;
    // Marks the middle of the arc on the dial; the zone's own origin is the dial's centre, and the
    // sparkle would play there without this spot.
    tap.enemy = zone.AddChild("Spot").SetLocalPosition({0, 0.4f, kDial});
    tap.touchEffect = Sparkle(zone.AddChild("Sparkle"), color);
    lock.listTapZone.emplace_back(tap);
}

BehaviourEnemy_Lurvi& AddLock(BehaviourChest_Lurvi& chest, std::string name) {
    auto& lock = chest.Owner().AddChild(std::move(name)).Add<BehaviourEnemy_Lurvi>();
    chest.listEnemy.emplace_back(lock);
    return lock;
}

// Gives the chest three kinds of play. The first has two opposite zones and turns the pointer
// round on each hit. The second has one zone that keeps moving and changes direction when hit. The
// third hides its three zones as they are hit, then turns and shows them again.
void AddLocks(BehaviourChest_Lurvi& chest) {
    BehaviourEnemy_Lurvi& reversing = AddLock(chest, "ReversingLock");
    reversing.switchRotationPlayer = true;
    AddZone(reversing, 0, kGold);
    AddZone(reversing, 180, kGold);

    BehaviourEnemy_Lurvi& spinning = AddLock(chest, "SpinningLock");
    spinning.movingEnemy = true;
    spinning.changeRotationWhenTouch = true;
    AddZone(spinning, 0, kPink);

    BehaviourEnemy_Lurvi& hiding = AddLock(chest, "HidingLock");
    hiding.hideOnTap = true;
    for (const float yaw : {0.f, 120.f, 240.f}) AddZone(hiding, yaw, kMint);
    hiding.nextMarker = hiding.Owner().AddChild("NextMarker");
    // Sits at radius 1.9, outside the ring's edge at 1.77, so the zones' arcs do not cover it.
    Unlit(*hiding.nextMarker, "Dot", Shared(Sphere, 0.1f, kWhite, 6), {0, 0.4f, kDial + 0.35f});
}

Shape PadlockShape() {
    return {RoundedBox({0.3f, 0.26f, 0.1f}, 0.05f, kGold),
            Torus(0.1f, 0.03f, kSilver, 12, 5).Turned(90, 0, 0).At(0, 0.15f, 0),
            Cylinder(0.03f, 0.02f, kInk, 6).Turned(90, 0, 0).At(0, 0, -0.055f)};
}

Shape PointerShape() {
    return {Cone(0.16f, 0.42f, kRed, 8).Turned(90, 0, 0).At(0, 0.45f, kDial + 0.05f),
            Cylinder(0.03f, kDial - 0.6f, kRed, 6).Turned(90, 0, 0).At(0, 0.4f, 0.3f + (kDial - 0.6f) / 2)};
}

/// A treasure chest with its pointer, counter, padlock and three locks.
Object& AddChestTemplate(Color wood) {
    Object& root = NewTemplate("Chest");
    root.Add<KeepInSight>();
    auto& chest = root.Add<BehaviourChest_Lurvi>();
    chest.minMaxToDo = {3, 5};
    chest.StepAmplitude = {60, 150};
    // The plain wooden chest bursts its padlock, while the tinted ones have it flung off.
    chest.explosion = wood == kWood;

    Object& box = Model(root, "Box", Shared(ChestBox)).SetLocalEuler({0, 90, 0}).SetLocalScale(0.9f);
    // A white tint leaves the model's own colours unchanged.
    box.Find<MeshRenderer>()->SetTint(wood == kWood ? kWhite : wood);
    // The box is turned by 90 degrees, which takes the model's x axis to negative z; the hinge
    // point (x, y) therefore becomes (0, y, -x), with the model's scale of 0.9. The lid hangs
    // under this object so that it swings about its edge.
    Object& hinge = root.AddChild("Lid").SetLocalPosition(Vector3(0, kChestHinge.y, -kChestHinge.x) * 0.9f);
    Model(hinge, "LidModel", Shared(ChestLid)).SetLocalEuler({0, 90, 0}).SetLocalScale(0.9f);
    chest.TopChest = hinge;

    Object& padlock = Model(root, "Padlock", Shared(PadlockShape), {0, 0.32f, -0.47f});
    padlock.Add<BoxCollider>(Vector3(0.3f, 0.3f, 0.1f));
    auto& body = padlock.Add<Body>();
    // Keeps the padlock fixed to the chest while it falls and shakes; ChestSuccess sets it free.
    body.SetKinematic(true);
    body.UseGravity = false;
    chest.cadenasRigd = body;
    chest.explosionCadenas = StarBurst(root.AddChild("Burst").SetLocalPosition({0, 0.4f, -0.5f}));
    chest.openingCoinsParticles = Sparkle(root.AddChild("Coins").SetLocalPosition({0, 0.7f, 0}), kGold);
    chest.openingHaloParticles = Glitter(root.AddChild("Halo").SetLocalPosition({0, 0.8f, 0}), kYellow);

    chest.player = root.AddChild("Pointer");
    Unlit(*chest.player, "Arrow", Shared(PointerShape));
    auto& counter = root.AddChild("Counter").SetLocalPosition({0, 1.55f, 0}).Add<Text3D>("0", 0.9f, kWhite);
    counter.FacesCamera = true;
    // A chest comes down past the title and the level's name.
    counter.Owner().Add<ClearOfTheInterface>();
    chest.counterText = counter;
    // The hinge stands for the lid here. These parts are hidden while the chest waits and
    // stretched back when it drops.
    chest.listToHide = {box, hinge, padlock};
    AddLocks(chest);
    return root;
}

void AddLake() {
    // The surface at -0.2 cuts through the islands' sand, so they appear to stand in the water.
    Backdrop({}, "Lake", Shared(Sheet, 400, 400, kWhite), {0, -0.2f, 40}).Find<MeshRenderer>()->SetTint(kWater);
}

/// The rig is what the row moves; the camera shakes inside it.
Object& AddCamera() {
    Camera& camera = Stage(Mood::Day, kTitleCamera, {0, 0, 1.2f}, 50);
    // Starts at the camera's own position, which the row takes as the start of every run.
    Object& rig = NewObject("CameraRig").SetPosition(kTitleCamera);
    camera.Owner().SetParent(rig);
    // Fog ends where the far plane cuts, so the far end of the row fades out instead of being
    // clipped in plain sight.
    Environment::Current().FogEnd = camera.FarPlane = 90;
    auto& shake = camera.Owner().Add<CameraFeedback>();
    shake.SoftAmplitude = {0, -0.06f, 0};
    shake.HardAmplitude = {0.12f, 0.08f, 0};
    return rig;
}

void AddFeedback() {
    auto& feedback = NewObject("Feedback").Add<FeedbackManager>();
    auto& text = NewTemplate("Points").Add<Text3D>("", 1.f);
    text.FacesCamera = text.AlwaysOnTop = true;
    feedback.RichFeedback = text;
}

void AddScreens(UIController& ui) {
    TouchSurface(ui).Add<ControlManager_Lurvi>();

    auto& title = Panel<UI_Title>(ui, UIPanelName::TITLE_SCREEN);
    const TitleParts titleParts = TitleScreen(title, "CHEST\nLOCK", kChestHowToPlay);
    title.currentLevelText = Text(title, "LEVEL 1", AtTop(650), 72);
    // Sends the button down the same path as a touch, so the inGame check holds for it and the
    // first press starts the run.
    titleParts.Play.OnClick(title, [] { ControlManager_Lurvi::Instance()->OnPress({}); });

    auto& gameplay = Panel<UI_GamePlay>(ui, UIPanelName::GAMEPLAY);
    gameplay.sliderProgress = ProgressBar(gameplay, AtTop(140));
    gameplay.currentLevelText = Text(gameplay, "1", AtTop(140, -330), 64);
    gameplay.nextLevelText = Text(gameplay, "2", AtTop(140, 330), 64);

    auto& over = Panel<UI_GameOver>(ui, UIPanelName::GAME_OVER);
    const ResultParts lost = GameOverScreen(over, "LOCKED OUT");
    over.Owner().Add<TouchArea>();
    lost.Detail.Text = "The lock held!";
    // The panel scales this text to zero in its first frame, so it must be set by then. Its
    // wording stays as written here, while the success text is replaced with the level each time.
    over.SetText(lost.Detail);
    // The button and a press on the panel both end in TryProceed, which accepts just one of them.
    lost.Proceed.OnClick(over, [&over] { over.TryProceed(); });

    auto& success = Panel<UI_Success>(ui, UIPanelName::LEVEL_SUCCESS);
    const ResultParts won = SuccessScreen(success, "ALL OPEN!");
    success.Owner().Add<TouchArea>();
    success.SetText(won.Detail);
    won.Proceed.OnClick(success, [&success] { success.TryProceed(); });
}

// The templates and the camera must be in place before LevelManager_Lurvi::OnCreated runs, since
// it reads the camera's position and builds the row at once.
void AddRow(Object& camera) {
    auto& row = NewObject("Levels").Add<LevelManager_Lurvi>();
    row.Island_Template = AddIslandTemplate();
    row.PossibleChest = {AddChestTemplate(kWood), AddChestTemplate(kCoral), AddChestTemplate(kTeal)};
    row.distanceBetweenIsland = 7;
    row.VariationXIsland = {-2.5f, 2.5f};
    row.mainCamera = camera;
    row.posCamToChestIngameOffset = kPlayCamera;
    row.nbIslandBegin = 5;
}

}

// The rig has to exist before AddRow, which hands it to the row as the object to move.
void BuildChestScene() {
    HUDManager_Lurvi::Instance();
    GameManager_Lurvi::Instance();
    AddFeedback();
    AddSounds(Music::Calm);
    Object& camera = AddCamera();
    AddLake();
    AddScreens(Interface());
    AddRow(camera);
}

}
