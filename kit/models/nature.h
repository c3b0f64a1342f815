#pragma once

#include "kit/models/shape.h"

// Plants, weather and land. Each stands on the origin unless it says otherwise, and a `seed` picks one of many
// variations. Merge a scene's scenery into one shape: it is then built once and drawn in one call.
namespace recess::kit {

/// The trees are about 3.5 high.
Shape RoundTree(Color leaves, int seed);
Shape PineTree(Color needles);
Shape SnowyPine();
Shape PalmTree();
/// 1.3 wide.
Shape Bush(Color leaves);
/// 0.45 high.
Shape Flower(Color petals);
Shape GrassTuft(Color color);
/// 0.5 high.
Shape Mushroom(Color cap);
/// 1 wide.
Shape Rock(Color color, int seed);
/// 2 high.
Shape Cactus();
/// 1.9 high, facing +z.
Shape Snowman();
/// 3.5 wide, centred on the origin. Best drawn unlit: it carries its own shading.
Shape Cloud(int seed);
Shape Hill(float radius, float height, Color color);
Shape Mountain(float radius, float height, Color rock, Color peak, int seed);
/// A round slab whose top is at height 0.
Shape GroundDisc(float radius, Color top, Color side);
/// A round slab whose top is at height 0, on a rock that tapers away below it.
Shape FloatingIsland(float radius, Color top, Color rock);

/// How copies of a prop are strewn over a ring of ground. Angles are yaws: 0 is +z and 90 is +x.
struct Spread {
    int Count = 8;
    float InnerRadius = 0;
    float OuterRadius = 5;
    float FromAngle = 0;
    float ToAngle = 360;
    float Scale = 1;
    int Seed = 0;
};

/// Copies of `props`, taken in turn, at even angles with some jitter, each turned and sized a little differently.
Shape Strew(const std::vector<Shape>& props, const Spread& spread);

}
