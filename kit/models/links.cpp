/*
 * Makes the ball and the course pieces for golf. The flat pieces lie at slightly different
 * heights, sand at 0.03, cup at 0.04 and its ring at 0.05, so that none shares a plane with
 * another.
 */
#include "kit/models/links.h"

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {

Shape GolfBall() {
    Shape ball{Sphere(0.5f, kWhite, 14)};
    for (int i = 0; i < 10; ++i) {
        // Turning by unequal steps scatters the ten spots over the ball instead of lining them up.
        const Vector3 at = FromEuler(37.f * i, 71.f * i, 0) * Vector3(0, 0, 0.47f);
        ball.Add(Sphere(0.07f, kSilver, 6).At(at));
    }
    ball.Add(Torus(0.49f, 0.035f, kCoral, 20, 4));
    return ball;
}

Shape GolfFlag(float height, Color pennant) {
    Shape flag{Cylinder(0.12f, height, kCream, 8).At(0, height / 2, 0), Sphere(0.22f, kGold, 8).At(0, height, 0)};
    flag.Add(Extrude({{0, 0}, {2.6f, -0.8f}, {0, -1.6f}}, 0.08f, pennant).At(0.1f, height - 0.25f, 0));
    return flag;
}

Shape GolfCup(float radius) {
    return {Disc(radius, kInk, 20).At(0, 0.04f, 0), Ring(radius, radius + 0.25f, kWhite, 24).At(0, 0.05f, 0)};
}

Shape Bunker(float radius) {
    return Shape{Disc(radius, kSand, 16).At(0, 0.03f, 0)}.Scaled(1, 1, 0.7f);
}

}
