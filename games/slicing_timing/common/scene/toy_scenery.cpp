/*
 * Lays out a meadow centred on x = 0 from half the width of the play area and its bottom edge. The
 * hills and the grass are each built as one shape and hung up as a backdrop, while every cloud is
 * an object of its own. Scatter, fed with the loop index, varies the sizes and places.
 */
#include "games/slicing_timing/common/scene/toy_scenery.h"

#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::slicing_timing {
namespace {

using namespace kit;

/// Far enough behind the play plane that nothing in play passes through it.
constexpr float kHillsDepth = 6;
constexpr float kCloudsDepth = 12;
constexpr float kGrassHeight = 1.2f;
constexpr int kClouds = 5;

Shape Hills(float halfWidth, float bottom) {
    Shape hills;
    const float span = 2 * halfWidth + 8;
    for (int i = 0; i < 5; ++i) {
        // Each hill sits in the middle of a fifth of the span. With a halfWidth of 6 the span is
        // 20 and the centres are -8, -4, 0, 4 and 8.
        const float x = -span / 2 + span * (static_cast<float>(i) + 0.5f) / 5;
        const float radius = 3 + 2 * Scatter(i, 3);
        const Color color = i % 2 == 0 ? kGreen : kLime;
        // Odd hills stand one unit further back, so that overlapping neighbours do not share a
        // depth.
        hills.Add(Hill(radius, 2 + 2 * Scatter(i, 5), color).At(x, bottom, kHillsDepth + static_cast<float>(i % 2)));
    }
    for (int i = 0; i < 4; ++i) {
        const float x = -halfWidth + 2 * halfWidth * Scatter(i, 11);
        hills.Add(RoundTree(i % 2 == 0 ? kGreen : kMint, i).Scaled(0.7f).At(x, bottom, kHillsDepth - 1));
    }
    return hills;
}

Shape Grass(float halfWidth, float bottom) {
    const float width = 2 * halfWidth + 8;
    // Lowered by half its height, 0.6, to bring its top level with `bottom`, where the plants
    // stand.
    Shape grass = Box({width, kGrassHeight, 2}, kGrass).At(0, bottom - kGrassHeight / 2, 1);
    for (int i = 0; i < 9; ++i) {
        const float x = -halfWidth + 2 * halfWidth * static_cast<float>(i) / 8;
        grass.Add((i % 3 == 0 ? Flower(kPink) : GrassTuft(kLime)).At(x, bottom, 0.6f));
    }
    return grass;
}

}

void FlatMeadow(float halfWidth, float bottom) {
    Object& scenery = NewObject("Scenery");
    Backdrop(scenery, "Hills", Shared(Hills, halfWidth, bottom));
    Backdrop(scenery, "Grass", Shared(Grass, halfWidth, bottom));
    for (int i = 0; i < kClouds; ++i) {
        const float x = -halfWidth + 2 * halfWidth * Scatter(i, 7);
        const float y = bottom + 9 + 9 * Scatter(i, 9);
        Unlit(scenery, "Cloud", Shared(Cloud, i), {x, y, kCloudsDepth});
    }
}

}
