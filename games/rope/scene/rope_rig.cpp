/*
 * Builds a rope that turns about an axis at `kPivotHeight`, with its holders and the colliders
 * that judge a jump. Whatever has to move with the rope is a child of the pivot: its look, the
 * cranks, the hit line and the perfect zone. The holders, the lap marker and the score zones are
 * children of `parent`, so they stand still while the rope passes them. Angles count from the feet
 * at 0, with the top at 180.
 */
#include "games/rope/scene/rope_rig.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "games/rope/scene/layout.h"
#include "kit/models/model.h"

namespace recess::rope {
namespace {

using namespace layout;

constexpr float kRopeThickness = 0.07f;
constexpr float kHitRadius = 0.1f;
/// The rope reaches beyond the row by this much before it bends up to its holders.
constexpr float kOverhang = 0.9f;
constexpr float kBend = 0.8f;
constexpr float kZoneSize = 0.35f;
constexpr float kTopSpeed = 400;
constexpr int kChancesOfAnEvent = 3;

/// A point of the rope's circle in the frame of its axis: `degrees` past the feet, along the row by `along`.
Vector3 OnCircle(float degrees, float along = 0) {
    return FromEuler({0, 0, degrees}) * Vector3(0, -kRopeRadius, 0) + kForward * along;
}

// The path runs from the axis at one end, down a quarter turn, straight along the row and up
// again. The second bend is added backwards to keep the points in order. With a span of 4, `half`
// is 2.9: z goes from -3.7 on the axis to -2.9 at full radius, then 2.9, then 3.7.
kit::Shape RopeShape(float span, Color colour) {
    const float half = span / 2 + kOverhang;
    std::vector<Vector3> path;
    constexpr int kBendSteps = 5;
    for (int side : {-1, 1}) {
        std::vector<Vector3> bend;
        for (int i = 0; i <= kBendSteps; ++i) {
            const float t = static_cast<float>(i) / kBendSteps;
            const float angle = Radians(90 * t);
            bend.push_back({0, -kRopeRadius * std::sin(angle), side * (half + kBend * std::cos(angle))});
        }
        if (side == -1) {
            path.insert(path.end(), bend.begin(), bend.end());
        } else {
            path.insert(path.end(), bend.rbegin(), bend.rend());
        }
    }
    return kit::Tube(path, kRopeThickness, colour, 6);
}

kit::Shape Holder(const RopeLook& look) {
    return {kit::Puck(0.45f, 0.25f, 0.08f, look.Trim, 16).At(0, 0.12f, 0),
            kit::Cylinder(0.13f, kPivotHeight, look.Holders, 10).At(0, kPivotHeight / 2, 0),
            kit::Sphere(0.24f, look.Trim, 10).At(0, kPivotHeight, 0)};
}

kit::Shape Crank(const RopeLook& look) {
    return {kit::Puck(0.3f, 0.12f, 0.04f, look.Trim, 14).Turned(90, 0, 0),
            kit::RoundedBox({0.12f, 0.42f, 0.1f}, 0.04f, look.Rope).At(0, -0.2f, 0)};
}

// Sets the zone's place in the world, turned by the row's own rotation, so it lies on the rope's
// circle whatever the pivot's angle. Negative degrees lie before the feet.
Object& AddZone(Object& parent, std::string name, std::string tag, Vector3 centre, float degrees) {
    Object& zone = parent.AddChild(std::move(name)).SetTag(std::move(tag));
    zone.SetPosition(centre + kUp * kPivotHeight + RopeRest() * OnCircle(degrees));
    zone.SetRotation(RopeRest() * FromEuler({0, 0, degrees}));
    zone.Add<BoxCollider>(Vector3(kZoneSize)).SetTrigger();
    return zone;
}

}

RopeRig AddRope(Object& parent, Vector3 centre, float span, const RopeLook& look, RopeStart start) {
    // Unlike in RopeShape, this includes the bend, so holders and cranks meet the rope's ends.
    const float half = span / 2 + kOverhang + kBend;
    for (int side : {-1, 1}) {
        kit::Model(parent, "RopeHolder", kit::Shared(Holder, look), centre + RowDirection() * (side * half));
    }

    Object& pivot = parent.AddChild("Rope");
    // A start of 155 puts the pivot at -155, so that turning by 155 brings the rope to the feet at
    // 0.
    pivot.SetPosition(centre + kUp * kPivotHeight).SetRotation(RopeRest() * FromEuler({0, 0, -start.BeforeFeet}));
    pivot.Add<Body>().SetKinematic(true);
    kit::Model(pivot, "RopeLook", kit::Shared(RopeShape, span, look.Rope));
    // Cranks on the holders turn with the rope.
    for (int side : {-1, 1}) {
        kit::Model(pivot, "Crank", kit::Shared(Crank, look), kForward * (side * half));
    }
    auto& rope = pivot.Add<PivotRotator>();
    rope._rotationSpeed = start.Speed;
    rope._incrementalSpeed = true;
    rope._maxSpeed = kTopSpeed;

    Object& line = pivot.AddChild("RopeLine").SetLocalPosition(OnCircle(0));
    // As long as the straight part of the drawn rope: the bends at its ends hit nobody.
    line.Add<CapsuleCollider>(kHitRadius, span + 2 * kOverhang, Vector3(0), Axis::Z);
    auto& hits = line.Add<KillCollider>();
    hits._isPlayerCurve = true;
    hits._canScore = true;
    hits._canTriggerEvents = true;
    hits.chancesToTriggerRopeEvent = kChancesOfAnEvent;

    // The perfect zone runs ahead of the rope and behind it, as far as the chord of its angle.
    const float chord = 2 * kRopeRadius * std::sin(Radians(kPerfectZoneAngle));
    const float sag = kRopeRadius * (1 - std::cos(Radians(kPerfectZoneAngle)));
    pivot.AddChild("PerfectZone")
        .SetLocalPosition(OnCircle(0) + kUp * (sag / 2))
        .Add<BoxCollider>(Vector3(chord, sag + 2 * kHitRadius, span + 2 * kOverhang))
        .SetTrigger();
    pivot.FindChild("PerfectZone")->Add<PerfectCollider>();

    AddZone(parent, "LapMarker", "SwitchBehaviour", centre, 180);
    Object& backward = AddZone(parent, "ScoreZoneBack", "Block", centre, -kScoreZoneAngle).SetActive(false);
    return {rope, AddZone(parent, "ScoreZone", "Block", centre, kScoreZoneAngle), backward};
}

}
