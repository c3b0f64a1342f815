/*
 * Builds two scenes on one oval track: a ball to roll freely, and a car that must stay on the
 * road. TrackPoint and TrackSide give the shape that the drawn road, the road triggers, the trees
 * and the starting places share, so a change to the track's size moves them together. The vehicle
 * is made first, because the camera follows it and the screens and marks refer to it. In the car
 * scene the title's buttons start a DriftRun, which switches the panels until the game over screen
 * leads back to the title.
 */
#include "games/driving/drift/scene/drift_scene.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "framework/motion/follow_game_object.h"
#include "framework/ui/keep_in_sight.h"
#include "framework/ui/ui_controller.h"
#include "games/driving/drift/drift_ball.h"
#include "games/driving/drift/drift_run.h"
#include "games/shared/match/match_screens.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/traffic.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::driving {
namespace {

using namespace kit;

// A stadium-shaped track: two straights joined by half circles, wide enough for a car at 50 units a second.
constexpr float kBendRadius = 75;
// With the bends, one lap is 2 * 170 + 2 * pi * 75, about 811 units.
constexpr float kStraight = 170;
constexpr float kTrackWidth = 34;
constexpr float kKerb = 1.6f;
// Each piece is about 5.8 units long. The number is even, so the red and white kerbs still
// alternate where the last piece meets the first.
constexpr int kSamples = 140;

// Shared by the road pieces and the car's GroundLayer. If the two differed, the car would find no
// road and die soon after its start.
Layer RoadLayer() {
    return Layer::Named("Road");
}

/// The middle of the track, from 0 to 1 round it, anticlockwise seen from above, starting on the right straight.
Vector3 TrackPoint(float t) {
    const float bend = kPi * kBendRadius;
    const float length = 2 * kStraight + 2 * bend;
    // Only the fraction of t counts, so -0.25 is the same place as 0.75 and callers may step past
    // either end. At t = 0.5 the right straight and the first bend are used up, which leaves the
    // start of the left straight, (-75, 0, 85).
    float d = (t - std::floor(t)) * length;
    if (d < kStraight) return {kBendRadius, 0, -kStraight / 2 + d};
    d -= kStraight;
    if (d < bend) {
        const float a = d / kBendRadius;
        return {kBendRadius * std::cos(a), 0, kStraight / 2 + kBendRadius * std::sin(a)};
    }
    d -= bend;
    if (d < kStraight) return {-kBendRadius, 0, kStraight / 2 - d};
    d -= kStraight;
    const float a = kPi + d / kBendRadius;
    return {kBendRadius * std::cos(a), 0, -kStraight / 2 + kBendRadius * std::sin(a)};
}

/// Outward from the middle of the track, square to it.
Vector3 TrackSide(float t) {
    // The direction comes from two points about 1.6 units apart, which works on straights and
    // bends alike. On the right straight it is +z, and the cross product with up gives +x, away
    // from the centre.
    const Vector3 along = Unit(TrackPoint(t + 0.001f) - TrackPoint(t - 0.001f));
    return Cross(kUp, along);
}

// Adds one piece of a strip that runs between two offsets from the middle line. Callers pass the
// inner offset as `from` and the outer as `to`, which gives every band the same corner order. For
// the last piece t1 is 1, which wraps to 0 and closes the loop.
void AddBand(Shape& shape, int i, float from, float to, Color color, float height) {
    const float t0 = static_cast<float>(i) / kSamples, t1 = static_cast<float>(i + 1) / kSamples;
    const auto at = [&](float t, float offset) { return TrackPoint(t) + TrackSide(t) * offset + kUp * height; };
    shape.AddFace({at(t0, from), at(t1, from), at(t1, to), at(t0, to)}, color);
}

Shape Track() {
    Shape track;
    const float half = kTrackWidth / 2;
    for (int i = 0; i < kSamples; ++i) {
        // The tarmac lies a little above the floor's top at height 0, and the kerbs a little above
        // the tarmac.
        AddBand(track, i, -half, half, kSlate.Lighter(0.1f), 0.03f);
        const Color kerb = i % 2 == 0 ? kRed : kWhite;
        AddBand(track, i, half, half + kKerb, kerb, 0.05f);
        AddBand(track, i, -half - kKerb, -half, kerb, 0.05f);
    }
    return track;
}

void AddTrack() {
    Object& track = NewObject("Track");
    Backdrop(track, "Tarmac", Shared(Track));
    // The road under the car is told by these boxes, one for each piece of the track.
    for (int i = 0; i < kSamples; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / kSamples;
        const Vector3 a = TrackPoint(static_cast<float>(i) / kSamples),
                      b = TrackPoint(static_cast<float>(i + 1) / kSamples);
        Object& piece = track.AddChild("RoadPiece").SetLayer(RoadLayer()).SetPosition(TrackPoint(t));
        piece.SetRotation(Facing(b - a, kUp));
        // The kerbs count as road, so a box is 37.2 wide. The extra unit of length makes
        // neighbours overlap along the middle of the road. As triggers, the boxes carry nothing;
        // the car rests on the floor below.
        piece.Add<BoxCollider>(Vector3(kTrackWidth + 2 * kKerb, 1, Distance(a, b) + 1)).SetTrigger();
    }
    Object& floor = NewObject("Floor");
    // One unit thick and centred at -0.5, so its top is at height 0.
    floor.Add<BoxCollider>(Vector3(1200, 1, 1200), Vector3(0, -0.5f, 0)).Material = kSlippery;
    Backdrop(floor, "Grass", Shared(Sheet, 1200.f, 1200.f, kGrass));
    Object& scenery = NewObject("Scenery");
    for (int i = 0; i < 60; ++i) {
        const float t = static_cast<float>(i) / 60;
        // Trees alternate between the two sides, starting 10 units beyond the edge of the tarmac.
        const float out = (i % 2 == 0 ? 1.f : -1.f) * (kTrackWidth / 2 + 10 + 18 * Scatter(i, 5));
        const Vector3 at = TrackPoint(t) + TrackSide(t) * out;
        // Thins out the trees within 54 units of the world's centre, well inside the track.
        if (Length(at) < kBendRadius - kTrackWidth / 2 - 4 && Scatter(i, 6) < 0.5f) continue;
        Model(scenery, "Tree", i % 3 == 0 ? Shared(PineTree, kTeal) : Shared(RoundTree, kGreen, i % 4), at)
            .SetLocalScale(1.6f + Scatter(i, 7));
    }
}

Object& AddWheel(Object& model, Vector3 at) {
    Object& wheel = model.AddChild("Wheel").SetLocalPosition(at);
    Model(wheel, "Tyre", Shared(CabWheel));
    return wheel;
}

PhysicsCarBehavior& AddCar() {
    // The start is about 16 units up the right straight, which runs along +z, so the car faces
    // down the road without being turned. Position and body are set before PhysicsCarBehavior is
    // added, since its OnCreated needs both.
    Object& root = NewObject("DriftCar").SetPosition(TrackPoint(0.02f));
    auto& body = root.Add<Body>();
    body.Drag = 4;
    // The control code turns the car itself. DriftRun frees the up axis for the forces type, and
    // Die frees them all.
    body.FrozenRotation = kAllAxes;
    root.Add<BoxCollider>(Vector3(1.9f, 1, 4.2f), Vector3(0, 0.6f, 0)).Material = kSlippery;
    Object& model = root.AddChild("PlayerModel");
    Model(model, "Body", Shape{CarBody(kPurple), Box({1.8f, 0.1f, 0.5f}, kInk).At(0, 1.35f, -2)}).Add<KeepInSight>();
    auto& car = root.Add<PhysicsCarBehavior>();
    car.PlayerModel = model;
    car.Pivot = model;
    // With the multiplier of 1.25, a drag of 360 reaches the full 45 degrees.
    car.Sensitivity = 0.1f;
    car.MaxAngleForBoost = 0;
    car.Type2_ForwardForce = 1.2f;
    car.Type2_CarFacingForce = 1.5f;
    car.Type2_TorqueMultiplier = 0.12f;
    car.Type2_OnDriftForwardForce = 0.6f;
    car.EndDriftEase = Ease::OutSine;
    car.GroundLayer = RoadLayer();
    // Spans heights from -0.2 to 0.8 with the car at 0, so it meets the road boxes, which reach
    // from -0.5 to 0.5. On a straight it loses the road about 19 units from the middle line.
    car.MissTrigger = root.AddChild("RoadCheck").SetLocalPosition({0, 0.3f, 0}).Add<SphereCollider>(0.5f);
    car.MissTrigger->SetTrigger();
    car.FrontWheel_L = AddWheel(model, {-0.9f, 0.4f, 1.35f});
    car.FrontWheel_R = AddWheel(model, {0.9f, 0.4f, 1.35f});
    car.RearWheel_L = AddWheel(model, {-0.9f, 0.4f, -1.35f});
    car.RearWheel_R = AddWheel(model, {0.9f, 0.4f, -1.35f});

    // Hangs from the model, not the root, so marks and smoke stay at the rear wheels when the
    // model turns into a drift.
    Object& drift = model.AddChild("DriftEffects");
    for (const float x : {-0.9f, 0.9f}) {
        auto& marks = drift.AddChild("Marks").SetLocalPosition({x, 0.08f, -1.35f}).Add<TrailRenderer>();
        marks.SetWidth(0.4f);
        marks.Normal = kUp;
        marks.Duration = 2;
        marks.Colors = {kInk.WithAlpha(0.45f), kInk.WithAlpha(0)};
    }
    car.TireParticles_L = Smoke(drift.AddChild("SmokeL").SetLocalPosition({-0.9f, 0.3f, -1.4f}));
    car.TireParticles_R = Smoke(drift.AddChild("SmokeR").SetLocalPosition({0.9f, 0.3f, -1.4f}));
    // Switching DRIFT_GO on is what starts the smoke, as the car's code never plays it.
    car.TireParticles_L->PlayWhenEnabled = car.TireParticles_R->PlayWhenEnabled = true;
    car.DRIFT_GO = drift;
    drift.SetActive(false);
    car.FireExhausts = {Sparks(model.AddChild("Exhaust").SetLocalPosition({0.5f, 0.5f, -2.2f}), kOrange)};
    Object& fire = model.AddChild("Fire").SetLocalPosition({0, 0.6f, -2.3f});
    Fire(fire).PlayWhenEnabled = true;
    fire.SetActive(false);
    car.FIRE_FX = fire;
    return car;
}

/// Shows how fast the ball rolls, and how far it has.
class Speedometer final : public Component {
public:
    Ref<PhysicsBallControl> Ball;
    Ref<Label> Reading;
    // Inside this class the name hides the free function Distance.
    Ref<Label> Distance;

private:
    void OnFrame() override {
        const auto body = Ball->Rigidbody();
        if (!body) return;
        // Adds up speed times frame time, so this is the length of the path and not the distance
        // from the start: 10 units a second over 0.02 seconds adds 0.2.
        m_Distance += Length(body->Velocity()) * Time::Delta();
        Reading->Text = "SPEED " + std::to_string(static_cast<int>(Length(body->Velocity())));
        Distance->Text = std::to_string(static_cast<int>(m_Distance)) + " m";
    }

