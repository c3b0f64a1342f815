/*
 * Builds the fronts of a burning block, the cannon and its water. Tenement has blank walls; the
 * three windows are separate shapes about the middle of their pane, which share kPane and Frame
 * and so can replace one another in the same spot.
 */
#include "kit/models/firehouse.h"

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {
namespace {

constexpr Vector2 kPane{0.8f, 1};

// Surrounds a pane centred on the origin. Its bars are placed from kPane, and the sill reaches
// furthest toward -z.
Shape Frame(Color color) {
    return {Box({kPane.x + 0.2f, 0.12f, 0.12f}, color).At(0, kPane.y / 2 + 0.05f, -0.02f),
            Box({kPane.x + 0.3f, 0.1f, 0.22f}, color).At(0, -kPane.y / 2 - 0.05f, -0.06f),
            Box({0.1f, kPane.y, 0.12f}, color).At(kPane.x / 2 + 0.05f, 0, -0.02f).Paired()};
}

}

Shape Tenement(Vector3 size, Color walls) {
    const float top = size.y / 2;
    return {RoundedBox(size, 0.12f, walls),
            RoundedBox({size.x + 0.3f, 0.3f, size.z + 0.3f}, 0.1f, walls.Darker(0.25f)).At(0, top, 0),
            Box({0.9f, 0.12f, 0.9f}, kSilver).At(size.x / 4, top + 0.2f, 0),
            RoundedBox({1, 1.4f, 0.1f}, 0.05f, kWood).At(0, -top + 0.7f, -size.z / 2 - 0.04f),
            Box({size.x + 0.02f, 0.12f, size.z + 0.02f}, walls.Lighter(0.3f)).At(0, -top + 1.8f, 0)};
}

Shape OpenWindow() {
    return {Box({kPane.x, kPane.y, 0.04f}, kInk.Lighter(0.15f)),
            Box({0.28f, kPane.y * 0.9f, 0.05f}, kCoral).At(-0.27f, 0, -0.03f).Paired(), Frame(kCream)};
}

Shape ClosedWindow() {
    return {Box({kPane.x, kPane.y, 0.04f}, kSky.Lighter(0.35f)), Box({0.06f, kPane.y, 0.06f}, kCream).At(0, 0, -0.03f),
            Box({kPane.x, 0.06f, 0.06f}, kCream).At(0, 0.05f, -0.03f), Frame(kCream)};
}

Shape BalconyWindow() {
    Shape balcony = ClosedWindow();
    balcony.Add(Box({kPane.x + 0.4f, 0.08f, 0.5f}, kSilver).At(0, -kPane.y / 2 - 0.02f, -0.28f));
    balcony.Add(Box({kPane.x + 0.4f, 0.06f, 0.06f}, kSlate).At(0, -kPane.y / 2 + 0.4f, -0.5f));
    // Seven bars 0.19 apart span 1.14, just within the rail's 1.2.
    balcony.Add(Box({0.05f, 0.4f, 0.05f}, kSlate).At(0, -kPane.y / 2 + 0.2f, -0.5f).Row(7, kRight * 0.19f));
    return balcony;
}

Shape WaterCannon() {
    return {RoundedBox({0.6f, 0.4f, 0.7f}, 0.12f, kRed).At(0, 0, -0.2f),
            Cylinder(0.13f, 0.9f, kGold, 10).Turned(90, 0, 0).At(0, 0.05f, 0.45f),
            Puck(0.18f, 0.12f, 0.04f, kGold.Darker(0.15f)).Turned(90, 0, 0).At(0, 0.05f, 0.9f),
            Puck(0.22f, 0.1f, 0.03f, kSilver).Turned(0, 0, 90).At(0.33f, 0, -0.2f).Paired()};
}

Shape WaterDrop() {
    return Sphere(0.14f, kWater.Lighter(0.2f), 8);
}

}
