/*
 * Composes each arena model from a few primitives placed in the model's own space. The scene
 * builder's colliders, muzzle and health figure are set to these sizes by hand, so a change here
 * needs one there.
 */
#include "games/arena/tanks/scene/tank_models.h"

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::tanks {

using namespace kit;

Shape TankHull() {
    const Shape track = Shape{RoundedBox({0.9f, 0.9f, 4.4f}, 0.4f, kInk).At(0, 0.45f, 0),
                              Cylinder(0.3f, 0.95f, kSilver, 10).Turned(0, 0, 90).At(0, 0.45f, 0).Row(4, kForward)};
    // The tracks' centres at 1.35 plus half their width of 0.9 give 1.8 a side, the 3.6 of the
    // hull's collider.
    return {track.At(1.35f, 0, 0).Paired(), RoundedBox({2.2f, 0.8f, 3.8f}, 0.3f, kWhite).At(0, 0.95f, 0),
            RoundedBox({2.4f, 0.18f, 4}, 0.08f, kSilver).At(0, 1.3f, 0),
            Box({0.5f, 0.25f, 0.2f}, kYellow).At(0.7f, 1.05f, 1.9f).Paired()};
}

Shape TankTurret() {
    // The barrel is 2.4 long around z 1.8, so it ends at 3; the collar around that point ends at
    // 3.2.
    return {RoundedBox({1.8f, 0.8f, 2}, 0.38f, kWhite).At(0, 0.35f, -0.1f), Dome(0.55f, kSilver).At(0, 0.75f, -0.5f),
            Cylinder(0.22f, 2.4f, kSilver, 10).Turned(90, 0, 0).At(0, 0.4f, 1.8f),
            Cylinder(0.3f, 0.4f, kInk, 10).Turned(90, 0, 0).At(0, 0.4f, 3)};
}

Shape Gravestone() {
    return {RoundedBox({1.6f, 2.2f, 0.6f}, 0.5f, kSilver).At(0, 1.1f, 0),
            Box({0.9f, 0.2f, 0.1f}, kSlate).At(0, 1.5f, -0.32f), Box({0.2f, 0.8f, 0.1f}, kSlate).At(0, 1.35f, -0.32f),
            Disc(1.4f, kBrown).At(0, 0.02f, 0)};
}

Shape Crate() {
    return {RoundedBox({2, 2, 2}, 0.25f, kWhite).At(0, 1, 0),
            RoundedBox({2.1f, 0.3f, 2.1f}, 0.1f, kCream).At(0, 0.35f, 0),
            RoundedBox({2.1f, 0.3f, 2.1f}, 0.1f, kCream).At(0, 1.65f, 0)};
}

Shape MissileShape() {
    return {Capsule(0.32f, 1.6f, kWhite).Turned(90, 0, 0), Cone(0.34f, 0.5f, kRed).Turned(90, 0, 0).At(0, 0, 0.8f),
            Box({0.9f, 0.08f, 0.35f}, kRed).At(0, 0, -0.6f), Box({0.08f, 0.9f, 0.35f}, kRed).At(0, 0, -0.6f)};
}

/// A chunky coin that stays cheap when hundreds lie about.
Shape GoldPiece() {
    return {Puck(0.42f, 0.16f, 0.05f, kGold, 10), Cylinder(0.26f, 0.2f, kYellow, 8)};
}

Shape ArenaFloor(float radius) {
    // The bank runs from -1.5 down to -7.5, below the sea at -6, so no gap shows. The rings lie
    // 0.03 above the grass to keep them from flickering.
    return {Puck(radius, 3, 0.6f, kGrass, 48).At(0, -1.5f, 0),
            Cylinder(radius - 1, 6, kBrown, 48).At(0, -4.5f, 0).Graded(kBrown.Darker(0.3f), kBrown),
            Ring(10, 10.6f, kLime, 40).At(0, 0.03f, 0), Ring(22, 22.6f, kLime, 48).At(0, 0.03f, 0)};
}

}
