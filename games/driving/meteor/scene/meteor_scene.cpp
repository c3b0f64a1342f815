/*
 * Builds the meteor game's two scenes entirely in code. BuildShower sets up the match, camera and
 * planet, then the themes, meteors and power-ups that need the planet, and last one of two cars
 * with its screens. Objects are wired by handing references to the components that use them, and
 * tags such as "Prop" and "Enemy" tell the cars what they touched. PerfectStars fills in the
 * success screen from the match's count when it is enabled.
 */
#include "games/driving/meteor/scene/meteor_scene.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/projector.h"
#include "engine/text/text_3d.h"
#include "engine/ui/label.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/ui/keep_in_sight.h"
#include "framework/ui/ui_controller.h"
#include "games/driving/meteor/meteor_match.h"
#include "games/driving/meteor/meteors.h"
#include "games/driving/meteor/planet_car.h"
#include "games/shared/match/match_screens.h"
#include "games/shared/planet.h"
#include "kit/effects/effects.h"
#include "kit/icons.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/traffic.h"
#include "kit/sounds/sound_setup.h"
#include "kit/widgets/widgets.h"

namespace recess::driving {
namespace {

using namespace kit;

/// Surviving the shower earns one star; perfect landings earn the others: one or two of them a second, three a third.
class PerfectStars final : public Component {
public:
    // AddScreens fills these after adding the component; OnEnabled reads them.
    std::vector<Ref<Image>> Stars;
    Ref<Label> Detail;

