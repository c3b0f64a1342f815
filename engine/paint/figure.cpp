/*
 * Describes shapes as functions that answer how far a point is from the edge, and builds new
 * shapes by wrapping such functions. Making a figure at most prepares a list of segments; each
 * `Distance` call then runs through the whole chain of functions. Every operator copies its
 * operands, so a figure outlives the parts it was made from. Moving, turning and scaling change
 * the point that is asked about, the opposite way, and leave the shape alone. `Painter::Fill`
 * skips pixels by these distances, so an answer may be too small but not too large.
 */
#include "engine/paint/figure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/text/fonts.h"

namespace recess {
namespace {

constexpr float kFar = 1e6f;

struct Segment {
    // The lower limit keeps a segment without length from dividing by zero; its `Step` is then
    // zero and it acts as a point.
    Segment(Vector2 from, Vector2 to)
        : From(from), To(to), Step((to - from) / std::max(glm::dot(to - from, to - from), 1e-12f)) {}

    float SquaredDistance(Vector2 point) const {
        const Vector2 offset = point - From;
        // The share of the way is held between 0 and 1, so points past an end measure to that end.
        // From (0, 0) to (4, 0), the point (6, 3) has a share of 1.5, held at 1, and a gap of (2,
        // 3): 13 squared.
        const Vector2 gap = offset - (To - From) * std::min(std::max(glm::dot(offset, Step), 0.f), 1.f);
        return glm::dot(gap, gap);
    }

    /// +1 or -1 when the segment crosses the ray going right from the point, upward or downward.
    int Winding(Vector2 point) const {
        // A corner at exactly the point's height counts as below for both its segments, so an
        // outline passing through it is not counted twice. Level segments end here too, which
        // keeps the division below from zero.
        if ((From.y <= point.y) == (To.y <= point.y)) return 0;
        const float crossing = From.x + (point.y - From.y) * (To.x - From.x) / (To.y - From.y);
        if (crossing <= point.x) return 0;
        return To.y > From.y ? 1 : -1;
    }

    Vector2 From;
    Vector2 To;
    /// The direction over the length, so that a dot product gives the share of the way along.
    Vector2 Step;
};

// Compares squares and takes one root at the end. Without segments the answer is `kFar`.
float Nearest(const std::vector<Segment>& segments, Vector2 point) {
    float nearest = kFar * kFar;
    for (const Segment& segment : segments) nearest = std::min(nearest, segment.SquaredDistance(point));
    return std::sqrt(nearest);
}

Vector2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}

Figure Figure::Everywhere() {
    return Figure([](Vector2) { return -kFar; });
}

Figure Figure::Above(float y) {
    return Figure([y](Vector2 point) { return y - point.y; });
}

Figure Figure::Circle(Vector2 centre, float radius) {
    return Figure([=](Vector2 point) { return glm::distance(point, centre) - radius; });
}

Figure Figure::Ellipse(Vector2 centre, Vector2 radii) {
    const float shorter = std::min(radii.x, radii.y);
    // Measures against a unit circle and scales back by the shorter radius, which can only fall
    // short. With radii 4 and 2, the point (8, 0) gives 2, though the edge is 4 away.
    return Figure([=](Vector2 point) { return (glm::length((point - centre) / radii) - 1) * shorter; });
}

Figure Figure::Box(Vector2 centre, Vector2 size, float cornerRadius) {
    return Figure([=](Vector2 point) {
        // `beyond` is how far the point lies past each side, with the box drawn in by the corner
        // radius. For a size of (4, 2) with sharp corners, the point (5, 0) gives (3, -1) and a
        // distance of 3; the centre gives (-2, -1) and -1.
        const Vector2 beyond = glm::abs(point - centre) - size / 2.f + cornerRadius;
        return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
    });
}

Figure Figure::Polygon(const Points& corners) {
    return Outlines({corners});
}

Figure Figure::Outlines(const std::vector<Points>& outlines) {
    std::vector<Segment> segments;
    for (const Points& outline : outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // The remainder joins the last corner to the first, so outlines need not repeat it.
            segments.emplace_back(outline[i], outline[(i + 1) % outline.size()]);
        }
    }
    return Figure([segments = std::move(segments)](Vector2 point) {
        int winding = 0;
        for (const Segment& segment : segments) winding += segment.Winding(point);
        // An inner outline that runs the other way brings the sum back to 0, a hole; one that runs
        // the same way makes it 2 and stays filled.
        return Nearest(segments, point) * (winding == 0 ? 1.f : -1.f);
    });
}

