/*
 * Models the parts of a jointed figure, each built around the joint it turns about. Features of
 * the face are drawn facing +z, then pushed out to the head's radius and turned into place.
 * Neighbouring parts overlap a little, which hides the seams when a limb moves. Skin and denim are
 * coloured here, while clothes and hair are white to be tinted.
 */
#include "kit/character/body_parts.h"

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit::anatomy {
namespace {

constexpr float kHeadRadius = 0.335f;
constexpr Color kDenim = Color::Hex(0x4A5CB0);

/// The head is a ball, a little wider than high.
Shape Widened(const Shape& shape) {
    return shape.Scaled(1.12f, 0.97f, 1.02f);
}

/// Lays a feature that was drawn facing +z on the face, so many degrees up and to the side.
Shape OnFace(const Shape& feature, float up, float side) {
    // Turning after the push swings the feature about the head's centre. A negative up goes below
    // the middle, as for the cheeks at -17.
    return Widened(feature.At(0, 0, kHeadRadius).Turned(-up, side, 0));
}

/// A shallow bump facing +z.
Shape Spot(float width, float height, Color color, int sides = 8) {
    return Lathe({{1, -0.02f}, {0.85f, 0.006f}, {0, 0.012f}}, color, sides).Turned(90, 0, 0).Scaled(width, height, 1);
}

Shape Dot(float width, float height, Color color) {
    return Disc(1, color, 8).Turned(90, 0, 0).Scaled(width, height, 1);
}

Shape Smile() {
    const Shape mouth = Extrude({{-0.07f, 0.02f},
                                 {-0.058f, -0.018f},
                                 {-0.025f, -0.044f},
                                 {0.025f, -0.044f},
                                 {0.058f, -0.018f},
                                 {0.07f, 0.02f},
                                 {0, 0.012f}},
                                0.012f, Color::Hex(0x7A2F45));
    return {mouth, Dot(0.034f, 0.017f, kCoral).At(0, -0.025f, 0.008f)};
}

}

Shape Shirt() {
    return Lathe({{0.2f, -0.23f}, {0.265f, -0.2f}, {0.255f, -0.04f}, {0.21f, 0.11f}, {0.1f, 0.19f}}, kWhite)
        .Scaled(1, 1, 0.85f);
}

Shape Trousers() {
    // The star lies on the shirt, whose front at this height is 0.255 * 0.85 = 0.217 deep, just
    // behind 0.218. As part of the trousers' mesh it keeps its own white when the shirt is tinted.
    return {Lathe({{0, -0.37f}, {0.19f, -0.33f}, {0.235f, -0.2f}}, kDenim).Scaled(1, 1, 0.85f),
            Star(0.095f, 0.05f, kWhite).Turned(-9, 0, 0).At(0, -0.04f, 0.218f)};
}

Shape Hair() {
    const Shape cap = Lathe(
        {{0.3f, -0.05f}, {0.36f, -0.03f}, {0.342f, 0.125f}, {0.265f, 0.255f}, {0.14f, 0.34f}, {0, 0.365f}}, kWhite, 18);
    const Shape lock = Sphere(0.1f, kWhite, 7).Scaled(1.3f, 0.85f, 0.5f);
    // Tipping the cap back by 44 degrees lifts its front rim clear of the face.
    return Shape{Widened(cap.Turned(-44, 0, 0)), OnFace(lock.Turned(0, 0, 25), 33, -24),
                 OnFace(lock.Turned(0, 0, -30), 35, 10), OnFace(lock.Scaled(0.85f).Turned(0, 0, -50), 29, 40)}
        .At(kHeadCentre);
}

Shape Face(Color skin) {
    const Shape cheek = OnFace(Dot(0.05f, 0.033f, Lerp(skin, kRed, 0.4f)), -17, 38);
    const Shape ear = Sphere(0.065f, skin, 6).Scaled(0.8f, 1, 0.7f).At(0.375f, -0.04f, 0.03f);
    return Shape{Widened(Sphere(kHeadRadius, skin, 18)), cheek.Paired(), ear.Paired(),
                 OnFace(Smile().Scaled(1.15f, 1.15f, 0.6f), -21, 0)}
        .At(kHeadCentre);
}

Shape OpenEyes() {
    // Not Paired, which would mirror the highlight: it stays on the same side of both eyes. At
    // 0.014 it clears the bulge, 0.012 deep.
    const Shape eye{Spot(0.05f, 0.074f, kInk, 10), Dot(0.018f, 0.021f, kWhite).At(0.013f, 0.026f, 0.014f)};
    return {OnFace(eye, 0, 22), OnFace(eye, 0, -22)};
}

Shape DazedEyes() {
    return OnFace(Box({0.14f, 0.032f, 0.02f}, kInk).Turned(0, 0, 45).Paired(), 0, 22).Paired();
}

Shape Sleeve() {
    return Lathe({{0.05f, -0.17f}, {0.104f, -0.16f}, {0.095f, 0}, {0.06f, 0.06f}, {0, 0.075f}}, kWhite, 8);
}

Shape Forearm(Color skin) {
    return Lathe({{0, -0.43f}, {0.06f, -0.41f}, {0.094f, -0.36f}, {0.092f, -0.3f}, {0.068f, -0.25f}, {0.068f, -0.15f}},
                 skin, 8);
}

Shape LegAndShoe() {
    // The hip is 0.7 - 0.28 = 0.42 above the feet, so a shoe at -0.42 has its sole on the ground.
    const Shape shoe = Lathe({{0, 0}, {0.11f, 0}, {0.118f, 0.045f}, {0.085f, 0.125f}, {0, 0.15f}}, kWhite, 8);
    return {Lathe({{0.088f, -0.33f}, {0.112f, -0.02f}, {0.07f, 0.08f}}, kDenim, 8),
            shoe.Scaled(1, 1, 1.45f).At(0, -0.42f, 0.04f)};
}

}
