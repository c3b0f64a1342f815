#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"

namespace recess {

/// A flat region to paint, known by the distance to its edge: negative inside, never larger than the true distance.
class Figure {
public:
    using Points = std::vector<Vector2>;

    explicit Figure(std::function<float(Vector2)> distance) : m_Distance(std::move(distance)) {}

    static Figure Everywhere();
    /// Everything above the height `y`.
    static Figure Above(float y);
    static Figure Circle(Vector2 centre, float radius);
    static Figure Ellipse(Vector2 centre, Vector2 radii);
    static Figure Box(Vector2 centre, Vector2 size, float cornerRadius = 0);
    static Figure Polygon(const Points& corners);
    /// Several closed outlines; one that runs against its surrounding outline cuts a hole.
    static Figure Outlines(const std::vector<Points>& outlines);
    /// A star about the origin with one tip straight up.
    static Figure Star(int tips, float outerRadius, float innerRadius);
    /// A line through the points, with round ends and joins.
    static Figure Stroke(const Points& points, float width);
    /// A stroke along a circle, anticlockwise from `fromDegrees`, where 0 is to the right.
    static Figure Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float width);
    /// A letter or an icon of the fonts, centred on the origin. `size` is that of the font.
    static Figure Glyph(char32_t code, float size);

    float Distance(Vector2 point) const { return m_Distance(point); }

    /// Union, intersection and difference.
    Figure operator|(const Figure& other) const;
    Figure operator&(const Figure& other) const;
    Figure operator-(const Figure& other) const;

    /// Pushed outward, which rounds its corners, or inward when negative.
    Figure Grown(float by) const;
    /// A band along the edge: a circle gives a ring.
    Figure Edge(float width) const;
    Figure Moved(Vector2 by) const;
    /// Turned anticlockwise about the origin.
    Figure Turned(float degrees) const;
    Figure Scaled(float factor) const;
    /// The right half together with its mirror image.
    Figure Mirrored() const;

private:
    std::function<float(Vector2)> m_Distance;
};

}