    float m_Distance = 0;
};

PhysicsBallControl& AddBall() {
    // Raised by its radius, so it starts resting on the floor.
    Object& ball = NewObject("DriftBall").SetPosition(TrackPoint(0.02f) + kUp * 1.2f);
    auto& body = ball.Add<Body>();
    body.Drag = 3;
    body.AngularDrag = 2;
    // Turns about the up axis only, so it slides instead of rolling and its nose stays level.
    body.FrozenRotation = {.X = true, .Z = true};
    ball.Add<SphereCollider>(1.2f);
    Object& model = ball.AddChild("PlayerModel");
    Model(model, "Ball", Shared(Sphere, 1.2f, kOrange, 16)).Add<KeepInSight>();
    Model(model, "Nose", Shape{Cone(0.5f, 1.4f, kWhite, 8).Turned(90, 0, 0).At(0, 0, 1.3f)});
    auto& control = ball.Add<PhysicsBallControl>();
    control.PlayerModel = model;
    control.DriftArrow = ball.AddChild("DriftArrow");
    // JoystickControls multiplies this by MaxAngle, so each unit passed to it adds 0.45 degrees of
    // steering.
    control.Sensitivity = 0.01f;
    control.RotationMultiplier = 0.05f;
    return control;
}

/// Starts the car's drift round a mark when the car's body comes within reach of it, and ends it when the body leaves.
class MarkDriftZone final : public Component {
public:
    Ref<Mark> Target;

private:
    void OnTriggerEnter(Collider& other) override {
        const Ref<PhysicsCarBehavior> car = PhysicsCarBehavior::Instance;
        // A mark already captured is refused by BeginMarkDrift and does not become the current
        // one, so leaving it cancels nothing.
        if (car && Target && IsCarBody(other, *car)) car->BeginMarkDrift(*Target);
    }
    void OnTriggerExit(Collider& other) override {
        const Ref<PhysicsCarBehavior> car = PhysicsCarBehavior::Instance;
        // Only the mark in progress may be cancelled; leaving another one must not end its drift.
        if (car && car->CurrentMark() == Target && IsCarBody(other, *car)) car->CancelMarkDrift();
    }
    /// The car's road check is a trigger of its own, and would begin every drift twice.
    static bool IsCarBody(const Collider& other, const PhysicsCarBehavior& car) {
        return !other.IsTrigger() && other.Owner().IsWithin(car.Owner());
    }
};

/// Three marks, `inward` of the middle of the right-hand straight and of its two bends.
std::vector<Ref<Mark>> AddMarks(UIPanel& hud, float inward) {
    constexpr std::array kSpots{Vector3(0, 0, 0), Vector3(0, 0, 120), Vector3(0, 0, -120)};
    Object& rings = Row(hud, AtTop(260), 40);
    std::vector<Ref<Mark>> marks;
    for (const Vector3& spot : kSpots) {
        // An inset of 8.5 puts x at 66.5. At z = 120 that is about 75 from the bend's centre at z
        // = 85, on the middle line of the road. An inset of 30 gives about 57, just inside the
        // tarmac's inner edge at 58.
        Object& object = NewObject("Mark").SetPosition(spot + Vector3(kBendRadius - inward, 0, 0));
        Unlit(object, "Ring", Shared(Ring, 3.f, 4.f, kYellow.WithAlpha(0.9f), 32), kUp * 0.06f);
        Model(object, "Post", Shared(Cylinder, 0.3f, 3.f, kYellow, 8), kUp * 1.5f);
        auto& mark = object.Add<Mark>();
        Object& zone = object.AddChild("TriggerZone");
        // The marks stand 120 apart, so zones of radius 18 do not overlap.
        zone.Add<SphereCollider>(18.f).SetTrigger();
        mark.TriggerZoneGO = zone;
        mark.DriftFillOffsetGO = object.AddChild("FillPivot");
        mark.DriftFill = ProgressRing(rings, {}, 120, kYellow);
        mark.DriftFill->SetEnabled(false);
        marks.emplace_back(mark);
    }
    return marks;
}

/// Marks that the car drifts round, each filling its ring as the car circles it, and the photo gauge that grows
/// while it does.
void AddCarMarks(UIPanel& hud, PhysicsCarBehavior& car) {
    // On the inner half of the road, where the car can go round them without leaving it.
    for (const auto& mark : AddMarks(hud, kTrackWidth / 4)) {
        mark->TrackedBody = car.Owner();
        // Goes on the object that holds the trigger collider, so that it hears what enters and
        // leaves it.
        mark->TriggerZoneGO->Add<MarkDriftZone>().Target = mark;
    }
    Image& gauge = Plate(hud, AtTopRight(130, 260), {150, 150});
    Picture(gauge, Emoji("📸"), {}, Vector2(100));
    // Starts at nothing; BeginMarkDrift grows it to full size over TimeForPicture, and
    // CancelMarkDrift shrinks it again.
    gauge.Owner().SetLocalScale(0);
    car.PictureJaugeGO = gauge.Owner();
}

/// Follows the car from behind and above, turned by 45 degrees, as the joystick's aim is.
void AddCamera(Object& car) {
    Camera& camera = Stage(Mood::Day, {0, 40, -32}, {0, 0, 6}, 55);
    Environment::Current().FogStart = 140;
    // The fog is complete where the camera stops drawing, so distant things fade out instead of
    // being cut off.
    Environment::Current().FogEnd = camera.FarPlane = 320;
    auto& rig = NewObject("CameraRig").SetPosition(car.Position()).SetEuler({0, 45, 0}).Add<FollowGameObject>();
    rig.Target = car;
    // Height is not followed, so the view does not bob or drop with its target.
    rig.X = rig.Z = true;
    // Keeping the local pose lets the rig's 45 degrees swing the camera round with it: the offset
    // (0, 40, -32) becomes about (-22.6, 40, -22.6).
    camera.Owner().SetParent(rig.Owner(), Keep::LocalPose);
}

// Needs run.Car to be set already, since the marks are tied to it here.
void AddScreens(DriftRun& run) {
    UIController& ui = Interface();
    Object& surface = TouchSurface(ui);
    auto& zone = surface.Add<DriftControlZone_Osvin>();
    const JoystickParts joystick = AddJoystick(surface);
    zone.UI_Joystick = joystick.Base;
    zone.UI_JoystickHead = joystick.Head;

    UIPanel& title = Panel(ui, UIPanelName::TITLE_SCREEN);
    Logo(title, "DRIFT\nCAR", AtTop(360));
    // Two by two below the car, which waits in the middle of the screen.
    constexpr Vector2 kChoice{480, 140};
    // Rows are 170 apart and columns 510, which leaves a gap of 30 both ways between buttons of
    // 480 by 140.
    constexpr float kUpper = 560, kLower = 390, kSide = 255;
    Pulse(PillButton(title, "play", "SWIPE DRIFT", AtBottom(kUpper, -kSide), kGreen, kChoice)
              .OnClick(run, &DriftRun::StartSwipe));
    PillButton(title, "play-forces", "FORCES", AtBottom(kUpper, kSide), kBlue, kChoice)
        .OnClick(run, &DriftRun::StartForces);
    PillButton(title, "play-joystick", "JOYSTICK", AtBottom(kLower, -kSide), kBlue, kChoice)
        .OnClick(run, &DriftRun::StartJoystick);
    PillButton(title, "play-buttons", "TWO BUTTONS", AtBottom(kLower, kSide), kBlue, kChoice)
        .OnClick(run, &DriftRun::StartButtons);
    Hint(title, kDriftCarHowToPlay, AtBottom(170));
    SettingsMenu(title);

    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    // The text needs a plate of its own: DriftRun hides the label's parent for the forces type.
    run.DistanceText = Text(Plate(gameplay, AtTop(110), {320, 110}), "0 m", {}, 70);
    AddCarMarks(gameplay, *run.Car);
    Object& buttons = Group(gameplay, "SteeringButtons", AtBottom(200), {1080, 260});
    for (const bool left : {true, false}) {
        Button& button = IconButton(buttons, left ? "left" : "right", left ? Glyph::Left : Glyph::Right,
                                    left ? AtLeft(160) : AtRight(160), kBlue, 220);
        // Steering lasts as long as the finger stays down, so it listens for press and release
        // instead of a click.
        button.Owner().Add<SteeringButton>().TurnsLeft = left;
    }
    buttons.SetActive(false);
    run.SteeringButtons = buttons;

    const ResultParts over = GameOverScreen(Panel(ui, UIPanelName::GAME_OVER), "OFF THE ROAD!");
    over.Detail.Text = "Keep your wheels on the tarmac.";
    CaptionOf(over.Proceed).Text = "CONTINUE";
    // Puts the car back and returns to the title, where a control type is chosen anew.
    over.Proceed.OnClick(run, &DriftRun::ContinueRun);
}

}

