/*
 * Composes vehicles and roadside pieces from primitives. The private helpers build wheels, lamps
 * and side glass from a body's measures, and the vehicles place them with their own numbers.
 * Details on a body are made slightly larger than it or moved just past its face, so that they
 * show and do not share a plane with it. Rails, GuardRail and LaneLine repeat a fixed step as
 * often as it fits whole into their length.
 */
#include "kit/models/traffic.h"

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {
namespace {

constexpr Color kGlass = Color::Hex(0x9ADBFF);
constexpr Color kTyre = kInk;

Shape Wheel(float radius, float width) {
    // The cylinders stand upright, so the roll by 90 degrees lays the axle along x. The hub is
    // 0.02 wider than the tyre and shows by 0.01 on both sides.
    return Shape{Cylinder(radius, width, kTyre, 8), Cylinder(radius * 0.5f, width + 0.02f, kSilver, 6)}.Turned(0, 0,
                                                                                                               90);
}

/// Two wheels on the ground, `track` apart across, at `z` along.
Shape Axle(float radius, float track, float z) {
    return Wheel(radius, 0.3f).At(track / 2, radius, z).Paired();
}

/// Four wheels, `track` apart across and `base` apart along, centred on the origin.
Shape Wheels(float radius, float track, float base) {
    return Axle(radius, track, 0).Row(2, {0, 0, base});
}

/// Head lamps at the front and tail lamps at the back of a body `width` wide and `length` long.
Shape Lamps(float width, float length, float height) {
    // The lamps are centred on the ends given by `length`, so half their depth of 0.06 stands out.
    return {Box({0.36f, 0.16f, 0.06f}, kCream).At(width / 2 - 0.3f, height, length / 2).Paired(),
            Box({0.36f, 0.14f, 0.06f}, kRed).At(width / 2 - 0.3f, height, -length / 2).Paired()};
}

/// Side windows as a band of glass along both flanks of a cabin.
Shape SideGlass(float width, float length, float height, float y, float z) {
    return Box({0.04f, height, length}, kGlass).At(width / 2, y, z).Paired();
}

}

Shape Car(Color paint) {
    return {CarBody(paint), Wheels(0.4f, 1.8f, 2.7f)};
}

Shape CarBody(Color paint) {
    return {RoundedBox({1.9f, 0.62f, 4.2f}, 0.22f, paint).At(0, 0.66f, 0),
            RoundedBox({1.6f, 0.6f, 2.1f}, 0.24f, paint.Lighter(0.1f)).At(0, 1.2f, -0.25f),
            Box({1.4f, 0.44f, 0.05f}, kGlass).Turned(-28, 0, 0).At(0, 1.2f, 0.85f),
            Box({1.4f, 0.4f, 0.05f}, kGlass).Turned(28, 0, 0).At(0, 1.2f, -1.33f),
            SideGlass(1.62f, 1.7f, 0.36f, 1.24f, -0.25f),
            Lamps(1.9f, 4.22f, 0.74f)};
}

Shape TaxiCab() {
    // Squares of 0.2 every 0.4 leave gaps as wide as themselves. At x = 0.96 they stand just
    // outside the body's side at 0.95.
    const Shape chequers = Box({0.05f, 0.16f, 0.2f}, kInk).Row(10, {0, 0, 0.4f}).At(0.96f, 0.8f, 0).Paired();
    return {RoundedBox({1.9f, 0.62f, 4.2f}, 0.22f, kYellow).At(0, 0.66f, 0),
            RoundedBox({1.6f, 0.58f, 2.1f}, 0.24f, kYellow.Lighter(0.1f)).At(0, 1.2f, -0.2f),
            Box({1.4f, 0.42f, 0.05f}, kGlass).Turned(-28, 0, 0).At(0, 1.2f, 0.9f),
            Box({1.4f, 0.4f, 0.05f}, kGlass).Turned(28, 0, 0).At(0, 1.2f, -1.28f),
            SideGlass(1.62f, 1.7f, 0.34f, 1.24f, -0.2f),
            RoundedBox({0.8f, 0.24f, 0.4f}, 0.08f, kCream).At(0, 1.6f, -0.2f),
            Box({0.5f, 0.1f, 0.42f}, kInk).At(0, 1.6f, -0.2f),
            chequers,
            Lamps(1.9f, 4.22f, 0.74f)};
}

Shape CabWheel() {
    // Centred on its own axle, so it can spin in place; to stand on the ground it has to be raised
    // by 0.4.
    return Wheel(0.4f, 0.3f);
}

Shape Truck(Color cab, Color box) {
    // The single axle is under the cab at 2.6; the base of 1.2 around -2.6 puts the rear ones at
    // -2 and -3.2.
    return {RoundedBox({2.3f, 1.5f, 2.2f}, 0.25f, cab).At(0, 1.35f, 2.8f),
            Box({2.1f, 0.6f, 0.05f}, kGlass).At(0, 1.7f, 3.9f),
            SideGlass(2.32f, 0.9f, 0.5f, 1.7f, 3.2f),
            RoundedBox({2.4f, 2.4f, 5.6f}, 0.12f, box).At(0, 1.85f, -1.1f),
            Box({2.42f, 0.18f, 5.4f}, box.Darker(0.12f)).At(0, 1.2f, -1.1f),
            Box({2.2f, 0.3f, 7.8f}, kSlate).At(0, 0.55f, 0),
            Lamps(2.3f, 8.02f, 0.9f).At(0, 0, 0),
            Axle(0.5f, 2.1f, 2.6f),
            Wheels(0.5f, 2.1f, 1.2f).At(0, 0, -2.6f)};
}

Shape Bus(Color paint) {
    const Shape windows = Box({0.05f, 0.8f, 1.4f}, kGlass).Row(5, {0, 0, 1.75f}).At(1.21f, 2, -0.4f).Paired();
    return {RoundedBox({2.4f, 2.6f, 10.5f}, 0.3f, paint).At(0, 1.75f, 0),
            Box({2.44f, 0.2f, 10.3f}, kWhite).At(0, 1.1f, 0),
            windows,
            Box({2.1f, 1.1f, 0.05f}, kGlass).At(0, 2.1f, 5.26f),
            RoundedBox({2.1f, 0.3f, 6}, 0.12f, paint.Lighter(0.2f)).At(0, 3.1f, -0.5f),
            Lamps(2.4f, 10.52f, 0.9f),
            Wheels(0.5f, 2.2f, 6.4f)};
}

Shape Carriage(Color paint, bool engine) {
    const Shape windows = Box({0.05f, 0.9f, 1.2f}, kGlass).Row(6, {0, 0, 2}).At(1.51f, 2.3f, 0).Paired();
    Shape carriage{RoundedBox({3, 3.1f, 13.6f}, 0.4f, paint).At(0, 2.15f, 0),
                   Box({3.04f, 0.3f, 13.2f}, kWhite).At(0, 1.4f, 0),
                   windows,
                   Box({2.2f, 0.5f, 11}, kSilver).At(0, 3.7f, 0),
                   Box({2.4f, 0.5f, 1.6f}, kSlate).At(0, 0.45f, 5).Paired(),
                   Box({2.4f, 0.5f, 1.6f}, kSlate).At(0, 0.45f, -5)};
    // The body ends at z = 6.8, so glass and lamps centred at 6.82 lie on its front.
    if (engine) {
        carriage.Add(Box({2.4f, 0.9f, 0.05f}, kGlass).At(0, 2.6f, 6.82f));
        carriage.Add(Box({0.5f, 0.3f, 0.08f}, kCream).At(0.9f, 1.3f, 6.82f).Paired());
        carriage.Add(Box({3.06f, 0.5f, 2}, kYellow).At(0, 1.2f, 5.9f));
    }
    return carriage;
}

Shape Rails(float length) {
    constexpr float kSleeperSpacing = 2.5f;
    // Rounds down: 10 gives 4 sleepers, at -1.25, -3.75, -6.25 and -8.75, and under 2.5 gives
    // none. The half step at both ends keeps the spacing when such pieces are joined.
    const int sleepers = static_cast<int>(length / kSleeperSpacing);
    return {Box({0.16f, 0.16f, length}, kSilver).At(0.72f, 0.18f, -length / 2).Paired(),
            Box({2.4f, 0.12f, 0.5f}, kBrown).Row(sleepers, {0, 0, kSleeperSpacing}).At(0, 0.06f, -length / 2)};
}

Shape BusStop(Color roof) {
    return {Box({0.12f, 2.6f, 0.12f}, kSlate).At(1.3f, 1.3f, 0).Row(2, {0, 0, 2.8f}).At(0, 0, 0),
            Box({0.12f, 2.6f, 0.12f}, kSlate).At(-0.2f, 1.3f, 0).Row(2, {0, 0, 2.8f}),
            RoundedBox({2, 0.16f, 3.4f}, 0.06f, roof).At(0.55f, 2.66f, 0),
            Box({0.05f, 1.6f, 3}, kGlass.WithAlpha(0.9f)).At(1.3f, 1.4f, 0),
            Box({0.8f, 0.1f, 2.2f}, kWood).At(0.8f, 0.55f, 0),
            Cylinder(0.06f, 3.2f, kSlate, 6).At(-0.9f, 1.6f, 2.2f),
            Puck(0.42f, 0.1f, 0.03f, roof, 12).Turned(0, 0, 90).At(-0.9f, 3.1f, 2.2f),
            Puck(0.3f, 0.12f, 0.03f, kWhite, 12).Turned(0, 0, 90).At(-0.9f, 3.1f, 2.2f)};
}

Shape GuardRail(float length, Color beam) {
    constexpr float kPostSpacing = 4;
    // A length of 12 gives 3 posts, at -4, 0 and 4; below 4 there is a beam but no post.
    const int posts = static_cast<int>(length / kPostSpacing);
    return {Box({0.14f, 0.7f, 0.14f}, kSlate).Row(posts, {0, 0, kPostSpacing}).At(0, 0.35f, 0),
            Box({0.12f, 0.3f, length}, beam).At(0.08f, 0.62f, 0),
            Box({0.5f, 0.12f, length}, kSilver).At(0.1f, 0.06f, 0)};
}

Shape LaneLine(float length) {
    constexpr float kDash = 3;
    // A dash and its gap take 6, so both 12 and 17 give two dashes, at -3 and 3.
    const int dashes = static_cast<int>(length / (2 * kDash));
    return Sheet(0.22f, kDash, kWhite).Row(dashes, {0, 0, 2 * kDash}).At(0, 0.04f, 0);
}

Shape SpeechBubble(Color color) {
    // The tail starts at y = -0.75, inside the disc of radius 1, so the two join without a gap.
    return {Puck(1, 0.2f, 0.06f, color, 16).Turned(90, 0, 0),
            Extrude({{-0.3f, 0}, {0.3f, 0}, {-0.4f, -0.6f}}, 0.18f, color).At(0, -0.75f, 0)};
}

}