    static int Earned(int perfects) { return perfects >= 3 ? 3 : perfects >= 1 ? 2 : 1; }

private:
    // Working at enable time rather than at construction means that the count is the one reached
    // by the time the panel comes up.
    void OnEnabled() override {
        const Ref<GameManager_Osvin> match = GameManager_Osvin::Instance;
        if (!match) return;
        const int perfects = static_cast<int>(match->perfectCount);
        // Done before the label check, so a panel without a Detail label still shows its stars.
        EarnStars(Stars, Earned(perfects));
        if (!Detail) return;
        Detail->Text = perfects == 0   ? "You outran the shower!"
                       : perfects == 1 ? "You outran the shower, 1 perfect!"
                                       : "You outran the shower, " + std::to_string(perfects) + " perfects!";
    }
};

// Diameter of the planet in world units. Props and cars are placed at half of it, 30 units from
// the centre.
constexpr float kPlanetWidth = 60;
// Number of points tried, not of props placed. The first three, at heights of about 0.96, 0.88 and
// 0.81, lie above the 0.8 limit in PlanetDecor and are skipped, which leaves 23.
constexpr int kPropsPerPlanet = 26;

Shape MeteorRock() {
    return Shape{Rock(kBrown.Darker(0.2f), 3).Scaled(1.3f), Sphere(0.35f, kOrange, 6).At(0.2f, 0.45f, -0.3f),
                 Sphere(0.25f, kGold, 6).At(-0.3f, 0.3f, 0.35f)};
}

Shape PowerUpGem() {
    return Shape{Gem(0.9f, kTeal).At(0, 1.2f, 0), Torus(1, 0.12f, kYellow, 16, 6).At(0, 0.1f, 0)};
}

Shape RoverRack() {
    return Shape{Box({1.4f, 0.12f, 1.4f}, kSlate).At(0, 1.62f, -0.3f),
                 Cylinder(0.08f, 0.6f, kSlate, 6).At(0.5f, 1.9f, -0.9f), Sphere(0.16f, kRed, 8).At(0.5f, 2.25f, -0.9f)};
}

/// Spreads props evenly over the planet, standing on it, each tagged as something the car bumps into.
Object& PlanetDecor(Object& planet, std::string name, const std::vector<MeshPtr>& looks, float radius) {
    Object& decor = NewObject(std::move(name));
    for (int i = 0; i < kPropsPerPlanet; ++i) {
        // A spiral from pole to pole spreads points evenly over a sphere.
        const float height = 1 - 2 * (static_cast<float>(i) + 0.5f) / kPropsPerPlanet;
        // Each point is turned about 137.5 degrees on from the last, so points at neighbouring
        // heights do not line up.
        const float around = static_cast<float>(i) * 2.39996f;
        // Radius of the circle at this height on a unit sphere, which makes `up` a unit vector.
        // The half step in `height` keeps it strictly between -1 and 1, so the root is never of a
        // negative number.
        const float ring = std::sqrt(1 - height * height);
        const Vector3 up{ring * std::cos(around), height, ring * std::sin(around)};
        if (Dot(up, kUp) > 0.8f) continue;  // leave the car room to start
        Object& prop = decor.AddChild("Prop").SetTag("Prop");
        prop.SetPosition(planet.Position() + up * (kPlanetWidth / 2));
        // Projecting one fixed direction onto the ground plane at this point gives a forward axis
        // at right angles to `up`, so the prop stands upright wherever it is on the sphere.
        prop.SetRotation(Facing(ProjectOnPlane(kForward + kRight * 0.3f, up), up));
        // The looks are taken in turn by index, so `looks` must not be empty. The scale applies to
        // this child alone and leaves the prop's collider at its own size.
        Model(prop, "Look", looks[i % looks.size()]).SetLocalScale(1.4f + Scatter(i, 4));
        // The collider sits on the object that carries the "Prop" tag, since the cars read the tag
        // of what they hit. Its centre is 2 units up, half its height of 4, so it rises from the
        // ground.
        prop.Add<CapsuleCollider>(radius, 4, Vector3(0, 2, 0));
    }
    // Every theme's decor is built on the same planet, so each starts hidden and has to be
    // activated when its theme is used.
    decor.SetActive(false);
    return decor;
}

// The values that set one theme apart besides its props: the sky, the colour of the planet's
// material and the ambient light.
struct PlanetLook {
    Mood Sky;
    Color Ground;
    Color Light;
};

// Building the list already creates all three sets of props in the scene; the loop then ties each
// set to a theme component and registers that with the level manager.
void AddThemes(LevelManager_Osvin& levels, Object& planet) {
    const std::vector<std::pair<PlanetLook, Object*>> looks{
        {{Mood::Day, kGrass, kWhite},
         &PlanetDecor(planet, "Meadow",
                      {Shared(RoundTree, kGreen, 1), Shared(PineTree, kTeal), Shared(Rock, kSilver, 2)}, 1.2f)},
        {{Mood::Sunset, kSand, Color::Hex(0xFFE2C4)},
         &PlanetDecor(planet, "Dunes", {Shared(Cactus), Shared(Rock, kCoral, 1), Shared(PalmTree)}, 1)},
        {{Mood::Frost, kSnow, Color::Hex(0xDDEBFF)},
         &PlanetDecor(planet, "Glacier", {Shared(SnowyPine), Shared(Snowman), Shared(Rock, kSky, 3)}, 1.1f)},
    };
    for (const auto& [look, decor] : looks) {
        auto& theme = levels.Owner().AddChild("Theme").Add<LevelTheme_Osvin>();
        theme.sky = look.Sky;
        theme.planetMaterial = MakeMaterial(look.Ground);
        theme.ambiantLight = look.Light;
        theme.decor = *decor;
        levels.AvailableOsvinThemes.emplace_back(theme);
    }
}

PlanetScript& AddPlanet() {
    // The scale turns the unit-sized collider and surface below, both of radius 0.5, into a sphere
    // of radius 30. Anything made a child of the planet would be scaled by 60 as well, which is
    // why the decor is kept in objects of its own.
    Object& planet = NewObject("Planet").SetTag("Ground").SetLocalScale(kPlanetWidth);
    auto& gravity = planet.Add<PlanetScript>();
    gravity.gravity = -20;
    planet.Add<SphereCollider>(0.5f);
    Backdrop(planet, "Surface", Shared(Sphere, 0.5f, kWhite, 40));
    return gravity;
}

MeteorManager& AddMeteors(Object& planet) {
    // The tag is what makes a hit deadly: both cars call Die on contact with "Enemy". It belongs
    // on this object, next to the collider.
    Object& meteor = NewTemplate("Meteor").SetTag("Enemy");
    meteor.Add<Body>().Mass = 3;
    meteor.Add<SphereCollider>(0.75f);
    Model(meteor, "Rock", Shared(MeteorRock));
    // The effect starts by itself whenever a copy of the template is enabled, so no code has to
    // start it.
    Fire(meteor.AddChild("Trail").SetLocalPosition({0, 0.8f, 0})).PlayWhenEnabled = true;
    auto& behaviour = meteor.Add<MeteorBehavior>();
    // The mark where it will land, a soft red spot on whatever lies below.
    meteor.AddChild("Mark").Add<Projector>().Tint = kRed.WithAlpha(0.55f);
    behaviour.explosionParticle = Spawnable(Explosion(NewTemplate("Blast"))).Owner();
    Object& fire = NewTemplate("PropFire");
    Fire(fire).PlayWhenEnabled = true;
    behaviour.fireTemplate = fire;

    auto& manager = NewObject("Meteors").Add<MeteorManager>();
    manager.meteorTemplate = meteor;
    manager.planetLevel = planet;
    return manager;
}

void AddPowerUps(Object& planet) {
    Object& powerUp = NewTemplate("PowerUp");
    // A trigger reports the overlap without blocking, so the car drives through the gem. The
    // radius of 1.8 is twice the gem's size of 0.9, which makes a near miss count.
    powerUp.Add<SphereCollider>(1.8f, Vector3(0, 1, 0)).SetTrigger();
    Unlit(powerUp, "Gem", Shared(PowerUpGem));
    Glitter(powerUp.AddChild("Glints").SetLocalPosition({0, 1.2f, 0}), kTeal).PlayWhenEnabled = true;
    powerUp.Add<PowerUpBehavior>().dieParticle = Spawnable(StarBurst(NewTemplate("Taken"), kTeal)).Owner();
    auto& manager = NewObject("PowerUps").Add<PowerUpManager>();
    manager.powerUpTemplate = powerUp;
    manager.planetLevel = planet;
}

PlayerCarBehavior& AddCar(PlanetScript& planet, Camera& camera, FeedbackManager& feedback) {
    // Puts the car 0.05 above the surface at the top of the planet, the spot that PlanetDecor
    // keeps free of props.
    Object& root = NewObject("Car").SetTag("Player").SetPosition(kUp * (kPlanetWidth / 2 + 0.05f));
    auto& body = root.Add<Body>();
    body.Drag = 2;
    root.Add<BoxCollider>(Vector3(1.9f, 1.5f, 4.2f), Vector3(0, 0.9f, 0));
    // The visible car is a child, so it can turn toward the marker while the root, and the camera
    // on it, keep their own heading.
    Object& carBody = root.AddChild("CarBody");
    // Must stay the first child of carBody, because Die hides Child(0). The boost sparks are added
    // later for that reason.
    Model(carBody, "Model", Shape{Car(kOrange), RoverRack()}).Add<KeepInSight>();
    auto& car = root.Add<PlayerCarBehavior>();
    car.CarBody = carBody;
    // Starts 5 units ahead, the same distance at which SetDirection places it, so the car drives
    // straight on until the first drag.
    car.pivotTargetPosition = root.AddChild("Target").SetLocalPosition({0, 0, 5});
    car.attractorPlanet = planet;
    car.explosionParticles = Spawnable(Explosion(NewTemplate("CarBlast"))).Owner();
    car.fireBoostParticle = Sparks(carBody.AddChild("Boost").SetLocalPosition({0, 0.6f, -2.2f}), kOrange);

    // The camera rides on the root, whose axes the steering uses: screen right is the root's +x, screen up its +z.
    camera.Owner().SetParent(root, Keep::LocalPose);
    // The view direction drops 52 while going 20 forward, so from z = -14 the camera looks at a
    // point 6 units ahead of the car, level with the root.
    camera.Owner().SetLocalPosition({0, 52, -14}).SetLocalRotation(Facing(Vector3(0, -52, 20), kForward));

    auto& perfect = root.AddChild("Perfect").SetLocalPosition({0, 5, 2}).Add<Text3D>("", 2.4f, kWhite);
    perfect.FacesCamera = perfect.AlwaysOnTop = true;
    // Hidden and empty until the feedback manager, which receives it below, has something to show.
    perfect.Owner().SetActive(false);
    feedback.RichFeedback = perfect;
    return car;
}

DriftSteerControl_Osvin& AddDriftCar(PlanetScript& planet, Camera& camera, FeedbackManager& feedback) {
    Object& root = NewObject("Car").SetTag("Player").SetPosition(kUp * (kPlanetWidth / 2 + 0.05f));
    // It is pushed at every physics step, so it needs strong damping.
    root.Add<Body>().Drag = 10;
    root.Add<BoxCollider>(Vector3(1.9f, 1.5f, 4.2f), Vector3(0, 0.9f, 0));
    Object& model = root.AddChild("PlayerModel");
    // First child of the model object, as Die hides Child(0); the sparks therefore come after it.
    Model(model, "Model", Shape{Car(kRed), RoverRack()}).Add<KeepInSight>();
    auto& car = root.Add<DriftSteerControl_Osvin>();
    car.PlayerModel = model;
    // Without it DriftSteerControls leaves the target angle alone and drags would not turn the
    // car.
    car.IsAlive = true;
    // Has to be set before the car's first frame, when it is copied into currentSpeed. It replaces
    // the default of 7.
    car.ForwardForce = 12;
    car.attractorPlanet = planet;
    car.EndDriftEase = Ease::OutSine;
    car.explosionParticles = Spawnable(Explosion(NewTemplate("CarBlast"))).Owner();
    car.fireBoostParticle = Sparks(model.AddChild("Boost").SetLocalPosition({0, 0.6f, -2.2f}), kOrange);

    // The camera rides behind the car as it turns, and keeps it in the middle of the picture while it drifts.
    camera.Owner().SetParent(root, Keep::LocalPose);
    camera.Owner().SetLocalPosition({0, 46, -26});
    camera.Owner().Add<CameraFreeze>().player = root;

    auto& perfect = root.AddChild("Perfect").SetLocalPosition({0, 5, 2}).Add<Text3D>("", 2.4f, kWhite);
    perfect.FacesCamera = perfect.AlwaysOnTop = true;
    perfect.Owner().SetActive(false);
    feedback.RichFeedback = perfect;
    return car;
}

void AddScreens(GameManager_Osvin& match, HUDManager_Osvin& hud, std::string title, std::string howToPlay) {
    UIController& ui = Interface();
    Object& surface = TouchSurface(ui);
    auto& zone = surface.Add<JoystickDriftController>();
    const JoystickParts joystick = AddJoystick(surface);
    zone.UI_Joystick = joystick.Base;
    zone.UI_JoystickHead = joystick.Head;
    zone.MaxPixelAmplitude = Vector2(120);

    // The joystick comes up once the match has begun, not for a finger on the title.
    zone.SetEnabled(false);
    // The click comes long after this function has returned, so the handler keeps its own Refs by
    // value.
    const Ref<GameManager_Osvin> running(match);
    const Ref<JoystickDriftController> steering(zone);
    TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), std::move(title), std::move(howToPlay))
        .Play.OnClick(match, [running, steering] {
            running->StartSession();
            steering->SetEnabled(true);
        });

    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    Image& clock = Plate(gameplay, AtTop(110), {260, 110});
    Picture(clock, Icon::Stopwatch, AtLeft(50), 70);
    // The match receives the label so that it can update the time; the text here is only what
    // shows at first.
    match.TimerText = Text(clock, "60s", AtCenter(0, 30), 70);
    Image& perfects = Plate(gameplay, AtTopRight(150, 110), {220, 100});
    Picture(perfects, Icon::Star, AtLeft(46), 64);
    match.perfectText = Text(perfects, "x0", AtCenter(0, 26), 60, kYellow);

