/*
 * Puts together a sheep and a fence from simple solids. The leg is a shape of its own, with its
 * hip at the origin, so that turning it swings it from the hip.
 */
#include "kit/models/farm.h"

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {

Shape SheepBody() {
    Shape body;
    // Wool in puffs around a round body.
    body.Add(Sphere(0.42f, kWhite, 10).Scaled(1, 0.85f, 1.25f).At(0, 0.75f, 0));
    // The puffs are centred near the surface of the round body, so they merge with it and bulge
    // out as wool.
    for (const Vector3& puff : {Vector3{0.25f, 0.95f, 0.3f}, Vector3{-0.25f, 0.95f, 0.25f}, Vector3{0.2f, 0.9f, -0.35f},
                                Vector3{-0.22f, 0.92f, -0.3f}, Vector3{0, 1.08f, 0}})
        body.Add(Sphere(0.24f, kSnow, 8).At(puff));
    body.Add(Sphere(0.2f, kInk.Lighter(0.15f), 10).Scaled(0.9f, 1, 1.2f).At(0, 0.95f, 0.58f));
    body.Add(Sphere(0.17f, kSnow, 8).At(0, 1.13f, 0.5f));
    body.Add(Sphere(0.07f, kInk, 6).Scaled(1.6f, 0.6f, 0.8f).At(0.2f, 0.98f, 0.5f).Paired());
    body.Add(Sphere(0.045f, kWhite, 6).At(0.08f, 1.0f, 0.74f).Paired());
    return body;
}

Shape SheepLeg() {
    return {Cylinder(0.06f, 0.42f, kInk.Lighter(0.15f), 6).At(0, -0.21f, 0),
            Sphere(0.07f, kInk, 6).At(0, -0.42f, 0.02f)};
}

// The rails are 1.02 long for a panel of 1, so panels set one unit apart overlap by 0.02 and show
// no gap.
Shape FencePanel() {
    return {RoundedBox({0.08f, 0.1f, 1.02f}, 0.03f, kWood).At(0, 0.75f, 0),
            RoundedBox({0.08f, 0.1f, 1.02f}, 0.03f, kWood).At(0, 0.4f, 0)};
}

Shape FencePost() {
    return {Cylinder(0.07f, 0.95f, kWood.Darker(0.15f), 6).At(0, 0.47f, 0),
            Cone(0.09f, 0.1f, kWood.Darker(0.25f), 6).At(0, 0.98f, 0)};
}

}
