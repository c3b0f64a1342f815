/*
 * Composes the ship, its pickups and the parts of the tube from primitives, each built around the
 * origin and returned as one shape. The ship's sides come from one part and its mirror image
 * through Paired. Hoop, gate and wall take their sizes from one tube radius, so they keep fitting
 * each other when it changes.
 */
#include "kit/models/space.h"

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {
namespace {

constexpr float kTubeRadius = 3.6f;
constexpr int kRails = 12;

}

Shape ShipHull() {
    return {RoundedBox({0.7f, 0.38f, 1.6f}, 0.18f, kWhite).At(0, 0, 0),
            Capsule(0.2f, 0.9f, kSky.Lighter(0.3f)).Turned(90, 0, 0).At(0, 0.25f, 0.05f),
            RoundedBox({0.9f, 0.1f, 0.7f}, 0.05f, kCoral).At(0.6f, -0.05f, -0.2f).Paired(),
            RoundedBox({0.12f, 0.35f, 0.4f}, 0.05f, kCoral).At(0, 0.3f, -0.6f),
            Cone(0.18f, 0.35f, kOrange).Turned(-90, 0, 0).At(0.22f, 0, -0.95f).Paired(),
            Sphere(0.12f, kYellow).At(0.22f, 0, -1.0f).Paired()};
}

Shape CanonBarrel(int tier) {
    // The barrel is centred at z = 0.45 and grows both ways, so its end is at 0.75 for tier 0 and
    // 0.9 for tier 10.
    const float length = 0.6f + 0.03f * static_cast<float>(tier);
    const Color tip = tier >= 6 ? kPink : tier >= 3 ? kGold : kSilver;
    return {Cylinder(0.09f, length, kSlate).Turned(90, 0, 0).At(0, 0, 0.45f),
            Puck(0.13f, 0.12f, 0.04f, tip).Turned(90, 0, 0).At(0, 0, 0.45f + length / 2)};
}

Shape ShieldBubble() {
    return Sphere(1.1f, kSky.WithAlpha(0.35f), 16);
}

Shape PartBlock(float width) {
    // The panel spans z from -0.4 to -0.32, so it stands out from the slab's face at -0.35.
    return {RoundedBox({width, 2.3f, 0.7f}, 0.16f, kWhite),
            RoundedBox({width * 0.8f, 1.9f, 0.08f}, 0.05f, kWhite.Darker(0.12f)).At(0, 0, -0.36f)};
}

Shape StarMark() {
    return Star(0.32f, 0.12f, kYellow).Graded(kGold, kYellow);
}

Shape GlowHoop() {
    return Torus(kTubeRadius - 0.15f, 0.08f, kSky.Lighter(0.4f), 36, 6).Turned(90, 0, 0);
}

Shape ShieldPickup() {
    return {Sphere(0.45f, kSky.WithAlpha(0.6f), 14), Gem(0.25f, kSky.Lighter(0.4f))};
}

Shape TriplePickup() {
    const Shape bullet = Capsule(0.1f, 0.45f, kLime).Turned(90, 0, 0);
    return {Puck(0.45f, 0.12f, 0.05f, kInk).Turned(90, 0, 0), bullet.At(-0.22f, 0, -0.1f), bullet.At(0, 0, -0.1f),
            bullet.At(0.22f, 0, -0.1f)};
}

Shape FinishGate() {
    Shape gate;
    for (int i = 0; i < 16; ++i) {
        const float angle = Radians(22.5f * static_cast<float>(i));
        // Sixteen steps of 22.5 degrees close the ring. Turning comes before moving, so each block
        // tilts about its own centre.
        gate.Add(RoundedBox({0.5f, 0.5f, 0.3f}, 0.08f, i % 2 == 0 ? kWhite : kInk)
                     .Turned(0, 0, 22.5f * static_cast<float>(i))
                     .At(std::cos(angle) * (kTubeRadius - 0.3f), std::sin(angle) * (kTubeRadius - 0.3f), 0));
    }
    gate.Add(Torus(kTubeRadius - 0.7f, 0.1f, kGold, 32, 6).Turned(90, 0, 0));
    return gate;
}

Shape TubeWall() {
    Shape wall = Cylinder(kTubeRadius, 2, kWhite, 16);
    wall.Add(Box({0.12f, 2, 0.05f}, kSky.Lighter(0.5f)).At(0, 0, kTubeRadius - 0.04f).Around(kRails));
    return wall;
}

}