    const ResultParts success = SuccessScreen(Panel(ui, UIPanelName::IO_SESSION_END), "LEVEL\nCOMPLETE");
    // Stands until PerfectStars writes its own line, and remains if there is no match when the
    // panel is enabled.
    success.Detail.Text = "You outran the shower!";
    success.Proceed.OnClick(match, &GameManager_Osvin::Retry);
    // Placed on the success panel itself, so showing the panel is what triggers the count.
    auto& stars = success.Panel.Owner().Add<PerfectStars>();
    stars.Stars = success.Stars;
    stars.Detail = success.Detail;
    hud.levelSuccessTitle = success.Heading;
    DeathScreen(Panel(ui, UIPanelName::IO_DEAD), match, "A meteor got you!");
}

enum class CarKind { Steered, Drifting };

void BuildShower(CarKind kind) {
    AddSounds(Music::Driving);
    auto& match = NewObject("GameManager").Add<GameManager_Osvin>();
    // This camera position is temporary: both car builders attach the camera to the car and give
    // it a local position.
    Camera& camera = Stage(Mood::Day, {0, 80, -30}, {0, 30, 0}, 55);
    Environment::Current().FogStart = 90;
    // Fog becomes complete exactly at the far plane, so distant geometry fades out instead of
    // being cut off visibly.
    Environment::Current().FogEnd = camera.FarPlane = 260;
    PlanetScript& planet = AddPlanet();
    auto& levels = NewObject("Levels").Add<LevelManager_Osvin>();
    levels.mainCamera = camera;
    levels.planet = planet.Owner();
    AddThemes(levels, planet.Owner());
    auto& hud = NewObject("HUD").Add<HUDManager_Osvin>();
    auto& feedback = NewObject("Feedback").Add<FeedbackManager>();
    AddMeteors(planet.Owner());
    AddPowerUps(planet.Owner());
    // Just one kind of car is created, so only its Instance is set and the shared joystick
    // controller steers that one.
    if (kind == CarKind::Steered) {
        AddCar(planet, camera, feedback);
        AddScreens(match, hud, "METEOR\nSHOWER", kMeteorHowToPlay);
    } else {
        AddDriftCar(planet, camera, feedback);
        AddScreens(match, hud, "METEOR\nDRIFT", kMeteorDriftHowToPlay);
    }
}

}

void BuildMeteorScene() {
    BuildShower(CarKind::Steered);
}

void BuildMeteorDriftScene() {
    BuildShower(CarKind::Drifting);
}

}
