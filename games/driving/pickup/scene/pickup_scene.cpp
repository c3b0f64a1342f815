/*
 * Builds the pick-up game's scene in code and runs the small amount of play logic that belongs to
 * it. BuildPickupScene makes the town, the taxi, a camera rig and the clients, then the touch
 * surface and the panels, and hands references to PickupRun. The joystick stays switched off until
 * a title button reaches Start, which sets steering, damping and camera angle together. PickupRun
 * reads the taxi's position every frame for the odometer and the PICK UP button.
 */
#include "games/driving/pickup/scene/pickup_scene.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/ui/label.h"
#include "framework/motion/follow_game_object.h"
#include "framework/ui/keep_in_sight.h"
#include "framework/ui/ui_controller.h"
#include "games/driving/pickup/pickup.h"
#include "games/shared/match/match_screens.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/primitives.h"
#include "kit/models/town.h"
#include "kit/models/traffic.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::driving {
namespace {

using namespace kit;

/// The older steering sets the speed itself; the newer one only pushes, and this damping holds it at about 13 metres a
/// second, a pace at which the town's corners can still be taken.
constexpr float kOldSteeringDrag = 10, kNewSteeringDrag = 20;
/// Where the town ends: a fence all round, beyond the ring of blocks.
constexpr float kTownEdge = 84;
constexpr int kEdgePanels = 36;
// Square draws the trees on these lawns and AddTown puts their colliders there, so both must read
// the same positions.
constexpr std::array kLawns{Vector3(32, 0, -12), Vector3(-36, 0, 34), Vector3(36, 0, 36), Vector3(-32, 0, -16)};
constexpr Vector3 kLawnTree{-3, 0, 2};
constexpr float kLawnTreeScale = 1.4f, kRingTreeScale = 1.8f;

/// Chooses the steering on the title, turns the camera to suit it, shows how far the taxi has driven, and offers
/// PICK UP only near a client.
class PickupRun final : public Component {
public:
    Ref<DriftController_Car> Taxi;
    Ref<ControlManager_Car> Input;
    Ref<GameManager_Car> Clients;
    Ref<Object> CameraRig;
    Ref<Label> Odometer;
    Ref<CanvasGroup> PickUpButton;

    void StartOld() { Start(true); }
    void StartNew() { Start(false); }
    void PickUp() {
        // The glide onto the spot is not driving, and the odometer leaves it out.
        if (Clients->PickUpNearestClient()) m_GlideLeft = DriftController_Car::kGlideSeconds;
    }

private:
    // Input and taxi keep separate copies of the flag, and both must agree with the drag chosen
    // here.
    void Start(bool old) {
        Input->oldTechnique = Taxi->oldTechnique = old;
        Taxi->Owner().Get<Body>().Drag = old ? kOldSteeringDrag : kNewSteeringDrag;
        // The newer steering turns the joystick by 45 degrees, and so does the camera.
        CameraRig->SetEuler({0, old ? 0.f : 45.f, 0});
        Input->SetEnabled(true);
        UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    }

    void OnFrame() override {
        const Vector3 here = Taxi->Owner().Position();
        // A glide lasts 0.2 seconds, so at 60 frames a second about 12 frames add nothing.
        if (m_GlideLeft > 0) {
            m_GlideLeft -= Time::Delta();
        } else {
            m_Distance += Distance(here, m_Last);
        }
        // Kept up to date during a glide as well; otherwise the first frame after it would add the
        // whole glide at once.
        m_Last = here;
        Odometer->Text = std::to_string(static_cast<int>(m_Distance)) + " m";
        const bool inReach = static_cast<bool>(Clients->ClientInReach());
        PickUpButton->Interactable = inReach;
        PickUpButton->Alpha = inReach ? 1 : 0.45f;
    }

