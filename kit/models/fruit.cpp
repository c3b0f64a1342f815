/*
 * Models fruit whole and cut, a bomb and a blender. A FruitLook from the table supplies the
 * colours and proportions, and the fruit shapes and the bomb are all sized from kRadius, so they
 * change together. The blender's three parts take the same radius and meet at fixed heights: the
 * glass stands on y = 0, where the base ends.
 */
#include "kit/models/fruit.h"

#include <array>

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {
namespace {

constexpr float kRadius = 0.45f;

const std::array kFruits{
    FruitLook{.Skin = kRed, .Flesh = kCream, .Leaf = true, .Stretch = 0.95f},
    FruitLook{.Skin = kOrange, .Flesh = kOrange.Lighter(0.35f), .Leaf = false, .Stretch = 1},
    FruitLook{.Skin = kLime, .Flesh = kLime.Lighter(0.45f), .Leaf = true, .Stretch = 1.15f},
    FruitLook{.Skin = kPurple, .Flesh = kYellow.Lighter(0.3f), .Leaf = false, .Stretch = 1.05f},
    FruitLook{.Skin = kGreen, .Flesh = kCoral, .Leaf = false, .Stretch = 1.2f},
};

// Follows the top of the stretched fruit. At a Stretch of 1.2 that top is at 0.54 and the stem is
// centred at 0.59, so its lowest 0.03 is sunk in the skin and leaves no gap.
Shape Stem(const FruitLook& look) {
    Shape stem{Cylinder(0.035f, 0.16f, kBrown, 6).At(0, kRadius * look.Stretch + 0.05f, 0)};
    if (look.Leaf)
        stem.Add(Sphere(0.09f, kGreen, 6)
                     .Scaled(1.4f, 0.35f, 0.8f)
                     .Turned(0, 0, 25)
                     .At(0.1f, kRadius * look.Stretch + 0.1f, 0));
    return stem;
}

}

// The span views a static array, so it stays valid while the program runs.
std::span<const FruitLook> Fruits() {
    return kFruits;
}

Shape WholeFruit(const FruitLook& look) {
    return {Sphere(kRadius, look.Skin, 14).Scaled(1, look.Stretch, 1), Stem(look)};
}

Shape FruitHalf(const FruitLook& look) {
    const Shape skin = Dome(kRadius, look.Skin, 14).Scaled(1, look.Stretch, 1).Turned(0, 0, 90);
    const Shape face = Disc(kRadius * 0.9f, look.Flesh, 14).Scaled(1, 1, 1).Turned(0, 0, -90).At(-0.005f, 0, 0);
    return {skin, face.Scaled(1, look.Stretch, 1), Sphere(0.05f, look.Skin.Darker(0.3f), 6).At(-0.02f, 0, 0)};
}

// Stretch is left out, so slices of every fruit are equally large and round. The flesh lies at
// 0.065, just clear of the skin's half thickness of 0.06.
Shape FruitSlice(const FruitLook& look) {
    return {Puck(kRadius * 0.85f, 0.12f, 0.04f, look.Skin, 14).Turned(0, 0, 90),
            Disc(kRadius * 0.75f, look.Flesh, 14).Turned(0, 0, 90).At(0.065f, 0, 0).TwoSided()};
}

// The white ball's centre is about 0.42 from the middle, inside the radius of 0.45, so only a cap
// of it shows, as a glint.
Shape Bomb() {
    return {Sphere(kRadius, kInk, 14), Sphere(0.12f, kWhite.WithAlpha(1), 6).At(-0.18f, 0.2f, -0.32f),
            Cylinder(0.12f, 0.14f, kSlate, 8).At(0, kRadius + 0.02f, 0),
            Tube({{0, kRadius + 0.08f, 0}, {0.08f, kRadius + 0.22f, 0}, {0.18f, kRadius + 0.28f, 0}}, 0.03f, kSand),
            Star(0.12f, 0.04f, kYellow, 6).At(0.2f, kRadius + 0.3f, 0)};
}

// The profile ends at the rim instead of returning to the axis, which leaves the top open. Both
// sides are drawn because the inner wall is seen through the glass.
Shape BlenderGlass(float radius, float height) {
    return Lathe({{0, 0}, {radius * 0.86f, 0}, {radius * 0.95f, height * 0.5f}, {radius, height}},
                 kSky.Lighter(0.55f).WithAlpha(0.35f), 20)
        .TwoSided();
}

Shape BlenderBase(float radius) {
    return {
        Lathe({{0, -1.1f}, {radius * 1.05f, -1.1f}, {radius * 1.1f, -0.6f}, {radius * 0.95f, 0}, {0, 0}}, kCoral, 20),
        Puck(radius * 0.9f, 0.12f, 0.04f, kSilver, 20).At(0, -0.06f, 0),
        Sphere(0.11f, kYellow, 8).Scaled(1, 1, 0.5f).At(-0.3f, -0.6f, -radius * 1.02f),
        Sphere(0.11f, kMint, 8).Scaled(1, 1, 0.5f).At(0.3f, -0.6f, -radius * 1.02f)};
}

Shape BlenderLid(float radius) {
    return {Puck(radius * 1.15f, 0.18f, 0.06f, kCoral, 20).At(0, 0.09f, 0), Sphere(0.16f, kCream, 10).At(0, 0.26f, 0)};
}

}
