/*
 * Puts two small models together from primitives, each part moved into place about the origin.
 */
#include "kit/models/slope.h"

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {

Shape Snowboard(Color deck) {
    Shape board{RoundedBox({0.42f, 0.06f, 1.6f}, 0.03f, deck).At(0, -0.03f, 0)};
    board.Add(Shape{Box({0.44f, 0.02f, 0.5f}, kWhite).At(0, 0.005f, 0)});
    board.Add(RoundedBox({0.3f, 0.12f, 0.18f}, 0.04f, kInk).At(0, 0.06f, 0.3f).Row(2, {0, 0, -0.6f}));
    return board;
}

Shape RailPost(float height, Color color) {
    // Lifting the post by half its height puts its foot on the ground.
    return {Cylinder(0.06f, height, color, 6).At(0, height / 2, 0), Puck(0.2f, 0.08f, 0.02f, kSlate, 8)};
}

}
