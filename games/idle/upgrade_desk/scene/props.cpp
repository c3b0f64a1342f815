/*
 * Models the park's props from simple coloured solids. Small private shapes such as the lemon
 * slice, crate and coin stack are reused by the public ones, which park.cpp turns into meshes.
 * Most props are built upwards from y = 0, so they can be set on the ground or a counter by
 * position alone, and decorated fronts face -z, towards the camera. Parts that meet are placed by
 * half their height, so changing a size means moving its neighbours too.
 */
#include "games/idle/upgrade_desk/scene/props.h"

#include "kit/models/nature.h"
#include "kit/models/primitives.h"
#include "kit/models/town.h"
#include "kit/palette.h"

namespace recess::idle::props {

using namespace kit;

namespace {

Shape SmallLemon() {
    return Sphere(0.15f, kYellow, 6).Scaled(1.25f, 1, 1);
}

/// Faces -z.
Shape LemonSlice(float radius) {
    const Shape segment = Extrude({{0, 0.1f}, {-0.26f, 0.72f}, {0, 0.8f}, {0.26f, 0.72f}}, 0.2f, kYellow);
    // Rind, pith and segments are 0.12, 0.16 and 0.2 thick. Each inner layer is thicker than the
    // one around it, so it stands out instead of sharing a surface with it. The slice is built
    // with radius 1 and scaled at the end, which scales its thickness as well.
    const Shape slice{Cylinder(1, 0.12f, kGold, 16), Cylinder(0.88f, 0.16f, kCream, 16),
                      segment.Turned(90, 0, 0).Around(7)};
    return slice.Turned(90, 0, 0).Scaled(radius);
}

Shape Jug() {
    // The body's profile ends at (0.17, 0.44), exactly where the collar's begins, so the two join
    // without a gap.
    return {Lathe({{0, 0}, {0.2f, 0}, {0.24f, 0.2f}, {0.17f, 0.44f}}, kYellow, 10),
            Lathe({{0.17f, 0.44f}, {0.2f, 0.56f}, {0, 0.5f}}, kSnow, 10),
            Tube(Bend({0.17f, 0.46f, 0}, {0.5f, 0.4f, 0}, {0.22f, 0.14f, 0}), 0.035f, kSnow)};
}

Shape Crate() {
    // The band is 0.02 wider and deeper than the crate, so it shows by 0.01 on each side.
    return {RoundedBox({0.85f, 0.45f, 0.65f}, 0.04f, kWood).At(0, 0.23f, 0),
            Box({0.87f, 0.06f, 0.67f}, kBrown).At(0, 0.23f, 0),
            SmallLemon().Row(3, {0.25f, 0, 0}).Row(2, {0, 0, 0.26f}).At(0, 0.5f, 0)};
}

/// `count` boards side by side along x, in two colours by turns.
Shape Stripes(const Shape& board, int count, float pitch, Color odd, Color even) {
    Shape stripes;
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0: seven boards at a pitch of 0.36 run from -1.08 to 1.08. An
        // even count puts the middle between two boards.
        const float x = pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        // Repaints the board, so the colour it came with does not matter. Board 0 takes `even`,
        // and with an odd count the last one does too, which makes both ends match.
        stripes.Add(board.Painted(i % 2 == 0 ? even : odd).At(x, 0, 0));
    }
    return stripes;
}

Shape CoinStack(int coins) {
    constexpr float kThickness = 0.11f;
    Shape stack;
    for (int i = 0; i < coins; ++i) {
        // The added half places a coin by its centre: coin 0 sits at 0.055 and rests on the
        // ground, coin 1 at 0.165. Scatter shifts coins sideways only, so they stay stacked face
        // to face.
        const Vector3 place(0.08f * Scatter(i, coins), kThickness * (static_cast<float>(i) + 0.5f), 0);
        stack.Add(Cylinder(0.22f, kThickness, i % 2 == 0 ? kGold : kYellow, 8).At(place));
    }
    return stack;
}

}

Shape Plaza() {
    const Shape flowers = Strew({Flower(kPink), GrassTuft(kGreen), Flower(kWhite), Flower(kYellow)},
                                {.Count = 14, .InnerRadius = 4.6f, .OuterRadius = 6, .FromAngle = 130, .ToAngle = 230});
    return {Sheet(30, 1.5f, kSand).At(0, 0.01f, -1.7f), Puck(4.3f, 0.06f, 0.02f, kSand, 40),
            Ring(3.7f, 3.9f, kCream, 40).At(0, 0.04f, 0), flowers,
            Strew({Bush(kGreen), Bush(kLime)}, {7, 4.9f, 5.3f, -65, 65, 0.8f})};
}

