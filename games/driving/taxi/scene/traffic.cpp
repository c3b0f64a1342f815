/*
 * Builds the templates for the traffic and stores them in the lane manager. AddVehicle turns a
 * mesh and a size into a complete Dalvo_Car, and serves cars, lorries, buses and train carriages
 * alike. Road patterns hold only empty spots for vehicles, while train patterns already contain
 * their carriages.
 */
#include "kit/models/traffic.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/text/text_3d.h"
#include "games/driving/taxi/scene/taxi_stage.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"

namespace recess::driving {
namespace {

using namespace kit;

/// The bubbles and lights of the traffic lean back as far as the camera looks down.
constexpr Vector3 kFacingCamera{50, 0, 0};

// The beam sits 0.3 inside the vehicle's edge: a car 1.9 wide gets it at x 0.65. The lights start
// inactive.
Object& HeadlightBeams(Object& vehicle, float width, float front) {
    Object& lights = vehicle.AddChild("Lights");
    const Shape beam = Cone(0.7f, 5, kYellow.Lighter(0.6f).WithAlpha(0.3f), 8).Turned(90, 0, 0).Scaled(1, 0.3f, 1);
    Unlit(lights, "Beams", ToMesh(Shape{beam.At(width / 2 - 0.3f, 0.7f, front).Paired()}));
    lights.SetActive(false);
    return lights;
}

// The size drives more than the collider: lights, bubble and smoke are placed from it too, so it
// has to match the mesh.
Dalvo_Car& AddVehicle(Object& vehicle, MeshPtr mesh, Vector3 size) {
    vehicle.SetTag("Car");
    Model(vehicle, "Model", std::move(mesh));
    auto& body = vehicle.Add<Body>();
    body.UseGravity = false;
    body.Mass = 10;
    // Raising the centre by half the height stands the box on the ground. A car 1.6 high gets its
    // centre at 0.8 and spans 0 to 1.6.
    auto& collider = vehicle.Add<BoxCollider>(size, Vector3(0, size.y / 2, 0));
    auto& car = vehicle.Add<Dalvo_Car>();
    car.carRigidbody = body;
    car.carCollider = collider;
    car.lights = HeadlightBeams(vehicle, size.x, size.z / 2);

    Object& bubble = vehicle.AddChild("Bubble").SetLocalPosition({0, size.y + 2.2f, 0}).SetLocalEuler(kFacingCamera);
    Unlit(bubble, "Balloon", Shared(SpeechBubble, kWhite));
    auto& shout = bubble.AddChild("Shout").SetLocalPosition({0, 0, -0.15f}).Add<Text3D>("@", 1.1f, kRed);
    // The bubble stays invisible until something scales it up.
    bubble.SetLocalScale(0);
    car.bubbleSpeechObject = bubble;
    car.bubbleSpeechText = shout;
    car.crashParticles = Smoke(vehicle.AddChild("Smoke").SetLocalPosition({0, 1, size.z / 3}), kSlate);
    return car;
}

/// A pattern of `length` with a car at each of `cars` and a lorry or bus at each of `trucks`, as z from its front.
Dalvo_Pattern& AddPattern(std::string name, float length, std::initializer_list<float> cars,
                          std::initializer_list<float> trucks) {
    Object& object = NewTemplate(std::move(name));
    auto& pattern = object.Add<Dalvo_Pattern>();
    pattern.patternLength = length;
    // Spots have negative z because the pattern stretches back from its front. A car 4.2 long at
    // -2.5 has its nose at -0.4, just inside.
    for (const float z : cars) pattern.carSpots.emplace_back(object.AddChild("CarSpot").SetLocalPosition({0, 0, z}));
    for (const float z : trucks) {
        pattern.truckSpots.emplace_back(object.AddChild("TruckSpot").SetLocalPosition({0, 0, z}));
    }
    return pattern;
}

/// A train whose carriages are its own vehicles.
Dalvo_Pattern& AddTrain(std::string name, int carriages, Color paint) {
    // The distance from one carriage centre to the next. The box of a carriage is 13.6 long, which
    // leaves a gap of 0.9 between two of them.
    constexpr float kCarriage = 14.5f;
    Object& object = NewTemplate(std::move(name));
    auto& pattern = object.Add<Dalvo_Pattern>();
    // Three carriages give 47.5: three times 14.5, and 4 more as space behind the train.
    pattern.patternLength = kCarriage * static_cast<float>(carriages) + 4;
    // The half step puts the centres at -7.25, -21.75 and -36.25, so the first carriage starts
    // just behind the pattern's front.
    for (int i = 0; i < carriages; ++i) {
        Object& carriage =
            object.AddChild("Carriage").SetLocalPosition({0, 0, -kCarriage * (static_cast<float>(i) + 0.5f)});
        // Only the leading carriage passes true to the mesh builder. Each one is a Dalvo_Car with
        // its own body and collider.
        AddVehicle(carriage, Shared(Carriage, paint, i == 0), {3, 3.8f, 13.6f});
    }
    return pattern;
}

}

void AddTraffic(Dalvo_LaneManager& lanes) {
    constexpr Vector3 kCarSize{1.9f, 1.6f, 4.2f};
    // One template for each colour, all with the same collider size.
    for (const Color paint : {kRed, kBlue, kGreen, kSnow, kPurple}) {
        lanes.cars.emplace_back(AddVehicle(NewTemplate("Car"), Shared(Car, paint), kCarSize));
    }
    lanes.trucks.emplace_back(AddVehicle(NewTemplate("Truck"), Shared(Truck, kBlue, kSnow), {2.4f, 3.1f, 8}));
    lanes.trucks.emplace_back(AddVehicle(NewTemplate("Truck"), Shared(Truck, kRed, kSand), {2.4f, 3.1f, 8}));
    lanes.trucks.emplace_back(AddVehicle(NewTemplate("Bus"), Shared(Bus, kOrange), {2.4f, 3.3f, 10.5f}));

    lanes.emptyPattern = AddPattern("EmptyPattern", 60, {}, {});
    // Spots must leave room for the longest vehicle of their kind. In the convoy a bus of 10.5 at
    // -15 covers -9.75 to -20.25, clear of the cars that end at -4.6 and begin at -27.9.
    lanes.carPatterns = {AddPattern("Pair", 34, {-2.5f, -17}, {}), AddPattern("Lorry", 32, {}, {-4.5f}),
                         AddPattern("Convoy", 44, {-2.5f, -30}, {-15}), AddPattern("Coach", 36, {-20}, {-5.5f}),
                         AddPattern("Single", 32, {-2.5f}, {})};
    lanes.trainPatterns = {AddTrain("Express", 3, kTeal), AddTrain("Shuttle", 2, kPink)};
    lanes.distancesBetweenPatterns = {12, 16, 22};

    Object& rails = NewTemplate("Rails");
    Backdrop(rails, "Track", Shared(Rails, 420.f), {0, 0.02f, 260});
    lanes.trainLines = rails;
}

}
