/*
 * Builds the player's taxi as a tree of objects and hands references to its parts to one
 * Dalvo_Player. AddTaxi makes the root with its rigidbody and the child body that carries the
 * colliders and the model, then sets the tuning values. The four helpers after that hang wheels,
 * lights, effects and the speech bubble on the same body and fill in the player's fields, so body
 * and player must exist first. Parts that should not show at the start are either inactive or
 * scaled to zero.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/motion/follow_game_object.h"
#include "framework/ui/keep_in_sight.h"
#include "games/driving/taxi/scene/taxi_stage.h"
#include "kit/effects/effects.h"
#include "kit/icons.h"
#include "kit/models/model.h"
#include "kit/models/traffic.h"
#include "kit/shapes.h"

namespace recess::driving {
namespace {

using namespace kit;

/// The taxi waits behind its first passenger, who stands at z 0.
constexpr Vector3 kStart{0, 0, -15};
// Has the same 50 degree pitch that AddCameraRig gives the camera, so a bubble turned by it lies
// parallel to the picture. Change both together.
constexpr Vector3 kFacingCamera{50, 0, 0};
/// Where the camera looks from, behind and above the taxi, and a little to the left where the lanes lie.
constexpr Vector3 kCameraOffset{-5, 36, -26};

// Twelve thin triangles at steps of 30 degrees close the full circle. Each runs from 2.5 to 6
// units from the centre, which leaves a hollow for the car.
Shape ScoringRays() {
    Shape rays;
    for (int i = 0; i < 12; ++i) {
        rays.Add(Extrude({{-0.25f, 2.5f}, {0.25f, 2.5f}, {0, 6}}, 0.05f, kYellow).Turned(0, 0, 30.f * i));
    }
    // The star is built upright in the x-y plane, and this quarter turn about x lays it flat on
    // the road.
    return rays.Turned(90, 0, 0);
}

// The tyres are appended in the order left rear, left front, right rear, right front, because x is
// the outer loop and negative z is the back.
void AddWheels(Dalvo_Player& player, Object& body) {
    for (const float x : {-0.9f, 0.9f}) {
        for (const float z : {-1.35f, 1.35f}) {
            Object& wheel = Model(body, "Tyre", Shared(CabWheel), {x, 0.4f, z});
            auto& tyre = wheel.Add<Body>();
            // A kinematic tyre is not moved by forces, so it stays in place on the car. Its mass
            // comes into play only once the body is made dynamic.
            tyre.SetKinematic(true);
            tyre.UseGravity = false;
            tyre.Mass = 0.2f;
            player.carTires.emplace_back(tyre);
        }
    }
}

void AddLights(Dalvo_Player& player, Object& body) {
    player.clignoHalo = Unlit(body, "Blinker", Shared(Sphere, 1.f, kOrange, 8), {-0.85f, 0.8f, -2.1f});
    player.clignoHalo->SetLocalScale(0.35f);
    Object& lights = body.AddChild("Headlights");
    // The cone is turned to point along z and then flattened to 0.3 of its height, so that the
    // beam spreads over the road like a sheet.
    const Shape beam = Cone(0.9f, 7, kYellow.Lighter(0.6f).WithAlpha(0.3f), 8).Turned(90, 0, 0).Scaled(1, 0.3f, 1);
    Unlit(lights, "Beams", ToMesh(Shape{beam.At(0.6f, 0.7f, 2.1f).Paired()}));
    // Both beams hang under this one object, so a single SetActive switches them together.
    lights.SetActive(false);
    player.carLights = lights;

    // The sprite is turned to lie flat, just above y 0. At 5 by 7 it is larger than the 1.9 by 4.2
    // car and shows as a rim of light around it.
    auto& glow = body.AddChild("Glow")
                     .SetLocalPosition({0, 0.05f, 0})
                     .SetLocalEuler({90, 0, 0})
                     .Add<SpriteRenderer>(shapes::Glow(), kYellow.WithAlpha(0.6f));
    glow.Size = Vector2(5, 7);
    player.carGradient = glow;
}

// Gives each effect a child object of its own, so that it moves with the body and can be played
// separately.
void AddEffects(Dalvo_Player& player, Object& body) {
    const auto at = [&body](std::string name, Vector3 position) -> Object& {
        return body.AddChild(std::move(name)).SetLocalPosition(position);
    };
    player.speedParticles = Glitter(at("Speed", {0, 1, 6}), kWhite);
    player.scoreParticles = Sparkle(at("Score", {0, 2, 0}));
    player.closeParticles = StarBurst(at("Close", {0, 2, 0}));
    player.klaxonParticles = Puff(at("Klaxon", {0, 1.5f, 2.5f}));
    player.fireComboParticles = Fire(at("FireCombo", {0, 1, -2}));
    player.fireExplosionParticles = Sparks(at("FireBurst", {0, 1, 0}), kOrange);
    player.scoreFireParticles = Sparks(at("FireScore", {0, 2, 0}), kGold);
    player.magnetizationParticles = Glitter(at("Magnet", {0, 1, 0}), kYellow);
    player.finalLeftFireParticles = Fire(at("LeftFlame", {-0.6f, 0.5f, -2.3f}).SetLocalScale(0.5f));
    player.finalRightFireParticles = Fire(at("RightFlame", {0.6f, 0.5f, -2.3f}).SetLocalScale(0.5f));
    // Made with NewObject instead of the helper above, so it is no child of the body. The burst
    // stays where it is put while the taxi moves on.
    player.impactParticles = Explosion(NewObject("Impact"));
    for (const float x : {-0.9f, 0.9f}) player.driftParticles.emplace_back(Smoke(at("DriftSmoke", {x, 0.3f, -1.4f})));

    Object& trails = body.AddChild("DriftTrails");
    for (const float x : {-0.9f, 0.9f}) {
        auto& marks = trails.AddChild("Marks").SetLocalPosition({x, 0.08f, -1.35f}).Add<TrailRenderer>();
        marks.SetWidth(0.35f);
        // Facing the ribbon upwards keeps the marks flat on the road instead of turning them
        // towards the camera.
        marks.Normal = kUp;
        marks.Duration = 3;
        marks.Colors = {kInk.WithAlpha(0.5f), kInk.WithAlpha(0)};
    }
    // Switching the parent turns both marks on or off at once.
    trails.SetActive(false);
    player.driftTrails = trails;

    player.scoringRays = Unlit(body, "Rays", Shared(ScoringRays), {0, 0.1f, 0});
    // Zero scale hides the rays while the object stays active, so they can be shown by scaling
    // alone.
    player.scoringRays->SetLocalScale(0);
}

// The bubble starts at scale zero, and balloon and emoji grow with it, since both are its
// children.
void AddSpeechBubble(Dalvo_Player& player, Object& body) {
    Object& bubble = body.AddChild("SpeechBubble").SetLocalPosition({1.8f, 4.5f, 0}).SetLocalEuler(kFacingCamera);
    Unlit(bubble, "Balloon", Shared(SpeechBubble, kWhite)).SetLocalScale(1.2f);
    // The bubble is turned like the camera, so its negative z points at the viewer. The offset of
    // 0.2 keeps the emoji in front of the balloon.
    auto& emoji = bubble.AddChild("Emoji").SetLocalPosition({0, 0, -0.2f}).Add<SpriteRenderer>();
    emoji.Size = Vector2(1.5f);
    bubble.SetLocalScale(0);
    player.playerSpeechBubble = bubble;
    player.emojiSpriteRenderer = emoji;
    player.introEmoji = Emoji("😊");
    player.closeCallEmoji = Emoji("😱");
    player.fireEmoji = Emoji("🔥");
    player.crashEmoji = Emoji("😵");
}

/// Carries the camera behind the taxi's body; it follows only once driving starts.
FollowGameObject& AddCameraRig(Object& body, Camera& camera) {
    // It waits where the taxi stops for its passenger, so that it does not jump when it starts to follow.
    auto& rig = NewObject("CameraRig").Add<FollowGameObject>();
    rig.Follow = false;
    rig.Target = body;
    // Turns on following along the road and across the lanes. The height is not turned on here,
    // unlike for the feedback carrier in AddTaxi.
    rig.X = rig.Z = true;
    // The camera is parented first because the offset and pitch on the next line are relative to
    // the rig.
    camera.Owner().SetParent(rig.Owner(), Keep::LocalPose);
    camera.Owner().SetLocalPosition(kCameraOffset).SetLocalEuler({50, 0, 0});
    // Fields to the horizon, under whatever scenery the road parts show.
    Backdrop(rig.Owner(), "Fields", Shared(Sheet, 900.f, 900.f, kSand.Darker(0.1f)), {0, -0.05f, 200});
    return rig;
}

}

Dalvo_Player& AddTaxi(Camera& camera) {
    Object& taxi = NewObject("Taxi").SetTag("Player").SetPosition(kStart);
    auto& rigidbody = taxi.Add<Body>();
    rigidbody.UseGravity = false;
    // A collision may push the root but cannot spin or topple it.
    rigidbody.FrozenRotation = kAllAxes;
    rigidbody.Mass = 5;

    Object& body = taxi.AddChild("Body");
    // The box is 1.3 high around y 0.9, so it spans 0.25 to 1.55 and keeps clear of the ground.
    body.Add<BoxCollider>(Vector3(1.9f, 1.3f, 4.2f), Vector3(0, 0.9f, 0));
    // A trigger reports overlaps without blocking. It reaches 3 units to each side, while the car
    // itself reaches 0.95. With lanes 8 apart, a car of the same width centred in the next lane
    // begins at 7.05 and stays outside until the taxi moves towards it.
    body.AddChild("NearMiss").Add<BoxCollider>(Vector3(6, 2, 8), Vector3(0, 1, 0)).SetTrigger();
    Object& model = Model(body, "Model", Shared(TaxiCab));
    model.Add<KeepInSight>();

    // This is a separate root that follows the body on all three axes, so what hangs on it does
    // not inherit the body's rotation or scale through parenting. It starts at the taxi's own
    // position.
    Object& feedbacks = NewObject("Feedbacks").SetPosition(kStart);
    auto& carrier = feedbacks.Add<FollowGameObject>();
    carrier.Target = body;
    carrier.X = carrier.Y = carrier.Z = true;

    auto& player = taxi.Add<Dalvo_Player>();
    player.playerRigidbody = rigidbody;
    player.carObject = body;
    player.carModele = model;
    player.feedbacksParent = carrier;
    player.cameraFollow = AddCameraRig(body, camera);
    player.playerCamera = camera;
    player.startingFovValue = 50;
    player.gameFovValue = 58;
    player.fovSwitchDuration = 0.6f;
    player.startingForwardSpeed = 12;
    player.switchLaneTime = 0.45f;
    player.switchRotationAngle = -14;
    player.switchRotationTime = 0.2f;
    player.comboToFire = 4;
    player.fireGradientColor = kOrange;
    player.coinMagnetMaxDistance = 40;
    player.tireExplosionForce = 3;
    player.escapeLaneAnimationDuration = 2.6f;
    player.passengerAnimationDuration = 1;
    // The helpers append to the player's lists of tyres and drift smoke, so each must run just
    // once per taxi.
    AddWheels(player, body);
    AddLights(player, body);
    AddEffects(player, body);
    AddSpeechBubble(player, body);
    return player;
}

}