Shape LemonadeDesk() {
    return {Stripes(Box({0.36f, 0.85f, 0.9f}, kWhite), 7, 0.36f, kWhite, kTeal).At(0, 0.43f, 0),
            RoundedBox({2.85f, 0.14f, 1.15f}, 0.05f, kWood).At(0, kDeskHeight - 0.07f, 0),
            LemonSlice(0.33f).At(0, 0.45f, -0.47f),
            Jug().At(0.95f, kDeskHeight, 0),
            Cup().Row(2, {0.32f, 0, 0}).At(-0.9f, kDeskHeight, -0.1f),
            Box({1, 0.45f, 0.7f}, kBrown).At(0, 0.22f, 1)};
}

Shape Cup() {
    return {Lathe({{0, 0}, {0.09f, 0}, {0.13f, 0.3f}, {0, 0.3f}}, kYellow, 8),
            Cylinder(0.14f, 0.04f, kWhite, 8).At(0, 0.3f, 0),
            Cylinder(0.02f, 0.3f, kRed, 4).Turned(0, 0, -14).At(0.04f, 0.42f, 0)};
}

Shape Lemon() {
    // Half an outline as radius and height, closed by a radius of 0 at both ends. The lathe stands
    // the lemon on its tip, and the turn of 78 degrees lays it almost on its side.
    const std::vector<Vector2> profile{{0, -0.56f},   {0.08f, -0.53f}, {0.14f, -0.44f}, {0.3f, -0.29f}, {0.38f, -0.1f},
                                       {0.38f, 0.1f}, {0.3f, 0.29f},   {0.14f, 0.44f},  {0.08f, 0.53f}, {0, 0.56f}};
    return {Lathe(profile, kYellow, 14).Turned(0, 0, 78),
            Sphere(0.2f, kGreen, 8).Scaled(1, 0.25f, 0.5f).Turned(0, 0, 35).At(0.2f, 0.44f, 0)};
}

Shape Crates() {
    // The third crate is raised by 0.46 to rest on the second, whose box ends at 0.23 + 0.225 =
    // 0.455.
    return {Crate(), Crate().Turned(0, 15, 0).At(0.1f, 0, 0.75f), Crate().Turned(0, -10, 0).At(0.1f, 0.46f, 0.75f)};
}

Shape Awning() {
    const Shape strip{Box({0.44f, 0.08f, 1.7f}, kWhite).Turned(-20, 0, 0),
                      Cylinder(0.22f, 0.08f, kWhite, 10).Turned(90, 0, 0).At(0, -0.33f, -0.8f)};
    // The pitch equals the strip's width of 0.44, so the strips touch and form one cloth 3.08
    // wide.
    return {Stripes(strip, 7, 0.44f, kWhite, kCoral).At(0, kAwningTop - 0.3f, 0.55f),
            Cylinder(0.06f, 2.8f, kCream, 6).At(1.35f, 1.4f, 0).Paired(),
            Cylinder(0.06f, 3.2f, kCream, 6).At(1.35f, 1.6f, 1.3f).Paired()};
}

Shape Tank() {
    // The parts stack without gaps: the base reaches 0.6, the tank spans 0.6 to 1.7, and the dome
    // starts at 1.7.
    return {Puck(0.55f, 0.6f, 0.08f, kPink, 12).At(0, 0.3f, 0), Cylinder(0.48f, 1.1f, kYellow).At(0, 1.15f, 0),
            Dome(0.52f, kPink).At(0, 1.7f, 0), LemonSlice(0.26f).At(0, 1.2f, -0.49f),
            Tube(Bend({0.1f, 2, 0}, {0.1f, 2.9f, 0}, {-0.5f, 2.8f, 0}), 0.07f, kWhite)};
}

Shape Shop() {
    return {House(kYellow.Lighter(0.5f), kTeal).Scaled(1.35f, 1.5f, 1), LemonSlice(0.5f).At(0, 4, -1.6f)};
}

Shape CafeTable() {
    return {Parasol(kBlue).Scaled(0.55f, 0.8f, 0.55f), Puck(0.5f, 0.08f, 0.03f, kWhite, 12).At(0, 0.6f, 0),
            Cup().At(0.2f, 0.64f, -0.2f), Spectator(2).Turned(0, -25, 0).At(-0.7f, 0, -0.2f),
            Spectator(5).Turned(0, 25, 0).At(0.7f, 0, -0.2f)};
}

Shape Balloons() {
    return {Balloon(kRed).Turned(0, 0, 14), Balloon(kBlue).Turned(0, 0, -14), Balloon(kPink).Scaled(1.2f),
            Puck(0.18f, 0.2f, 0.05f, kSlate, 8).At(0, 0.1f, 0)};
}