    float m_Distance = 0;
    Vector3 m_Last{0};
    float m_GlideLeft = 0;
};

/// A wall that the taxi cannot drive through, standing on the ground.
void Solid(Object& object, Vector3 size) {
    // A box is placed by its centre, so it is raised by half its height: a trunk 4 high has its
    // centre at 2 and spans 0 to 4 above the object's origin.
    object.Add<BoxCollider>(size, Vector3(0, size.y / 2, 0));
}

// The root carries the body, the collider and the controller. The visible cab hangs below it, so a
// drift can turn the cab without turning the physics body.
DriftController_Car& AddTaxi() {
    Object& root = NewObject("Taxi");
    auto& body = root.Add<Body>();
    body.Drag = 10;
    // With no gravity, a fixed height and no rotation from physics, a collision can push the taxi
    // along the ground but cannot tip, spin or lift it.
    body.UseGravity = false;
    body.FrozenRotation = kAllAxes;
    body.FrozenPosition = {.Y = true};
    root.Add<BoxCollider>(Vector3(1.9f, 1.4f, 4.2f), Vector3(0, 0.7f, 0));
    Object& model = root.AddChild("PlayerModel");
    Model(model, "Cab", Shared(TaxiCab));
    model.Add<KeepInSight>();
    auto& taxi = root.Add<DriftController_Car>();
    taxi.PlayerModel = model;
    taxi.EndDriftEase = Ease::OutSine;
    for (const float x : {-0.9f, 0.9f}) {
        for (const float z : {-1.35f, 1.35f}) {
            Object& wheel = model.AddChild("Wheel").SetLocalPosition({x, 0.4f, z});
            Model(wheel, "Tyre", Shared(CabWheel));
            if (z > 0) taxi.wheelsFront.emplace_back(wheel);
        }
    }
    return taxi;
}

std::vector<Ref<Object>> AddClients() {
    constexpr std::array kSpots{Vector3(18, 0, 30), Vector3(-26, 0, 12), Vector3(10, 0, -28), Vector3(-14, 0, -40)};
    std::vector<Ref<Object>> clients;
    int index = 0;
    for (const Vector3& spot : kSpots) {
        Object& object = NewObject("Client").SetPosition(spot).SetEuler({0, 90.f * static_cast<float>(index), 0});
        Unlit(object, "Ring", Shared(Ring, 2.4f, 3, kYellow.WithAlpha(0.9f), 32), kUp * 0.05f);
        Model(object, "Waiting", Shared(Spectator, index + 7), {3.5f, 0, 0}).SetLocalScale(1.5f);
        Model(object, "Stop", Shared(BusStop, Bright(index)), {5, 0, 0});
        // A trigger reports the taxi without blocking it. Its radius of 2.5 leaves the waiting
        // figure, 3.5 to the side, outside.
        object.Add<SphereCollider>(2.5f, Vector3(0, 1, 0)).SetTrigger();
        auto& spotBehaviour = object.Add<BehaviourPickUpTaxi>();
        spotBehaviour.ParticleCanPickUp = Glitter(object.AddChild("Glints").SetLocalPosition(kUp), kYellow);
        spotBehaviour.ParticleCanPickUp->PlayWhenEnabled = true;
        clients.emplace_back(object);
        ++index;
    }
    return clients;
}

/// The open square the taxi drives on: asphalt with two crossing avenues and their lane marks, kerbs round it, and
/// lawns with trees at its corners, away from the clients' stops.
Shape Square() {
    constexpr float kSide = 110, kAvenue = 12;
    // The flat layers rise in steps of 0.01, since sheets at the same height would flicker through
    // each other.
    Shape square{Sheet(kSide, kSide, kSlate.Lighter(0.25f)).At(0, 0.01f, 0),
                 Sheet(kAvenue, kSide, kSlate).At(0, 0.02f, 0), Sheet(kSide, kAvenue, kSlate).At(0, 0.02f, 0),
                 LaneLine(kSide).At(0, 0.03f, 0), LaneLine(kSide).Turned(0, 90, 0).At(0, 0.03f, 0)};
    for (int i = 0; i < 4; ++i) {
        // One strip at z = 55 is turned about the centre to make four sides. At 112 long it
        // reaches 56 each way, which covers the corners.
        square.Add(Sheet(kSide + 2, 1, kSilver).At(0, 0.04f, kSide / 2).Turned(0, 90.f * static_cast<float>(i), 0));
    }
    int seed = 0;
    for (const Vector3& at : kLawns) {
        square.Add(Sheet(14, 14, kGrass).At(at + Vector3(0, 0.05f, 0)));
        square.Add(RoundTree(kGreen, seed).Scaled(kLawnTreeScale).At(at + kLawnTree));
        square.Add(Bush(kLime).At(at + Vector3(3.5f, 0, -3)));
        square.Add(Flower(Bright(seed)).At(at + Vector3(2, 0, 3)));
        ++seed;
    }
    return square;
}

void AddTown() {
    Backdrop({}, "Ground", Shared(Sheet, 400.f, 400.f, kGrass));
    Backdrop({}, "Square", Shared(Square));
    Object& town = NewObject("Town");
    constexpr Vector3 kTrunk{1.2f, 4, 1.2f};
    for (const Vector3& at : kLawns) {
        // The Square mesh already shows these trees; the objects made here carry their colliders.
        Solid(town.AddChild("Tree").SetLocalPosition(at + kLawnTree).SetLocalScale(kLawnTreeScale), kTrunk);
    }
    // Sixteen places, 22.5 degrees apart. Every third index is a tree, which gives 6 trees and 10
    // blocks.
    for (int i = 0; i < 16; ++i) {
        const float angle = 22.5f * static_cast<float>(i);
        const Vector3 at = AroundAxis(kUp, angle) * Vector3(0, 0, 60 + 10 * Scatter(i));
        if (i % 3 == 0) {
            Solid(Model(town, "Tree", Shared(RoundTree, kGreen, i % 4), at).SetLocalScale(kRingTreeScale), kTrunk);
        } else {
            // From 3 to 6 storeys. A block of 4 gets a collider 1.2 * 4 + 1 = 5.8 high.
            const int storeys = 3 + i % 4;
            Object& block = Model(town, "Block", Shared(CityBlock, 10.f, 10.f, storeys, Bright(i).Lighter(0.3f)), at);
            Solid(block, {10, 1.2f * static_cast<float>(storeys) + 1, 10});
        }
    }
    Backdrop(town, "Edge", Shared(RoundFence, kTownEdge, 0.f, 360.f, kWhite));
    // A flat panel touching a circle of radius 84 must be 2 * 84 * tan(5 degrees), about 14.7,
    // long to meet its neighbours. The extra 1 makes the panels overlap, so that no gap is left at
    // the joints.
    const float panel = 2 * kTownEdge * std::tan(Radians(180.f / kEdgePanels)) + 1;
    for (int i = 0; i < kEdgePanels; ++i) {
        const float yaw = 360.f * static_cast<float>(i) / kEdgePanels;
        Object& wall = town.AddChild("Edge").SetLocalPosition(AroundAxis(kUp, yaw) * Vector3(0, 0, kTownEdge));
        Solid(wall.SetLocalEuler({0, yaw, 0}), {panel, 2, 1});
    }
}

}

