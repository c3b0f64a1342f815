/*
 * Builds two swinging scenes from shared pieces: a stage with a closed tunnel, a body held to the
 * vertical plane x = 0, a cable and the screens. Each builder tags its player, adds the body, then
 * the control, and joins the two with `AddCable`; the control goes to the panels at the end. The
 * knife scene also lines up melons that are cut while the scene is built, so that a hit has only
 * to free their halves.
 */
#include "games/slicing_timing/grapple/scene/grapple_scenes.h"

#include "engine/physics/physics.h"
#include "engine/slicing/plane_slicer.h"
#include "framework/ui/keep_in_sight.h"
#include "framework/ui/ui_controller.h"
#include "games/slicing_timing/cable_swing/scene/tunnel.h"
#include "games/slicing_timing/common/scene/toy_panels.h"
#include "games/slicing_timing/grapple/distance_meter.h"
#include "games/slicing_timing/grapple/grapple_control.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/sounds/sound_setup.h"
#include "kit/widgets/widgets.h"

namespace recess::slicing_timing {
namespace {

using namespace kit;

constexpr Vector3 kStart{0, 7, 0};
constexpr Vector3 kThrow{0, 2, 9};
constexpr float kTargetSpacing = 14;
constexpr int kTargets = 30;
constexpr float kWallAt = 560;

/// How near the wall at the tunnel's end the player has come to its end.
constexpr float kAtTheWall = 4;

/// Offers another go once the player has come to the wall that closes the tunnel.
class AgainAtTheWall : public Component {
public:
    Ref<Object> Player;
    Ref<Object> Again;

private:
    void OnFrame() override {
        // Reached once z passes 556. Nothing here hides the button again, so it stays when the
        // player bounces back off the wall.
        if (Player && Player->Position().z > kWallAt - kAtTheWall) Again->SetActive(true);
    }
};

/// The anchor and the line of a cable, for `control` to hold `body` with.
void AddCable(GrappleControl& control, Body& body) {
    // Leans the shot forward: the ray travels 0.8 ahead for each unit it climbs, about 39 degrees
    // from upright.
    control.CableOrientation = Unit(Vector3(0, 1, 0.8f));
    auto& rope = CableAnchor().Add<RopeJoint>();
    rope.ConnectedBody = body;
    control.CableJoint = rope;
    control.CableLine = CableLine();
}

Body& AddBody(Object& object, float mass) {
    auto& body = object.Add<Body>();
    body.Mass = mass;
    // Leaves movement in y and z and rotation about x, so the player cannot drift off the tunnel's
    // middle.
    body.FrozenPosition.X = true;
    body.FrozenRotation = {.Y = true, .Z = true};
    // Keeps the body awake when it is almost still at the end of a swing.
    body.SleepSpeed = 0;
    body.SetVelocity(kThrow);
    return body;
}

/// The title, and a gameplay panel that tells how far the player has come.
void AddScreens(std::string name, const char* howToPlay, Object& player,
                std::initializer_list<std::reference_wrapper<Component>> polled) {
    Label& line = ToyPanels(std::move(name), howToPlay, polled);
    line.Owner().Add<DistanceMeter>().Target = player;
    auto& end = line.Owner().Add<AgainAtTheWall>();
    end.Player = player;
    end.Again = AgainButton(line);
}

/// The tunnel, closed by a wall before its floor ends.
void SetTheStage(const TunnelMaterials& materials) {
    Physics::SetGravity(kDown * kGravity);
    AddLevels(materials);
    AddTunnel(materials);
    // Centred at half its height, so it spans y from 0 to `kCeilingHeight`.
    Object& wall = Model({}, "Wall", Shared(RoundedBox, Vector3(9, kCeilingHeight, 2), 0.3f, kCream),
                         {0, kCeilingHeight / 2, kWallAt});
    wall.Add<BoxCollider>(Vector3(9, kCeilingHeight, 2));
    AddSounds();
}

Shape KnifeShape() {
    return {RoundedBox({0.16f, 2.3f, 0.55f}, 0.07f, kSilver).At(0, 0.75f, 0),
            RoundedBox({0.24f, 0.22f, 0.8f}, 0.08f, kInk).At(0, -0.45f, 0),
            Capsule(0.16f, 1.1f, kBrown, 8).At(0, -1.05f, 0)};
}

Shape MelonShape() {
    return {Sphere(0.9f, kGreen, 14), Sphere(0.12f, kBrown, 6).At(0, 0.9f, 0)};
}

/// A melon that shows its two halves, cut square to x, once the knife has passed.
void AddTarget(Object& parent, Vector3 at, const PlaneSlicer& slicer, const MaterialPtr& flesh) {
    Object& object = parent.AddChild("Target").SetPosition(at);
    object.Add<BoxCollider>(Vector3(1.6f)).SetTrigger();
    auto& target = object.Add<Jovra_KnifeTarget>();
    Object& whole = Model(object, "Melon", Shared(MelonShape));
    target.ModelGO = whole;
    target.ExplodeParticles = Splash(object.AddChild("Juice"), kRed);
    // Puts the cutting plane through this melon's centre, as one slicer serves all targets.
    slicer.Owner().SetPosition(at);
    const auto cut = slicer.Slice(whole);
    // Without a cut the melon stays whole, and `Burst` hides it instead of throwing halves.
    if (!cut) return;
    for (const bool upper : {false, true}) {
        // The slicer is turned by -90 degrees about z, which points its up along +x. The upper
        // hull is thus the +x half and goes to `Part_R`, which `Burst` pushes that way.
        Object& half = upper ? cut->CreateUpperHull(flesh) : cut->CreateLowerHull(flesh);
        half.SetParent(whole);
        AddFittedBox(half);
        auto& body = half.Add<Body>();
        body.Mass = 0.5f;
        body.UseGravity = false;
        body.SetKinematic(true);
        (upper ? target.Part_R : target.Part_L) = body;
    }
    // Only the renderer goes off: the halves are children of the whole and would vanish with the
    // object.
    whole.Find<MeshRenderer>()->SetEnabled(false);
}

void AddTargets() {
    Object& slicer = NewObject("Slicer").SetLocalEuler({0, 0, -90});
    const auto& plane = slicer.Add<PlaneSlicer>();
    const MaterialPtr flesh = MakeMaterial({.Tint = kRed.Lighter(0.2f), .Gloss = 0.1f});
    Object& targets = NewObject("Targets");
    for (int i = 0; i < kTargets; ++i) {
        // Heights cycle through 4.5, 7 and 9.5; z runs from 12 to 418 for the last of 30, well
        // short of the wall at 560.
        AddTarget(targets, {0, 4.5f + 2.5f * static_cast<float>(i % 3), 12 + kTargetSpacing * static_cast<float>(i)},
                  plane, flesh);
    }
    Destroy(slicer);
}

}

void BuildGrappleScene() {
    const TunnelMaterials materials;
    SetTheStage(materials);
    Object& rider = NewObject("Player").SetTag("Player").SetPosition(kStart);
    rider.Add<KeepInSight>();
    Body& body = AddBody(rider, 1);
    rider.Add<SphereCollider>(0.6f);
    Model(rider, "Model", Shared(RiderShape));
    auto& control = rider.Add<GrappleControl>();
    AddCable(control, body);
    AddSideCamera(rider);
    AddScreens("GRAPPLE\nSWING", kGrappleHowToPlay, rider, {control});
}

void BuildKnifeScene() {
    const TunnelMaterials materials;
    SetTheStage(materials);
    Object& knife = NewObject("Knife").SetTag("Player").SetPosition(kStart);
    knife.Add<KeepInSight>();
    Body& body = AddBody(knife, 1);
    body.AngularDrag = 0.5f;
    // Reaches from y = -1.5 to 1.9, the same ends as the `Pommel` and `Tip` objects, which the
    // cable can grip.
    knife.Add<BoxCollider>(Vector3(0.3f, 3.4f, 0.6f)).SetCenter({0, 0.2f, 0});
    Model(knife, "Model", Shared(KnifeShape));
    auto& control = knife.Add<Jovra_Knife>();
    control.A = knife.AddChild("Tip").SetLocalPosition({0, 1.9f, 0});
    control.B = knife.AddChild("Pommel").SetLocalPosition({0, -1.5f, 0});
    control.CenterOfMass = knife.AddChild("CenterOfMass").SetLocalPosition({0, -0.4f, 0});
    // The knife hangs under the title with its weight where its control will place it once play begins.
    body.CenterOfMass = control.CenterOfMass->LocalPosition();
    control.TorqueOnReleaseMultiplier = 0.6f;
    AddCable(control, body);
    AddTargets();
    AddSideCamera(knife);
    AddScreens("KNIFE\nSWING", kKnifeHowToPlay, knife, {control});
}

}
