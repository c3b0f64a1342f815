/*
 * Models a set of hats and lists them in one table, which Hats() hands out. Each maker takes no
 * arguments and builds around the same opening, centred on the origin with the front toward +z, so
 * any hat can take another's place on a head. Skullcap and Band give several of them a common fit
 * through kOpening. The order of chained calls matters throughout: a part turned before it is
 * moved pivots on itself, and one turned afterwards swings about the hat's origin.
 */
#include "kit/models/hats.h"

#include <cmath>

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {
namespace {

/// Just wide enough to cover the character's hair.
constexpr float kOpening = 0.375f;

// Only the height is scaled, so the opening keeps its width: a height of 0.3 squashes the dome to
// 0.8 of its radius.
Shape Skullcap(Color color, float height) {
    return Dome(kOpening, color, 16).Scaled(1, height / kOpening, 1);
}

Shape Band(Color color, float thickness) {
    return Torus(kOpening, thickness, color, 16, 4);
}

Shape BaseballCap() {
    return {Skullcap(kIndigo, 0.3f), Puck(0.28f, 0.05f, 0.02f, kYellow, 12).Turned(-8, 0, 0).At(0, 0.04f, 0.36f),
            Sphere(0.045f, kWhite, 6).At(0, 0.3f, 0),
            Star(0.09f, 0.05f, kYellow).Turned(-30, 0, 0).At(0, 0.17f, 0.315f)};
}

Shape BobbleHat() {
    const auto stripes = [](Vector3 at) { return at.y > 0.15f && at.y < 0.27f ? kWhite : kTeal; };
    return {Skullcap(kTeal, 0.38f).PaintedBy(stripes), Band(kWhite, 0.07f).At(0, 0.02f, 0),
            Sphere(0.12f, kCoral, 8).At(0, 0.46f, 0)};
}

Shape PartyHat() {
    // Stripes are 0.12 high, pink from 0 to 0.12 and yellow from there to 0.24. The profile's
    // rings below use the same step, so colours change at a ring; alter both together.
    const auto stripes = [](Vector3 at) { return static_cast<int>(at.y / 0.12f) % 2 == 0 ? kPink : kYellow; };
    std::vector<Vector2> profile{{0, 0}};
    // The radius shrinks by 0.052 a ring and reaches 0 at the sixth, 0.6 up, which closes the tip.
    // The point set before the loop closes the bottom.
    for (int i = 0; i <= 5; ++i) profile.push_back({0.26f - 0.052f * i, 0.12f * i});
    return Shape{Lathe(profile, kPink, 10).PaintedBy(stripes), Torus(0.25f, 0.04f, kWhite, 10, 5),
                 Sphere(0.075f, kSky, 8).At(0, 0.6f, 0)}
        .At(0, 0.1f, 0)
        .Turned(0, 0, -8);
}

Shape BunnyEars() {
    const Shape ear{Sphere(0.1f, kWhite, 8).Scaled(1.1f, 3, 0.6f),
                    Sphere(0.06f, kPink, 8).Scaled(1, 3.6f, 0.6f).At(0, 0, 0.035f)};
    // Each ear is raised so that its foot is near the origin, tilted there, and only then moved
    // onto the hairband; tilting it last would swing it away from the band.
    return {Tube(Bend({-0.38f, -0.06f, 0}, {0, 0.49f, 0}, {0.38f, -0.06f, 0}, 8), 0.04f, kPink),
            ear.At(0, 0.26f, 0).Turned(0, 0, -14).At(0.14f, 0.15f, 0).Paired()};
}

Shape PropellerCap() {
    // Colours the cap in quarters by the signs of x and z.
    const auto segments = [](Vector3 at) {
        return at.x > 0 ? (at.z > 0 ? kYellow : kGreen) : (at.z > 0 ? kBlue : kRed);
    };
    return {Skullcap(kBlue, 0.28f).PaintedBy(segments), Band(kWhite, 0.035f),
            Cylinder(0.02f, 0.16f, kSlate, 6).At(0, 0.34f, 0), Sphere(0.045f, kYellow, 6).At(0, 0.43f, 0),
            Sphere(0.09f, kRed, 8).Scaled(2, 0.25f, 1).Turned(35, 0, 0).At(0.19f, 0.42f, 0).Around(2)};
}

Shape ChefHat() {
    return {Cylinder(0.365f, 0.28f, kWhite).At(0, 0.14f, 0), Band(kRed, 0.03f).At(0, 0.03f, 0),
            Sphere(0.2f, kWhite, 8).At(0, 0.38f, 0.24f).Around(5), Sphere(0.24f, kWhite, 8).At(0, 0.44f, 0)};
}

Shape CowboyHat() {
    Shape brim = Lathe({{0, -0.02f}, {0.4f, -0.02f}, {0.62f, 0}, {0.4f, 0.03f}, {0, 0.03f}}, kWood, 16);
    // Curls up the sides of the brim and leaves front and back level: the lift is about 0.02 at x
    // = 0.3 and 0.19 at the edge, 0.62. It is done before the crown is added, which would
    // otherwise be bent as well.
    for (Shape::Corner& corner : brim.Corners) corner.Position.y += 0.8f * std::pow(std::abs(corner.Position.x), 3.0f);
    return {brim, Lathe({{0.35f, 0}, {0.3f, 0.28f}, {0.22f, 0.36f}, {0.1f, 0.32f}, {0, 0.29f}}, kWood),
            Cylinder(0.355f, 0.08f, kBrown).At(0, 0.08f, 0), Star(0.1f, 0.06f, kGold).At(0, 0.16f, 0.35f)};
}

Shape TopHat() {
    return {Puck(0.5f, 0.05f, 0.02f, kInk), Lathe({{0.33f, 0}, {0.33f, 0.2f}, {0.37f, 0.52f}, {0, 0.52f}}, kInk, 16),
            Cylinder(0.345f, 0.13f, kRed, 16).At(0, 0.1f, 0)};
}

Shape PirateHat() {
    const Shape front = Extrude({{-0.56f, 0.02f},
                                 {-0.3f, -0.02f},
                                 {0.3f, -0.02f},
                                 {0.56f, 0.02f},
                                 {0.52f, 0.16f},
                                 {0.34f, 0.22f},
                                 {0.22f, 0.4f},
                                 {0, 0.46f},
                                 {-0.22f, 0.4f},
                                 {-0.34f, 0.22f},
                                 {-0.52f, 0.16f}},
                                0.07f, kInk);
    // Moved forward by 0.04 below, since the black front is 0.07 thick and would swallow a flat
    // emblem at its middle.
    const Shape skull{Sphere(0.09f, kWhite, 8).Scaled(1, 1, 0.5f).At(0, 0.09f, 0),
                      Sphere(0.024f, kInk, 5).At(0.035f, 0.09f, 0.035f).Paired(),
                      Capsule(0.022f, 0.34f, kWhite, 5).Turned(0, 0, 66).At(0, -0.04f, 0).Paired()};
    // Repeats the right half of the front's outline from the peak down, and Paired supplies the
    // left. A change to the outline has to be made here too.
    const Shape trim = Tube({{0, 0.46f, 0}, {0.22f, 0.4f, 0}, {0.34f, 0.22f, 0}, {0.52f, 0.16f, 0}, {0.56f, 0.02f, 0}},
                            0.042f, kGold, 4);
    return {Skullcap(kRed, 0.27f),
            Shape{front, trim.Paired(), skull.At(0, 0.17f, 0.04f)}.Turned(-10, 0, 0).At(0, 0, 0.35f)};
}

Shape VikingHelmet() {
    return {
        Skullcap(kSilver, 0.33f), Band(kWood, 0.055f), Cone(0.06f, 0.13f, kGold, 6).At(0, 0.31f, 0),
        Sphere(0.035f, kGold, 5).At(0, 0, 0.42f).Around(6),
        TaperedTube(Bend({0.28f, 0.13f, 0}, {0.62f, 0.15f, 0}, {0.54f, 0.52f, 0}), 0.105f, 0.012f, kCream).Paired()};
}

// The cone starts with the radius at which the brim's profile ends, 0.33, so the two join; its
// path then leans toward +x for a drooping tip.
Shape WizardHat() {
    return {Lathe({{0, -0.02f}, {0.58f, -0.02f}, {0.33f, 0.07f}}, kPurple, 16),
            TaperedTube(
                {{0, 0.05f, 0}, {0, 0.2f, 0}, {0, 0.38f, 0}, {0.04f, 0.55f, 0}, {0.14f, 0.66f, 0}, {0.3f, 0.68f, 0}},
                0.33f, 0.02f, kPurple, 10),
            Torus(0.32f, 0.045f, kGold, 12, 5).At(0, 0.08f, 0),
            Star(0.1f, 0.06f, kYellow).Turned(-20, 0, 10).At(0, 0.28f, 0.26f),
            Star(0.08f, 0.06f, kYellow).At(0.35f, 0.66f, 0)};
}

Shape Crown() {
    const Shape point{Cone(0.13f, 0.24f, kGold, 4).Scaled(1.25f, 1, 0.4f).At(0, 0.16f, 0),
                      Sphere(0.045f, kYellow, 5).At(0, 0.4f, 0), Gem(0.05f, kRed, 4).At(0, 0.11f, 0.035f)};
    // The point is tilted outward and moved to the rim before Around repeats it, so all six lean
    // away from the middle.
    return {Dome(0.31f, kRed, 10).At(0, 0.02f, 0), Cylinder(0.36f, 0.17f, kGold).At(0, 0.085f, 0), Band(kWhite, 0.05f),
            point.Turned(10, 0, 0).At(0, 0, 0.31f).Around(6)};
}

// Callers see this order through Hats(), so inserting a hat shifts the index of those after it.
constexpr Hat kHats[] = {
    {"Cap", BaseballCap},        {"Bobble", BobbleHat},    {"Party", PartyHat},   {"Bunny", BunnyEars},
    {"Propeller", PropellerCap}, {"Chef", ChefHat},        {"Cowboy", CowboyHat}, {"TopHat", TopHat},
    {"Pirate", PirateHat},       {"Viking", VikingHelmet}, {"Wizard", WizardHat}, {"Crown", Crown},
};

}

std::span<const Hat> Hats() {
    return kHats;
}

}