void BuildDriftBallScene() {
    AddSounds(Music::Driving);
    AddTrack();
    auto& ball = AddBall();
    AddCamera(ball.Owner());
    UIController& ui = Interface();
    TouchSurface(ui).Add<DriftControlZone>();
    UIPanel& title = Panel(ui, UIPanelName::TITLE_SCREEN);
    // The ball has no run to start or lose, so play only changes the panel.
    TitleScreen(title, "DRIFT\nBALL", kDriftBallHowToPlay).Play.OnClick(ui, [] {
        UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    });
    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    auto& speed = NewObject("Speedometer").Add<Speedometer>();
    speed.Ball = ball;
    speed.Reading = Text(Plate(gameplay, AtTop(110, -200), {360, 110}), "SPEED 0", {}, 64);
    speed.Distance = Text(Plate(gameplay, AtTop(110, 200), {360, 110}), "0 m", {}, 64);
    // Inside the track, where the ball may roll off the road.
    AddMarks(gameplay, 30);
}

void BuildDriftCarScene() {
    AddSounds(Music::Driving);
    AddTrack();
    auto& car = AddCar();
    AddCamera(car.Owner());
    auto& run = NewObject("DriftRun").Add<DriftRun>();
    run.Car = car;
    AddScreens(run);
}

}