Shape Garlands() {
    constexpr Vector3 kLeftTop(-4.2f, 4.2f, 0), kRightTop(4.2f, 4.2f, 0);
    const Shape pole{Cylinder(0.07f, 4.3f, kWhite, 6).At(0, 2.15f, 0), Sphere(0.16f, kGold, 8).At(0, 4.35f, 0)};
    return {pole.At(kRightTop.x, 0, 0).Paired(), Bunting(kLeftTop, kRightTop)};
}

Shape Audience() {
    Shape audience = Bench(kCoral);
    for (const int seat : {-1, 0, 1}) {
        audience.Add(Spectator(8 + seat).At(0.58f * static_cast<float>(seat), 0.3f, -0.1f));
    }
    return audience;
}

Shape WheelStand() {
    // The legs stand at z = 0.4, behind the wheel, while park.cpp hangs the gondolas at -0.4, so
    // the two do not collide as the wheel turns.
    return Tube({{1.6f, 0, 0.4f}, {0, kWheelHub, 0.4f}}, 0.14f, kPurple).Paired();
}

Shape Wheel() {
    const Shape spokes = Box({0.08f, 0.08f, 2 * kWheelRadius}, kWhite).Around(8);
    // Modelled lying flat and then turned upright as a whole, so that it can spin about z.
    return Shape{Torus(kWheelRadius, 0.09f, kPink, 24, 4), Torus(kWheelRadius / 2, 0.06f, kWhite, 16, 4), spokes,
                 Cylinder(0.4f, 0.5f, kGold, 10)}
        .Turned(90, 0, 0);
}

Shape Gondola(int index) {
    // The origin is the point where it hangs from the rim, so everything lies below 0, down to
    // -0.95.
    return {Cone(0.42f, 0.3f, Bright(index), 8).At(0, -0.3f, 0), Cylinder(0.04f, 0.4f, kWhite, 4).At(0, -0.45f, 0),
            Lathe({{0, -0.95f}, {0.3f, -0.9f}, {0.42f, -0.58f}, {0, -0.58f}}, Bright(index), 8)};
}

Shape VendingMachine() {
    return {RoundedBox({1, 1.8f, 0.8f}, 0.1f, kIndigo).At(0, 0.9f, 0),
            Box({0.76f, 0.9f, 0.06f}, kSky.Lighter(0.5f)).At(0, 1.15f, -0.39f),
            Cup().Scaled(0.7f).Row(3, {0.23f, 0, 0}).Row(2, {0, 0.42f, 0}).At(0, 0.96f, -0.45f),
            Box({0.5f, 0.22f, 0.06f}, kInk).At(0, 0.35f, -0.39f), LemonSlice(0.3f).At(0, 1.95f, -0.2f)};
}

Shape LemonTree(int seed) {
    constexpr int kLemons = 9;
    constexpr float kCrown = 1.15f;
    Shape crown = Sphere(kCrown, kGreen, 9).Roughened(0.08f, seed);
    for (int i = 0; i < kLemons; ++i) {
        // Yaw runs from -88 to 88 degrees in steps of 22, so the lemons stay on the side facing
        // -z. Pitch cycles through -12, 20 and 52 to spread them over three heights.
        const float yaw = 22 * static_cast<float>(i - kLemons / 2), pitch = 32 * static_cast<float>(i % 3) - 12;
        // Each lemon is first moved out to the crown's surface and then turned about its centre.
        // Turning before moving would leave them all in one spot.
        crown.Add(SmallLemon().Scaled(1.15f).At(0, 0, -kCrown).Turned(pitch + 10 * Scatter(i, seed), yaw, 0));
    }
    return {Cylinder(0.17f, 1.6f, kBrown, 6).At(0, 0.8f, 0), crown.At(0, 2.4f, 0)};
}

Shape Savings() {
    return {CoinStack(8), CoinStack(5).At(-0.42f, 0, -0.1f), CoinStack(3).At(-0.1f, 0, -0.42f),
            CoinStack(4).At(0.42f, 0, -0.15f)};
}

Shape Mill() {
    return {Lathe({{0, 0}, {1.2f, 0}, {0.75f, 4.2f}, {0, 4.2f}}, kCream, 8).Faceted(),
            Cone(1.05f, 1.2f, kRed, 8).At(0, 4.2f, 0), Box({0.5f, 0.6f, 0.3f}, kBlue).At(0, 2.2f, -0.85f)};
}

Shape Sails() {
    // The spar is 2.2 long and centred at 1.1, so its inner end meets the hub and Around swings it
    // from there.
    const Shape sail{Box({0.1f, 0.1f, 2.2f}, kBrown).At(0, 0, 1.1f),
                     Box({0.6f, 0.04f, 1.6f}, kYellow).At(0.33f, 0, 1.4f)};
    return Shape{sail.Around(4), Sphere(0.22f, kRed, 8)}.Turned(90, 0, 0);
}

}
