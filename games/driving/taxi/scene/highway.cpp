/*
 * Builds the taxi's road and scenery in code and hands the results to the lane and level managers.
 * AddRoad sets the lane numbers, then makes the ground, line, border and exit lane, and ends with
 * the three themes; AddPickups supplies coins, passengers and bus stops. Most pieces are templates
 * for later copies, while the themes and the first exit lane are placed at once. The shape
 * functions only describe geometry, and Shared turns them into the meshes that the models show.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"
#include "games/driving/taxi/scene/taxi_stage.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/pickups.h"
#include "kit/models/town.h"
#include "kit/models/traffic.h"

namespace recess::driving {
namespace {

using namespace kit;

constexpr float kPartLength = Dalvo_RoadPart::kLength;
/// Scenery starts this far out from a background's origin, which lies inside the road's edge.
constexpr float kSceneryStart = 25 - kLaneSpacing / 2 + 1.5f;

// The exit lane leaves to the left and runs on beside the road.
constexpr Vector3 kExitEnd{-18, 0, 95};
// Points along +z at both ends of the curve, so the exit lane leaves the road and ends its bend
// parallel to it, without a kink.
constexpr Vector3 kExitHandle{0, 0, 35};
constexpr float kExitWidth = 6.5f;

// A cubic Bézier curve from the origin to kExitEnd, for t from 0 to 1. Halfway, at t = 0.5, it
// gives x = -9 and z = 47.5. The entry line in AddExitLane is set up from the same two constants,
// so the painted road and the driven path change together.
Vector3 ExitCurve(float t) {
    const Vector3 a(0), b = kExitHandle, c = kExitEnd - kExitHandle, d = kExitEnd;
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

Shape ExitRoad() {
    constexpr int kSteps = 24;
    Shape road;
    for (int i = 0; i < kSteps; ++i) {
        const Vector3 from = ExitCurve(static_cast<float>(i) / kSteps);
        const Vector3 to = ExitCurve(static_cast<float>(i + 1) / kSteps);
        // Up crossed with the direction of travel points right, so minus side is the left edge.
        // The two points must differ for the direction to exist; they do, because z grows at every
        // step.
        const Vector3 side = Unit(Cross(kUp, to - from)) * (kExitWidth / 2);
        const Color paint = i % 2 == 0 ? kSlate.Lighter(0.15f) : kSlate.Lighter(0.1f);
        road.AddFace(
            {from - side + kUp * 0.05f, to - side + kUp * 0.05f, to + side + kUp * 0.05f, from + side + kUp * 0.05f},
            paint);
    }
    // The straight piece starts at z = 85, ten units before the bend ends, so no gap shows. The
    // heights 0.04, 0.05 and 0.06 keep the overlapping layers from flickering through each other,
    // with the yellow line on top.
    road.Add(Sheet(kExitWidth + 4, 60, kSlate.Lighter(0.15f)).At(kExitEnd.x, 0.04f, kExitEnd.z + 20));
    road.Add(Sheet(0.3f, 50, kYellow).At(kExitEnd.x - kExitWidth / 2 - 1.5f, 0.06f, kExitEnd.z + 20));
    return road;
}

/// A sign over the exit lane's end, and what stands around it.
Shape ExitPlaza(int kind) {
    const Vector3 spot = kExitEnd + Vector3(-9, 0, 10);
    // Kinds 0 and 1 have their own look, and any other number gets the last one. A further kind
    // needs a case here and a higher limit in the loop of AddExitLane.
    switch (kind) {
        case 0: return Shape{House(kCream, kRed).Scaled(2).At(spot), Bench(kWood).At(spot + Vector3(6, 0, -6))};
        case 1:
            return Shape{CityBlock(8, 8, 4, kSky).At(spot), Parasol(kPink).At(spot + Vector3(7, 0, -8)),
                         Parasol(kYellow).At(spot + Vector3(7, 0, -3))};
        default:
            return Shape{CityBlock(9, 7, 6, kLilac).At(spot), Balloon(kRed).At(spot + Vector3(7, 0, -6)),
                         Balloon(kBlue).At(spot + Vector3(8, 0, -4))};
    }
}

Dalvo_EscapeLane& AddExitLane() {
    Object& object = NewTemplate("EscapeLane");
    auto& exit = object.Add<Dalvo_EscapeLane>();
    Backdrop(object, "Road", Shared(ExitRoad));

    auto& entry = object.AddChild("EntryLine").Add<Spline>();
    entry.AddPoint(Vector3(0), kExitHandle).AddPoint(kExitEnd, kExitHandle);
    exit.escapeLaneEntryLine = entry.Owner().Add<SplineMeasure>();
    // The way out carries on from the very point where the entry line stops, and runs straight
    // ahead for 120 units to z = 215, where the exit point stands too.
    auto& leave = object.AddChild("ExitLine").Add<Spline>();
    leave.AddPoint(kExitEnd, kExitHandle).AddPoint(kExitEnd + Vector3(0, 0, 120), kExitHandle);
    exit.escapeLaneExitLine = leave.Owner().Add<SplineMeasure>();
    exit.escapeLaneExitPoint = object.AddChild("ExitPoint").SetLocalPosition(kExitEnd + Vector3(0, 0, 120));

    // The rig that carries the camera ends beside the taxi's last spot, turned to see it side on.
    exit.finaleCameraTransform =
        object.AddChild("FinaleCamera").SetLocalPosition(kExitEnd + Vector3(5, 0, -14)).SetLocalEuler({0, -25, 0});
    for (int kind = 0; kind < 3; ++kind) {
        Object& plaza = Model(object, "Plaza", Shared(ExitPlaza, kind));
        // All three start hidden, because Dalvo_EscapeLane::Initialize only switches its choice
        // on.
        plaza.SetActive(false);
        exit.escapeLaneBackgrounds.emplace_back(plaza);
    }
    for (const float z : {10.f, 60.f}) {
        exit.fireworks.emplace_back(Confetti(object.AddChild("Fireworks").SetLocalPosition({-12, 0, z})));
    }
    for (const float x : {-6.f, 6.f}) {
        exit.finaleFireworks.emplace_back(
            StarBurst(object.AddChild("Finale").SetLocalPosition(kExitEnd + Vector3(x, 2, 4)).SetLocalScale(3)));
    }
    return exit;
}

// Scenery for the left side; the right side is its mirror image. It runs from x = -kSceneryStart outward.
Shape CityScenery(Color walls, int seed) {
    Shape scenery{Sheet(40, kPartLength, kSilver).At(-kSceneryStart - 20, 0.02f, 0)};
    for (int i = 0; i < 4; ++i) {
        // Four blocks 25 apart, at -37.5, -12.5, 12.5 and 37.5, fill the part evenly, so the
        // spacing carries on across the joint to the next part.
        const float z = -37.5f + 25 * static_cast<float>(i);
        // The cast drops the fraction: a Scatter value of 0.5 gives 3 + 3 = 6 storeys, and 0.9
        // gives 3 + 5 = 8.
        const int storeys = 3 + static_cast<int>(Scatter(i, seed) * 6);
        scenery.Add(CityBlock(12, 14, storeys, i % 2 == 0 ? walls : walls.Lighter(0.2f)).At(-kSceneryStart - 12, 0, z));
        // Puts each lamp about midway to the next block. The last stands at z = 49.5, just inside
        // the part's end at 50.
        scenery.Add(StreetLamp().At(-kSceneryStart - 1.5f, 0, z + 12));
    }
    return scenery;
}

Shape CountryScenery(int seed) {
    Shape scenery{Sheet(60, kPartLength, kGrass).At(-kSceneryStart - 30, 0.02f, 0)};
    for (int i = 0; i < 7; ++i) {
        const float z = -45 + 15 * static_cast<float>(i);
        // The scatter only pushes things outward from a margin of 3, so a value of 0.5 puts a tree
        // 10 units beyond the scenery's edge.
        const float x = -kSceneryStart - 3 - 14 * Scatter(i, seed);
        // Holds for i = 1 and 4: two houses among five trees. Houses are set 6 units further back
        // than a tree would be.
        if (i % 3 == 1) {
            scenery.Add(House(kCream, i % 2 == 0 ? kRed : kCoral).At(x - 6, 0, z));
        } else {
            scenery.Add(RoundTree(i % 2 == 0 ? kGreen : kLime, i + seed).Scaled(1.6f).At(x, 0, z));
        }
    }
    scenery.Add(Fence(kPartLength * 0.9f, kWood).Turned(0, 90, 0).At(-kSceneryStart, 0, 45));
    return scenery;
}

Shape SnowScenery(int seed) {
    Shape scenery{Sheet(60, kPartLength, kSnow).At(-kSceneryStart - 30, 0.02f, 0)};
    for (int i = 0; i < 7; ++i) {
        const float z = -45 + 15 * static_cast<float>(i);
        const float x = -kSceneryStart - 3 - 16 * Scatter(i, seed);
        // Places 2 and 5 get a snowman and the other five a pine; only the pines are enlarged.
        scenery.Add((i % 3 == 2 ? Snowman() : SnowyPine().Scaled(1.5f)).At(x, 0, z));
    }
    return scenery;
}

Dalvo_Background& AddBackground(std::string name, MeshPtr mesh) {
    Object& object = NewTemplate(std::move(name));
    auto& background = object.Add<Dalvo_Background>();
    // The scenery hangs on a child, so that EnableBackgroundItems can hide it while the background
    // object itself stays active.
    background.backgroundItems = Backdrop(object, "Items", std::move(mesh));
    return background;
}

// AddThemes fills this by position, so the order of the fields matters: a moved field means
// changing all three braces there as well.
struct ThemeLook {
    Color Light;
    float Intensity;
    bool Headlights;
    Color Road;
    Mood Sky;
};

// Returns the theme so that the caller can add what only some themes have, such as winter's snow.
Dalvo_LevelTheme& AddTheme(Object& themes, const ThemeLook& look, std::vector<Ref<Dalvo_Background>> backgrounds) {
    auto& theme = themes.AddChild("Theme").Add<Dalvo_LevelTheme>();
    theme.lightColor = look.Light;
    theme.lightIntensity = look.Intensity;
    theme.lightsOn = look.Headlights;
    theme.groundColor = look.Road;
    theme.sky = look.Sky;
    theme.backgrounds = std::move(backgrounds);
    return theme;
}

void AddThemes(Dalvo_LevelManager& levels, Camera& camera) {
    Object& themes = NewObject("Themes");
    auto& night = AddTheme(themes, {Color::Hex(0x9AA8FF), 0.55f, true, kInk.Lighter(0.15f), Mood::Night},
                           {AddBackground("Downtown", Shared(CityScenery, kIndigo, 1)),
                            AddBackground("Downtown", Shared(CityScenery, kPurple, 2))});
    auto& day = AddTheme(
        themes, {kWhite, 1, false, kSlate, Mood::Day},
        {AddBackground("Suburb", Shared(CountryScenery, 1)), AddBackground("Suburb", Shared(CountryScenery, 2)),
         AddBackground("Uptown", Shared(CityScenery, kCoral, 3))});
    auto& winter =
        AddTheme(themes, {Color::Hex(0xDDEBFF), 0.9f, true, kSlate.Darker(0.1f), Mood::Frost},
                 {AddBackground("Woods", Shared(SnowScenery, 1)), AddBackground("Woods", Shared(SnowScenery, 2))});
    // A child of the camera, so the snowfall travels with the view instead of being left behind on
    // the road.
    winter.weatherParticles = Snow(camera.Owner().AddChild("Snow").SetLocalPosition({0, -6, 30}), {70, 20, 60});
    // Without this and the Stop below, snow could fall from the start under a theme that has none.
    winter.weatherParticles->PlayWhenEnabled = false;
    winter.weatherParticles->Stop();
    levels.AvailableMirsoThemes = {night, day, winter};
}

}

void AddPickups(Dalvo_LaneManager& lanes) {
    Object& coin = NewTemplate("Coin");
    Object& face = Model(coin, "Face", Shared(CoinPickup)).SetLocalPosition({0, 1.4f, 0}).SetLocalScale(1.6f);
    face.SetLocalEuler({50, 0, 0});
    // Tag and trigger sit on the face, but the Dalvo_Coin is on its parent. Code that meets the
    // collider has to go up one level to find the coin.
    face.SetTag("Gold");
    // As a trigger it reports the touch without pushing the taxi.
    face.Add<SphereCollider>(0.9f).SetTrigger();
    auto& pickup = coin.Add<Dalvo_Coin>();
    pickup.coinValue = 1;
    pickup.coinHalo = Unlit(coin, "Halo", Shared(Disc, 1.f, kYellow.WithAlpha(0.3f), 16), {0, 0.06f, 0});
    lanes.coinModele = pickup;
    lanes.coinSpawnPercentage = 45;
    lanes.bigCoinPercentage = 15;

    Object& passenger = NewTemplate("Passenger");
    auto& rider = passenger.Add<Dalvo_Passenger>();
    // The four looks use the numbers 1, 4, 7 and 10, and all of them are children of the one
    // passenger template.
    for (int look = 0; look < 4; ++look) {
        rider.passengerCharacters.emplace_back(
            Model(passenger, "Look", Shared(Spectator, look * 3 + 1)).SetLocalScale(1.6f).SetLocalEuler({0, -90, 0}));
    }
    lanes.passengerModele = rider;

    for (const Color roof : {kRed, kTeal, kOrange}) {
        Object& stop = Model({}, "PassengerStop", Shared(BusStop, roof), {kLaneSpacing, 0, 2});
        // Every stop stands at the same spot, one lane to the right of x = 0, so they start hidden
        // and would overlap if shown together.
        stop.SetActive(false);
        lanes.passengerStops.emplace_back(stop);
    }
}

void AddRoad(const TaxiRules& rules, Camera& camera) {
    auto& lanes = rules.Lanes;
    lanes.distanceBetweenLanes = kLaneSpacing;
    lanes.lanesNumberToSpawn = 8;
    lanes.startingLaneSpeed = 24;
    lanes.lanesSpeedPossibleDelta = {4, 6, 8};
    lanes.trainSpawnFrequencyPercentage = 15;
    lanes.laneModele = NewTemplate("Lane").Add<Dalvo_Lane>();

    Object& ground = NewTemplate("Ground");
    Object& slab = Backdrop(ground, "Asphalt", Shared(Sheet, kLaneSpacing, 10.f, kWhite));
    // The box is 0.4 thick and centred 0.2 below the origin, which puts its top exactly at height
    // 0, level with the visible slab.
    ground.Add<BoxCollider>(Vector3(kLaneSpacing, 0.4f, 10), Vector3(0, -0.2f, 0));
    // This is the shared material, not a copy for one slab, so a single colour change reaches all
    // the ground that uses it.
    rules.Levels.roadMaterial = slab.Get<MeshRenderer>().SharedMaterial();
    lanes.ground = ground;

    Object& line = NewTemplate("LaneLine");
    Unlit(line, "Dashes", Shared(LaneLine, kPartLength));
    lanes.lineRoadGroup = line;

    Object& border = NewTemplate("RoadBorder");
    Model(border, "Rail", Shared(GuardRail, kPartLength, kRed));
    Backdrop(border, "Verge", Shared(Sheet, 2.5f, kPartLength, kSand), {1.4f, 0.01f, 0});
    lanes.roadBorder = border;

    auto& exit = AddExitLane();
    lanes.escapeLane = exit;
    // The first exit lane stands far behind the start, where it opens no road part.
    lanes.lastSpawnedEscapeLane = Copy(exit, {0, 0, -10000}, kNoRotation);
    AddThemes(rules.Levels, camera);
}

}