// PickupRun uses its references without checking them, so all six must be set before its first
// frame; the label and the button come last, once their panel exists.
void BuildPickupScene() {
    AddSounds(Music::Playful);
    Camera& camera = Stage(Mood::Day, {0, 30, -24}, {0, 0, 4}, 55);
    Environment::Current().FogStart = 90;
    Environment::Current().FogEnd = 220;
    AddTown();
    auto& taxi = AddTaxi();
    auto& rig = NewObject("CameraRig").Add<FollowGameObject>();
    rig.Target = taxi.Owner();
    rig.X = rig.Z = true;
    // The camera keeps its pose relative to the rig, so turning the rig by 45 degrees swings the
    // view around the taxi.
    camera.Owner().SetParent(rig.Owner(), Keep::LocalPose);
    auto& clients = NewObject("Clients").Add<GameManager_Car>();
    clients.carScript = taxi;
    clients.Clients = AddClients();

    UIController& ui = Interface();
    Object& surface = TouchSurface(ui);
    auto& input = surface.Add<ControlManager_Car>();
    const JoystickParts joystick = AddJoystick(surface);
    input.UI_Joystick = joystick.Base;
    input.UI_JoystickHead = joystick.Head;
    // Only a chosen steering drives: a finger on the title moves nothing.
    input.SetEnabled(false);
    auto& run = NewObject("PickupRun").Add<PickupRun>();
    run.Taxi = taxi;
    run.Input = input;
    run.CameraRig = rig.Owner();
    run.Clients = clients;

    UIPanel& title = Panel(ui, UIPanelName::TITLE_SCREEN);
    Logo(title, "TAXI\nPICK-UP", AtTop(400));
    Pulse(PrimaryButton(title, "play", "OLD STEERING", AtBottom(560)).OnClick(run, &PickupRun::StartOld));
    SecondaryButton(title, "play-new", "NEW STEERING", AtBottom(380)).OnClick(run, &PickupRun::StartNew);
    Hint(title, kPickupHowToPlay, AtBottom(170));
    SettingsMenu(title);
    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    run.Odometer = Text(Plate(gameplay, AtTop(110), {320, 110}), "0 m", {}, 64);
    Button& pickUp = PillButton(gameplay, "pick-up", "PICK UP", AtBottomRight(230, 150), kYellow, {380, 150});
    pickUp.OnClick(run, &PickupRun::PickUp);
    run.PickUpButton = pickUp.Owner().Add<CanvasGroup>();
}

}
