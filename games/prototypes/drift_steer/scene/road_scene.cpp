/*
 * Lays out the winding road, its surroundings, the car and the camera that chases it. The road's
 * shape comes from one Road component: tarmac, kerbs, verges, gates and props all ask it for
 * points, so they bend together. The verges become an unseen trigger on a layer of their own,
 * which the car is told to look for. Level difficulty sets the length, the swing and the car's
 * force.
 */
#include "games/prototypes/drift_steer/scene/road_scene.h"

#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "framework/camera/camera_feedback.h"
#include "framework/flow/game_manager.h"
#include "framework/motion/follow_game_object.h"
#include "games/prototypes/common/scene/frame.h"
#include "games/prototypes/drift_steer/rally_car.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/town.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"

namespace recess::prototypes {
namespace {

using namespace kit;

/// The road is laid in slabs of this length, from before the start to well past the finish.
constexpr float kSlab = 2;
// The road reaches this far behind the start and past the finish, so the car has tarmac behind it
// at first and room to roll out after winning.
constexpr float kRunIn = 20;
constexpr float kRunOut = 90;
constexpr float kKerb = 0.6f;
constexpr float kEdge = Road::kHalfWidth + kKerb;

// The verge collider and the car's GroundLayer must name the same layer, or leaving the road goes
// unnoticed.
Layer VergeLayer() {
    return Layer::Named("Verge");
}

/// Calls `paint` with the z at which each slab starts, and whether it is an even one.
void ForEachSlab(const Road& road, const std::function<void(float z, bool even)>& paint) {
    // A road of 260 needs 370 in all: 185 slabs, the first starting at z -20 and the last at 348.
    for (int slab = 0; slab * kSlab < kRunIn + road.Length + kRunOut; ++slab)
        paint(slab * kSlab - kRunIn, slab % 2 == 0);
}

/// One slab's part of a band that runs between two offsets from the middle of the road.
void AddStrip(Shape& shape, const Road& road, float z, float from, float to, Color color) {
    // Callers on the left side pass the offsets in falling order. Sorting them keeps the corners
    // in the same turning order, so the faces on both sides look up.
    const float left = std::min(from, to), right = std::max(from, to);
    // The far corners are computed exactly as the next slab's near ones, so the strip has no gaps
    // in bends.
    shape.AddFace(
        {road.Beside(z, left), road.Beside(z + kSlab, left), road.Beside(z + kSlab, right), road.Beside(z, right)},
        color);
}

Shape Tarmac(const Road& road) {
    constexpr float kLine = 0.14f;
    const Color asphalt = kSlate.Lighter(0.1f);
    Shape tarmac;
    ForEachSlab(road, [&](float z, bool even) {
        // Even slabs paint the middle line and odd ones plain asphalt, which makes dashes 2 long
        // with gaps of 2.
        AddStrip(tarmac, road, z, -kLine, kLine, even ? kCream : asphalt);
        for (const float side : {-1.f, 1.f}) {
            AddStrip(tarmac, road, z, side * kLine, side * Road::kHalfWidth, asphalt);
            AddStrip(tarmac, road, z, side * Road::kHalfWidth, side * kEdge, even ? kRed : kWhite);
        }
    });
    return tarmac;
}

/// The bands just outside the kerbs, which the car must not touch.
Shape Verges(const Road& road) {
    Shape verges;
    ForEachSlab(road, [&](float z, bool) {
        // This mesh serves as a collider and isn't drawn, so its colour has no effect. With a kerb
        // edge at 5.1, each band runs from 5.1 to 7.1 off the middle.
        for (const float side : {-1.f, 1.f}) AddStrip(verges, road, z, side * kEdge, side * (kEdge + 2), kWhite);
    });
    return verges;
}

Shape Gate() {
    // One post is built at the right, 5.5 from the middle and clear of the kerb, then mirrored to
    // the left.
    Shape gate = Shape{Cylinder(0.25f, 5.5f, kCream, 8).At(0, 2.75f, 0), Sphere(0.45f, kRed).At(0, 5.6f, 0)}
                     .At(kEdge + 0.4f, 0, 0)
                     .Paired();
    gate.Add(Bunting({-kEdge - 0.4f, 5.3f, 0}, {kEdge + 0.4f, 5.3f, 0}));
    for (int row = 0; row < 2; ++row) {
        // Nine tiles of width 1, centred from -4 to 4, cover exactly the 9 between the kerbs.
        for (int column = 0; column < 9; ++column) {
            gate.Add(Sheet(1, 1, (row + column) % 2 == 0 ? kWhite : kInk).At(Vector3(column - 4, 0.06f, row)));
        }
    }
    return gate;
}

Shape CarBody() {
    // The wheel is modelled lying flat, so it is turned on its side to roll along z.
    const Shape wheel = Shape{Puck(0.36f, 0.34f, 0.08f, kInk, 12), Cylinder(0.17f, 0.37f, kSilver, 8)}.Turned(0, 0, 90);
    return {RoundedBox({1.5f, 0.5f, 2.8f}, 0.2f, kOrange).At(0, 0.55f, 0),
            RoundedBox({1.25f, 0.5f, 1.45f}, 0.22f, kSky.Lighter(0.3f)).At(0, 0.95f, -0.1f),
            RoundedBox({1.15f, 0.12f, 1}, 0.05f, kOrange).At(0, 1.2f, -0.12f),
            Box({0.35f, 0.02f, 2.5f}, kWhite).At(0, 0.8f, 0),
            Box({0.35f, 0.02f, 0.9f}, kWhite).At(0, 1.26f, -0.12f),
            RoundedBox({1.6f, 0.1f, 0.4f}, 0.04f, kWhite).At(0, 1.08f, -1.3f),
            Box({0.1f, 0.3f, 0.12f}, kInk).At(0.5f, 0.92f, -1.28f).Paired(),
            RoundedBox({0.36f, 0.16f, 0.1f}, 0.04f, kRed).At(0.45f, 0.58f, -1.39f).Paired(),
            wheel.At(0.72f, 0.36f, 0).Row(2, kForward * 1.75f).Paired()};
}

MeshPtr RoadsideProp(int index) {
    // The cases repeat every seven props. In the shared tree case index % 2 alternates the
    // variant: index 0 gets 0 and index 3 gets 1.
    switch (index % 7) {
        case 0:
        case 3: return Shared(RoundTree, kGreen, index % 2);
        case 1: return Shared(Bush, kLime);
        case 2: return Shared(PineTree, kTeal);
        case 4: return Shared(RoundTree, kPink, 2);
        case 5: return Shared(Rock, kSilver, 1);
        default: return Shared(House, kCream, kCoral);
    }
}

void AddRoadside(const Road& road) {
    Object& roadside = NewObject("Roadside");
    int index = 0;
    ForEachSlab(road, [&](float z, bool even) {
        // Props alternate between right and left, one per slab. They begin 3 beyond the kerb, at
        // 8.1 from the middle, which leaves the verge free.
        const float offset = (even ? 1.f : -1.f) * (kEdge + 3 + 11 * Scatter(index, 1));
        Model(roadside, "Prop", RoadsideProp(index), road.Centre(z) + kRight * offset)
            .SetLocalScale(1 + 0.4f * Scatter(index, 2));
        ++index;
    });
}

/// Each level is longer and swings wider.
Road& AddRoad(LevelManager& levels) {
    const auto difficulty = static_cast<float>(Difficulty(10));
    auto& road = NewObject("Road").Add<Road>();
    // At difficulty 0 the road is 260 long and swings 7; at 10, the hardest, it is 420 long and
    // swings 13.
    road.Length = 260 + 16 * difficulty;
    road.Swing = 7 + 0.6f * difficulty;
    // The phase is drawn from the level's own generator, so a retry meets the same bends. Set all
    // three values before any mesh is built, as the meshes below are baked from them.
    road.Phase = LevelGenerator().Float(0, 2 * kPi);

    Backdrop(road.Owner(), "Tarmac", ToMesh(Tarmac(road)), kUp * 0.03f);
    Object& verges = road.Owner().AddChild("Verges").SetLayer(VergeLayer());
    // The band winds with the road, and a convex form would fill in the bends and cover the
    // tarmac. As a trigger it reports the car without pushing it.
    verges.Add<MeshCollider>(*ToMesh(Verges(road)), MeshForm::Concave).SetTrigger();
    for (const float z : {5.f, road.Length}) Model(road.Owner(), "Gate", Shared(Gate), road.Centre(z));
    // The ground is white and listed in Grounds, so that the level's theme can colour it.
    levels.Grounds.push_back(Backdrop({}, "Ground", Shared(Sheet, 500, 1400, kWhite)).Find<MeshRenderer>());
    AddRoadside(road);
    return road;
}

void AddTyreMarks(Object& model) {
    for (const float side : {-1.f, 1.f}) {
        // The marks start at the rear wheels: 0.72 to each side like the wheels, and just above
        // the tarmac.
        auto& marks = model.AddChild("TyreMarks").SetLocalPosition({side * 0.72f, 0.08f, -0.9f}).Add<TrailRenderer>();
        marks.SetWidth(0.28f);
        marks.Normal = kUp;
        marks.MinSpacing = 0.4f;
        // They fade out along their length from a faint ink.
        marks.Colors = {kInk.WithAlpha(0.4f), kInk.WithAlpha(0)};
    }
}

void AddCrash(RallyCar& car) {
    // The blast hangs from the car rather than from its model, which shrinks to nothing in the
    // crash.
    ParticleSystem& blast = Explosion(car.Owner().AddChild("Blast").SetLocalPosition(kUp));
    car.Crashed.Add(blast, &ParticleSystem::Play);
    // The model is captured now, so PlayerModel must be set before this is called.
    car.Crashed.Add(car, [model = car.PlayerModel] {
        TweenScale(model, Vector3(0), 0.15f);
        CameraFeedback::Instance->ScreenshakeHard();
        PlaySound(Sound::Explosion);
    });
}

void BuildCar(Object& object, Road& road) {
    auto& body = object.Add<Body>();
    body.Drag = 15;
    // The road is flat and has no solid collider, so gravity would pull the car through it.
    body.UseGravity = false;
    // Physics may not spin the body; turning is left to the steering code.
    body.FrozenRotation = kAllAxes;

    auto& car = object.Add<RallyCar>();
    car.Course = road;
    car.PlayerModel = Model(object, "Model", Shared(CarBody));
    // The force grows from 4.2 on the first level to 5.4 at difficulty 10.
    car.ForwardForce = 4.2f + 0.12f * static_cast<float>(Difficulty(10));
    car.DriftingLateralForce = 1.3f;
    car.Sensitivity = 0.06f;
    car.DetectOffRoad = true;
    car.GroundLayer = VergeLayer();
    car.MissTrigger = object.Add<SphereCollider>(0.3f);
    car.MissTrigger->SetTrigger();
    // Both helpers use PlayerModel, so they come after it is assigned.
    AddTyreMarks(*car.PlayerModel);
    AddCrash(car);
    GameManager::OnGameStarted.Add(car, [] { PlaySound(Sound::Ignite); });
}

void AddChaseCamera(Object& car) {
    Camera& camera = Stage(Mood::Day, {0, 12, -13}, {0, 0, 8}, 62);
    // The fog closes at the distance where the camera stops drawing, so the road doesn't end in a
    // visible cut.
    Environment::Current().FogEnd = camera.FarPlane = 110;
    AddShake(camera);
    auto& rig = NewObject("CameraRig").Add<FollowGameObject>();
    rig.Target = car;
    // Height is left out, so the rig follows the car over the ground only.
    rig.X = rig.Z = true;
    camera.Owner().SetParent(rig.Owner());
}

}

void BuildRoadScene() {
    // The car starts as an empty object because the camera rig needs a target before the car is
    // built. The frame comes before the road, which registers its ground with the level manager,
    // and the road before the car, which drives along it.
    Object& car = NewObject("Car");
    AddChaseCamera(car);
    const Frame frame = AddFrame("DRIFT\nSTEER", kRoadHowToPlay);
    frame.Surface.Add<SteeringZone>();
    BuildCar(car, AddRoad(frame.Levels));
}

}
