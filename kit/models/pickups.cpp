/*
 * Builds the prizes, the balls and the two halves of the treasure chest from primitives, coloured
 * by height, by angle or part by part. Most are a single merged shape; the chest comes as a box
 * and a lid that share the hinge point and the spacing of their gold bands, so change those in
 * both.
 */
#include "kit/models/pickups.h"

#include <cmath>

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {
namespace {

/// The cross-section of the chest's lid, in a slab `depth` thick.
Shape LidArch(float radius, float depth, Color color) {
    constexpr int kSteps = 8;
    std::vector<Vector2> outline;
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = Radians(180.0f * i / kSteps);
        // Half an ellipse from +x over the top to -x; Extrude closes it with the flat underside.
        outline.push_back({radius * std::cos(angle), 0.85f * radius * std::sin(angle)});
    }
    return Extrude(outline, depth, color);
}

}

Shape DiamondPickup() {
    // Facets of unequal brightness glitter even in flat light.
    return Gem(0.5f, kDiamond).PaintedBy([](Vector3 at) {
        // The gem is widest at 0.3 * 0.5 = 0.15, so the facets above that get the larger lift. The
        // sine changes sign every 45 degrees, the width of one of the gem's eight sides, so
        // neighbours alternate.
        return kDiamond.Lighter((at.y > 0.15f ? 0.3f : 0) + (std::sin(4 * std::atan2(at.z, at.x)) > 0 ? 0.25f : 0));
    });
}

Shape StarPickup() {
    return Star(0.55f, 0.42f, kGold).Graded(kGold, kYellow);
}

Shape CoinPickup() {
    // One face of the coin, from the rim inwards; the disc is slightly wider than the hole it
    // fills, so no gap shows.
    const Shape side = Lathe({{0.5f, 0}, {0.49f, 0.07f}, {0.41f, 0.08f}, {0.38f, 0.04f}}, kYellow, 16)
                           .Add(Disc(0.39f, kGold, 16).At(0, 0.04f, 0));
    // Around(2) adds the opposite face. The one star is 0.15 thick to each side of the middle and
    // so stands out of both sunken faces at 0.04.
    return {side.Turned(90, 0, 0).Around(2), Star(0.4f, 0.3f, kYellow)};
}

Shape KeyPickup() {
    return Shape{Torus(0.17f, 0.07f, kGold, 14).Turned(90, 0, 0).At(0, 0.27f, 0),
                 Capsule(0.06f, 0.64f, kGold, 8).At(0, -0.19f, 0), Torus(0.07f, 0.035f, kGold, 8, 4).At(0, 0, 0),
                 Box({0.2f, 0.085f, 0.08f}, kGold).Row(2, {0, 0.15f, 0}).At(0.12f, -0.34f, 0)}
        .Graded(kGold, kYellow);
}

Shape Trophy() {
    // Past the lip at 0.5 the profile runs back down to the axis, which hollows the bowl. It is
    // open below at -0.36, exactly where the top of the base closes it.
    const Shape cup = Lathe({{0.2f, -0.36f},
                             {0.06f, -0.26f},
                             {0.06f, -0.1f},
                             {0.24f, 0.04f},
                             {0.32f, 0.25f},
                             {0.34f, 0.5f},
                             {0.29f, 0.5f},
                             {0, 0.2f}},
                            kGold);
    return {Shape{cup, Tube(Bend({0.3f, 0.4f, 0}, {0.74f, 0.38f, 0}, {0.22f, 0.04f, 0}, 6), 0.04f, kGold, 5).Paired()}
                .Graded(kGold, kYellow),
            Box({0.48f, 0.14f, 0.48f}, kBrown).At(0, -0.43f, 0)};
}

Shape Basketball(Color leather, Color seams) {
    const auto seam = [seams](float radius) { return Torus(radius, 0.018f, seams, 20, 3); };
    // A smaller circle off the centre still lies on the ball: 0.37 and 0.317 give a distance of
    // about 0.487, the radius of the large seams.
    return {Sphere(0.49f, leather, 20), seam(0.487f), seam(0.487f).Turned(0, 0, 90),
            seam(0.37f).At(0, 0.317f, 0).Turned(0, 0, 90).Paired()};
}

Shape BeachBall() {
    return Sphere(0.5f, kWhite, 18).PaintedBy([](Vector3 at) {
        // An angle of 30 gives 210 / 60, segment 3, painted Bright(1); 90 gives segment 4, which
        // is white. Exactly 180 gives 6, also white. Each segment spans three of the ball's 18
        // sides, so borders follow the mesh.
        const int segment = static_cast<int>((Degrees(std::atan2(at.z, at.x)) + 180) / 60);
        return segment % 2 == 0 || std::abs(at.y) > 0.475f ? kWhite : Bright(segment / 2);
    });
}

Shape ChestBox() {
    return {RoundedBox({0.68f, 0.46f, 0.96f}, 0.04f, kWood).Graded(kBrown, kWood).At(0, 0.23f, 0),
            Box({0.73f, 0.46f, 0.12f}, kGold).Row(2, {0, 0, 0.66f}).At(0, 0.23f, 0),
            Box({0.74f, 0.07f, 1.02f}, kGold).At(0, 0.445f, 0),
            Sheet(0.6f, 0.88f, kBrown.Darker(0.4f)).At(0, 0.485f, 0),
            Dome(0.26f, kYellow, 7).Scaled(1, 0.6f, 1.4f).Roughened(0.015f, 1).At(0, 0.48f, 0)};
}

Shape ChestLid() {
    const Shape lock{RoundedBox({0.08f, 0.24f, 0.2f}, 0.04f, kYellow),
                     Capsule(0.028f, 0.11f, kInk, 6).At(0.028f, 0, 0)};
    // Modelled about its middle and then moved by 0.35, which puts the back edge on the origin for
    // the hinge.
    return Shape{LidArch(0.35f, 0.97f, kWood), LidArch(0.38f, 0.12f, kGold).Row(2, {0, 0, 0.66f}).At(0, -0.004f, 0),
                 lock.At(0.39f, -0.02f, 0)}
        .At(-kChestHinge.x, 0, 0);
}

}