Figure Figure::Star(int tips, float outerRadius, float innerRadius) {
    Points corners;
    for (int i = 0; i < 2 * tips; ++i) {
        // Corners alternate between tip and notch, half a tip's angle apart: five tips give ten
        // corners at steps of 36 degrees.
        const float degrees = 90 + 180 * static_cast<float>(i) / static_cast<float>(tips);
        corners.push_back(Heading(degrees) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return Polygon(corners);
}

Figure Figure::Stroke(const Points& points, float width) {
    std::vector<Segment> segments;
    // Fewer than two points make no segment, and the stroke is then far from everywhere.
    for (std::size_t i = 1; i < points.size(); ++i) segments.emplace_back(points[i - 1], points[i]);
    return Figure(
        [segments = std::move(segments), width](Vector2 point) { return Nearest(segments, point) - width / 2; });
}

Figure Figure::Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    constexpr int kSteps = 24;
    Points points;
    for (int i = 0; i <= kSteps; ++i) {
        points.push_back(centre + radius * Heading(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / kSteps)));
    }
    return Stroke(points, width);
}

Figure Figure::Glyph(char32_t code, float size) {
    Fonts& fonts = Fonts::Installed();
    const GlyphMetrics& glyph = fonts.Metrics(code);
    // The centring must come before the scaling, since the metrics are measured in the font's own
    // unscaled units.
    return Outlines(fonts.Outlines(code)).Moved(-(glyph.Min + glyph.Max) / 2.f).Scaled(size);
}

Figure Figure::operator|(const Figure& other) const {
    return Figure([self = *this, other](Vector2 at) { return std::min(self.Distance(at), other.Distance(at)); });
}

Figure Figure::operator&(const Figure& other) const {
    return Figure([self = *this, other](Vector2 at) { return std::max(self.Distance(at), other.Distance(at)); });
}

Figure Figure::operator-(const Figure& other) const {
    return Figure([self = *this, other](Vector2 at) { return std::max(self.Distance(at), -other.Distance(at)); });
}

Figure Figure::Grown(float by) const {
    return Figure([self = *this, by](Vector2 at) { return self.Distance(at) - by; });
}

Figure Figure::Edge(float width) const {
    return Figure([self = *this, width](Vector2 at) { return std::abs(self.Distance(at)) - width / 2; });
}

Figure Figure::Moved(Vector2 by) const {
    return Figure([self = *this, by](Vector2 at) { return self.Distance(at - by); });
}

Figure Figure::Turned(float degrees) const {
    // Turns the point back by the same angle. For 90 degrees `right` is (0, 1), and the point (0,
    // 2) is looked up at (2, 0).
    return Figure([self = *this, right = Heading(degrees)](Vector2 at) {
        return self.Distance({glm::dot(at, right), at.y * right.x - at.x * right.y});
    });
}

Figure Figure::Scaled(float factor) const {
    // The distance is multiplied back into the new units: a unit circle scaled by 3 is 3 away from
    // (6, 0). The factor must be above 0.
    return Figure([self = *this, factor](Vector2 at) { return self.Distance(at / factor) * factor; });
}

Figure Figure::Mirrored() const {
    // Points on the left are looked up on the right, so whatever the figure has left of the axis
    // is lost.
    return Figure([self = *this](Vector2 at) { return self.Distance({std::abs(at.x), at.y}); });
}

}
