/*
 * Composes plants, weather and land from the primitives, mostly by sweeping small profiles with
 * Lathe and then scaling, turning and merging the results. Parts are modelled near the origin and
 * moved into place last, so the order of the calls in a chain matters. Many parts sink into each
 * other or into the ground, which hides their open ends. Variation comes from Scatter and
 * Roughened, driven by the seed, and Strew spreads finished props over a ring.
 */
#include "kit/models/nature.h"

#include <cmath>

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {
namespace {

constexpr int kGroundSides = 48;

Shape Trunk(float height) {
    // The profile does not reach radius 0, so the trunk is open at both ends: the ground hides the
    // lower one and the foliage has to cover the upper one.
    return Lathe({{0.3f, 0}, {0.18f, 0.25f}, {0.14f, height}}, kBrown, 7);
}

/// Darker below and sunnier above, which gives foliage depth for free.
Shape AsFoliage(const Shape& shape, Color leaves) {
    return shape.Graded(leaves.Darker(0.14f), Lerp(leaves, kCream, 0.25f));
}

Shape PineTiers(Color skirt, Color tip) {
    const Shape tier{Lathe({{0, 0.1f}, {0.9f, 0}, {1, 0.12f}, {0.72f, 0.45f}}, skirt, 9),
                     Lathe({{0.72f, 0.45f}, {0, 1.4f}}, tip, 9)};
    // With nine sides a step is 40 degrees, so turning the middle tier by 20 sets its edges
    // between those of its neighbours. The top tier ends at 2.3 + 0.85 * 1.4, about 3.5.
    return {Trunk(0.9f), tier.Scaled(1.15f).At(0, 0.6f, 0), tier.Scaled(0.9f).Turned(0, 20, 0).At(0, 1.5f, 0),
            tier.Scaled(0.65f, 0.85f, 0.65f).At(0, 2.3f, 0)};
}

/// Arches from the origin along +z, folded along its spine.
Shape PalmFrond() {
    // Four steps give five points, one for each entry of kWidths.
    const std::vector<Vector3> spine = Bend({0, 0, 0}, {0, 0.8f, 0.9f}, {0, -0.45f, 1.7f}, 4);
    constexpr float kWidths[] = {0.05f, 0.3f, 0.38f, 0.28f, 0.02f};
    // The outer edge lies below the spine by 0.45 of the width, which makes the fold. This is the
    // +x half; Paired supplies the other.
    const auto edge = [&](int i) { return spine[i] + Vector3(1, -0.45f, 0) * kWidths[i]; };
    Shape half;
    for (int i = 0; i < 4; ++i) half.AddFace({spine[i], spine[i + 1], edge(i + 1), edge(i)}, kGreen);
    return half.Paired().TwoSided();
}

}

Shape RoundTree(Color leaves, int seed) {
    const Shape crown{Sphere(1.05f, leaves, 12).At(0, 2.45f, 0), Sphere(0.7f, leaves, 10).At(0.75f, 1.9f, 0.1f),
                      Sphere(0.6f + 0.2f * Scatter(0, seed), leaves, 10).At(-0.7f, 1.95f, -0.25f)};
    // Size and yaw draw from different Scatter indices, so that one does not follow from the
    // other.
    return Shape{Trunk(1.7f), AsFoliage(crown, leaves)}.Turned(0, 360 * Scatter(1, seed), 0);
}

Shape PineTree(Color needles) {
    return PineTiers(needles, needles.Lighter(0.12f));
}

Shape SnowyPine() {
    return PineTiers(kTeal.Darker(0.2f), kSnow);
}

Shape PalmTree() {
    constexpr Vector3 kTop(0.6f, 3.1f, 0);
    // The trunk's pull is at half the height of its top, so its six sections rise evenly by 3.1 /
    // 6, about 0.517. Bands of 0.52 therefore change about once a section: a height of 0.3 gives
    // band 0, plain wood, and 0.8 gives band 1, the darker one.
    const auto rings = [](Vector3 at) { return static_cast<int>(at.y / 0.52f) % 2 == 0 ? kWood : kWood.Darker(0.12f); };
    const Shape fronds{PalmFrond().Scaled(1.3f, 1.15f, 1.15f).Around(7),
                       PalmFrond().Scaled(0.85f).Turned(-25, 30, 0).Around(3)};
    return {TaperedTube(Bend({0, 0, 0}, {0, 1.55f, 0}, kTop, 6), 0.24f, 0.13f, kWood).PaintedBy(rings),
            AsFoliage(fronds, kGreen).At(kTop), Sphere(0.16f, kBrown, 5).At(0.2f, -0.15f, 0).Around(3).At(kTop)};
}

Shape Bush(Color leaves) {
    return AsFoliage(
        {Sphere(0.45f, leaves, 8).At(0, 0.3f, 0), Sphere(0.31f, leaves, 7).At(0.42f, 0.18f, 0.05f).Paired()}, leaves);
}

Shape Flower(Color petals) {
    const Shape bloom{Lathe({{0, -0.03f}, {0.085f, 0}, {0, 0.03f}}, petals, 6).At(0, 0, 0.11f).Around(5),
                      Lathe({{0.065f, 0}, {0, 0.05f}}, kGold, 6)};
    return {Lathe({{0.025f, 0}, {0.015f, 0.33f}}, kGreen, 3), bloom.Turned(-35, 0, 0).At(0, 0.34f, 0),
            GrassTuft(kGreen).Scaled(0.7f)};
}

Shape GrassTuft(Color color) {
    return Lathe({{0.05f, 0}, {0, 0.28f}}, color, 3).Turned(22, 0, 0).At(0, 0, 0.03f).Around(3);
}

Shape Mushroom(Color cap) {
    // Lies 0.002 outside the cap's radius of 0.27. Turning it about the cap's centre slides it
    // over the surface, and it is added before the cap is flattened so that it is flattened too.
    const Shape spot = Disc(0.05f, kWhite, 6).At(0, 0.272f, 0);
    return {Lathe({{0.12f, 0}, {0.08f, 0.28f}}, kCream, 7),
            Shape{Dome(0.27f, cap, 10), spot.Turned(50, 0, 0).Around(5), spot}.Scaled(1, 0.8f, 1).At(0, 0.26f, 0)};
}

Shape Rock(Color color, int seed) {
    return Sphere(0.5f, color, 7).Roughened(0.06f, seed).Scaled(1, 0.75f, 0.85f).At(0, 0.16f, 0);
}

Shape Cactus() {
    // Starts on the body's axis, so that the joint is buried inside the body.
    const Shape arm = Tube(Bend({0, 0, 0}, {0.62f, -0.08f, 0}, {0.58f, 0.6f, 0}, 4), 0.16f, kGreen);
    const Shape body{Capsule(0.27f, 2.2f, kGreen, 8).At(0, 0.9f, 0), arm.At(0, 0.95f, 0),
                     arm.Scaled(-1, 1, 1).At(0, 0.65f, 0)};
    return {AsFoliage(body, kGreen), Sphere(0.11f, kPink, 5).At(0.08f, 2.0f, 0)};
}

Shape Snowman() {
    const Shape coal = Sphere(0.045f, kInk, 5);
    return {Sphere(0.55f, kSnow, 10).At(0, 0.42f, 0),
            Sphere(0.38f, kSnow, 10).At(0, 1.18f, 0),
            Torus(0.3f, 0.09f, kRed, 10, 4).At(0, 0.93f, 0),
            coal.At(0.13f, 1.29f, 0.32f).Paired(),
            coal.Row(2, {0, 0.22f, -0.06f}).At(0, 0.58f, 0.5f),
            Cone(0.07f, 0.3f, kOrange, 6).Turned(90, 0, 0).At(0, 1.18f, 0.34f),
            Tube({{0.4f, 0.7f, 0}, {0.95f, 1.1f, 0}}, 0.035f, kBrown, 4).Paired(),
            Lathe({{0, 0}, {0.36f, 0}, {0.36f, 0.04f}, {0.23f, 0.04f}, {0.25f, 0.38f}, {0, 0.38f}}, kInk, 10)
                .At(0, 1.49f, 0)};
}

Shape Cloud(int seed) {
    Shape cloud;
    constexpr float kRadii[] = {0.45f, 0.95f, 0.68f, 0.4f};
    constexpr float kPlaces[] = {-1.25f, -0.35f, 0.65f, 1.35f};
    for (int i = 0; i < 4; ++i) {
        const float radius = kRadii[i] + 0.15f * Scatter(i, seed);
        // A puff reaches 0.55 of its radius below its own origin, and the offset cancels that, so
        // every puff rests at height -0.6: a radius of 1 is moved by -0.05 and a radius of 0.5 by
        // -0.325.
        cloud.Add(
            Lathe(
                {{0, -0.55f}, {0.75f, -0.52f}, {0.97f, -0.25f}, {0.98f, 0.15f}, {0.82f, 0.57f}, {0.48f, 0.88f}, {0, 1}},
                kWhite, 8)
                .Scaled(radius)
                .At(kPlaces[i], 0.55f * radius - 0.6f, 0));
    }
    return cloud.Turned(0, seed % 2 * 180, 0).Graded(kLilac.Lighter(0.7f), kWhite);
}

Shape Hill(float radius, float height, Color color) {
    return Lathe({{1, 0}, {0.85f, 0.4f}, {0.6f, 0.75f}, {0.3f, 0.94f}, {0, 1}}, color, 16)
        .Graded(color, color.Lighter(0.2f))
        .Scaled(radius, height, radius);
}

Shape Mountain(float radius, float height, Color rock, Color peak, int seed) {
    // Painted and roughened at unit size, so the 0.66 of the snow line is a share of the height,
    // whatever the mountain measures. The profile starts at -0.1 to keep the uneven foot below the
    // ground.
    return Lathe({{1, -0.1f}, {0.62f, 0.35f}, {0.42f, 0.56f}, {0.24f, 0.78f}, {0, 1}}, rock, 8)
        .PaintedBy([&](Vector3 at) { return at.y > 0.66f ? peak : rock; })
        .Roughened(0.045f, seed)
        .Scaled(radius, height, radius);
}

Shape GroundDisc(float radius, Color top, Color side) {
    // The insets are fixed lengths, so the radius has to be well above 0.3. The side ends at -0.3
    // and the top starts at -0.34, an overlap that leaves no gap between them.
    return {Lathe({{0, -0.8f}, {radius - 0.3f, -0.8f}, {radius - 0.12f, -0.3f}}, side, kGroundSides),
            Lathe({{radius - 0.12f, -0.34f}, {radius, -0.24f}, {radius, -0.1f}, {radius - 0.12f, 0}, {0, 0}}, top,
                  kGroundSides)};
}

Shape FloatingIsland(float radius, Color top, Color rock) {
    const Shape root = Lathe({{0, -0.95f}, {0.3f, -0.7f}, {0.62f, -0.42f}, {0.84f, -0.18f}, {0.88f, 0}}, rock, 12)
                           .Graded(rock.Darker(0.2f), rock)
                           .Roughened(0.035f, 1);
    // The root is open at its top, so it is lowered by the roughening, scaled like the root
    // itself. At a radius of 5 its rim lies at -0.575 and 4.4 out, inside the slab.
    return {GroundDisc(radius, top, rock), root.Scaled(radius).At(0, -0.4f - 0.035f * radius, 0)};
}

Shape Strew(const std::vector<Shape>& props, const Spread& spread) {
    Shape result;
    // No props, or a count of 0 or less, gives an empty shape; the test also keeps the modulo
    // below from dividing by 0.
    for (int i = 0; i < spread.Count && !props.empty(); ++i) {
        // Four separate draws for each copy: angle, distance, size and spin.
        const auto draw = [&](int which) { return Scatter(4 * i + which, spread.Seed); };
        // Each copy keeps to the middle of its own slot. With 8 copies over 360 degrees a slot is
        // 45 wide, so for draws from 0 to 1 the first lands between 9 and 36 and the second
        // between 54 and 81.
        const float yaw = std::lerp(spread.FromAngle, spread.ToAngle, (i + 0.2f + 0.6f * draw(0)) / spread.Count);
        const float distance = std::lerp(spread.InnerRadius, spread.OuterRadius, draw(1));
        const Shape prop =
            props[i % props.size()].Scaled(spread.Scale * (0.8f + 0.4f * draw(2))).Turned(0, 360 * draw(3), 0);
        // The prop has its own spin already; it is moved out along +z and then swung about the
        // origin to its yaw.
        result.Add(prop.At(0, 0, distance).Turned(0, yaw, 0));
    }
    return result;
}

}
