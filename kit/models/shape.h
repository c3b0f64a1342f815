#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace recess::kit {

/// Coloured triangles that are composed into one mesh. Every change gives a new shape, so that a model is one
/// expression: `Shape{Sphere(1, kRed).At(0, 2, 0), Cylinder(0.1f, 2, kWood).At(0, 1, 0)}`.
class Shape {
public:
    struct Corner {
        Vector3 Position;
        Vector3 Normal;
        Color Paint;
    };

    std::vector<Corner> Corners;
    /// Three corners per triangle, clockwise when seen from outside.
    std::vector<std::uint32_t> Indices;

    Shape() = default;
    Shape(std::initializer_list<Shape> parts);

    Shape& Add(const Shape& part);
    /// Adds a flat convex face whose points run clockwise when seen from outside.
    Shape& AddFace(const std::vector<Vector3>& points, Color color);

    [[nodiscard]] Shape At(Vector3 offset) const;
    [[nodiscard]] Shape At(float x, float y, float z) const { return At({x, y, z}); }
    /// Turned about the origin by Euler angles in degrees.
    [[nodiscard]] Shape Turned(float pitch, float yaw, float roll) const;
    /// Scaled about the origin; a negative factor mirrors.
    [[nodiscard]] Shape Scaled(float x, float y, float z) const;
    [[nodiscard]] Shape Scaled(float factor) const { return Scaled(factor, factor, factor); }

    /// This shape and its mirror image in x: eyes, wheels, horns.
    [[nodiscard]] Shape Paired() const;
    /// `count` copies spread evenly around the y axis: petals, spokes.
    [[nodiscard]] Shape Around(int count) const;
    /// `count` copies, each `step` from the last, centred on this one: pickets, windows.
    [[nodiscard]] Shape Row(int count, Vector3 step) const;

    [[nodiscard]] Shape Painted(Color color) const;
    /// Each triangle takes the colour that `paint` gives for its centre: stripes, checks, snow caps.
    [[nodiscard]] Shape PaintedBy(const std::function<Color(Vector3)>& paint) const;
    /// Blends from `bottom` at the lowest corner to `top` at the highest.
    [[nodiscard]] Shape Graded(Color bottom, Color top) const;

    /// With flat triangles in place of smooth shading.
    [[nodiscard]] Shape Faceted() const;
    /// Faceted, with corners pushed up to `amount` out of place, the same way for the same seed.
    [[nodiscard]] Shape Roughened(float amount, int seed) const;
    /// Visible from behind as well: leaves, flags.
    [[nodiscard]] Shape TwoSided() const;

    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    /// Opposite corners of the box around the shape; zero when it is empty.
    Vector3 Min() const;
    Vector3 Max() const;
};

/// A repeatable number in [0, 1) for scattering scenery, which leaves the game's generator alone.
float Scatter(int index, int seed = 0);

}
