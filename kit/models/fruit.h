#pragma once

#include <span>

#include "kit/models/shape.h"

// Juicy fruits with their cut pieces, a bomb and a see-through blender. Each fruit is about 0.9 across and centred on
// the origin.
namespace recess::kit {

struct FruitLook {
    Color Skin;
    Color Flesh;
    /// A leaf on a stem, or a plain nub.
    bool Leaf;
    /// Stretched along y, as a pear or a lemon.
    float Stretch;
};

/// An apple, an orange, a lime, a plum and a watermelon.
std::span<const FruitLook> Fruits();

Shape WholeFruit(const FruitLook& look);
/// Half of a fruit, its cut face toward -x.
Shape FruitHalf(const FruitLook& look);
/// A round slice from the middle of a fruit.
Shape FruitSlice(const FruitLook& look);
/// A round black bomb with a fuse, about 0.9 across.
Shape Bomb();

/// The blender's glass: open at the top, its bottom on the origin, `height` tall.
Shape BlenderGlass(float radius, float height);
/// The motor block under the glass, with its buttons; its top is at the origin.
Shape BlenderBase(float radius);
/// A lid wider than the glass, with a knob; its underside is on the origin.
Shape BlenderLid(float radius);

}
