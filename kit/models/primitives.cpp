/*
 * Generates the basic solids as corners with normals and colours, plus triangles that index them.
 * Round shapes are made of circles of corners: AddCircle lays one down and Stitch joins it to the
 * one before, with Lathe doing this for a whole profile and many solids being just a profile
 * handed to it. Boxes make one side and let SixSides repeat it, while Extrude cuts its outline
 * into triangles with Fill. Triangles run counter-clockwise seen from outside, so the order of
 * points in profiles and faces decides which way a surface looks.
 */
#include "kit/models/primitives.h"

#include <algorithm>
#include <cmath>

namespace recess::kit {
namespace {

/// Neighbouring parts of a profile are shaded as one when the cosine between them is above this.
constexpr float kSmoothCosine = 0.45f;

Vector2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// The direction of step `i` of `count` around a circle; the last step is exactly the first.
Vector2 Spoke(int i, int count) {
    // The modulo makes the last step use angle 0 instead of a rounded full turn, so the seam
    // closes without a crack.
    return OnCircle(2 * kPi * (i % count) / count);
}

/// Appends an arc to a profile; angles are in half turns from the outward direction, rising.
void AddArc(std::vector<Vector2>& profile, Vector2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        profile.push_back(centre + OnCircle(kPi * (from + (to - from) * i / steps)) * radius);
    }
}

/// Joins two rows of `count` corners with triangles, leaving out those without area.
void Stitch(Shape& shape, std::size_t lower, std::size_t upper, int count) {
    const auto add = [&shape](std::size_t a, std::size_t b, std::size_t c) {
        const Vector3 origin = shape.Corners[a].Position;
        const Vector3 u = shape.Corners[b].Position - origin;
        const Vector3 v = shape.Corners[c].Position - origin;
        // The limit is relative to the longer edge, so small shapes are not thinned out. It drops
        // the triangles that collapse at a pole, also where rounding leaves the pole's radius a
        // hair away from 0.
        if (Length(Cross(u, v)) <= 1e-5f * std::max(Dot(u, u), Dot(v, v))) return;
        for (std::size_t index : {a, b, c}) shape.Indices.push_back(static_cast<std::uint32_t>(index));
    };
    for (int i = 0; i + 1 < count; ++i) {
        add(lower + i, upper + i, upper + i + 1);
        add(lower + i, upper + i + 1, lower + i + 1);
    }
}

/// Adds the circle of corners that one point of a profile sweeps, and gives the index of the first.
std::size_t AddCircle(Shape& shape, Vector2 point, Vector2 normal, Color color, int sides) {
    const std::size_t first = shape.Corners.size();
    // One corner more than there are sides, since the first position is repeated at the end.
    // Callers count on this: a row is sides + 1 corners long, and the previous row starts that far
    // back.
    for (int i = 0; i <= sides; ++i) {
        const Vector2 spoke = Spoke(i, sides);
        shape.Corners.push_back({{spoke.x * point.x, point.y, spoke.y * point.x},
                                 {spoke.x * normal.x, normal.y, spoke.y * normal.x},
                                 color});
    }
    return first;
}

/// One side of a shape made six times over, once for each side of a cube.
template <typename MakeSide>
Shape SixSides(MakeSide makeSide) {
    Shape shape;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            Vector3 out(0), across(0);
            out[axis] = sign;
            across[(axis + 1) % 3] = 1;
            // The third direction is derived from the other two, so it flips along with the sign
            // and both opposite sides come out facing outwards.
            makeSide(shape, out, across, Cross(across, out));
        }
    }
    return shape;
}

/// Positive when `b` lies counter-clockwise of `a`.
float Twist(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether the corner at `i` of a counter-clockwise outline can be cut off without cutting across the outline.
bool IsEar(const std::vector<Vector2>& outline, std::size_t i) {
    const std::size_t count = outline.size();
    const Vector2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
    // A corner that bends inwards or runs straight on is no ear.
    if (Twist(b - a, c - b) <= 0) return false;
    // Another corner inside the triangle, or on its border, would be cut off with it. Corners are
    // compared by value, so a repeat of one of the three does not count.
    return std::ranges::none_of(outline, [&](Vector2 p) {
        return p != a && p != b && p != c && Twist(b - a, p - a) >= 0 && Twist(c - b, p - b) >= 0 &&
               Twist(a - c, p - c) >= 0;
    });
}

/// Fills a counter-clockwise outline with triangles that face +z.
Shape Fill(std::vector<Vector2> outline, Color color) {
    Shape shape;
    // Cuts off the first ear it finds and hands the rest, one corner shorter, to itself: five
    // corners give three triangles. Fewer than three corners end the recursion. The outline has to
    // run counter-clockwise, since ears are recognised by their left turn.
    for (std::size_t i = 0; i < outline.size() && outline.size() >= 3; ++i) {
        if (!IsEar(outline, i)) continue;
        const std::size_t count = outline.size();
        shape.AddFace({{outline[(i + count - 1) % count], 0}, {outline[i], 0}, {outline[(i + 1) % count], 0}}, color);
        outline.erase(outline.begin() + i);
        shape.Add(Fill(std::move(outline), color));
        // The outline has been moved away, so the loop must not go on with it.
        break;
    }
    return shape;
}

}

Shape Box(Vector3 size, Color color) {
    const Vector3 half = size / 2.0f;
    return SixSides([&](Shape& shape, Vector3 out, Vector3 u, Vector3 v) {
        shape.AddFace({(out - u - v) * half, (out - u + v) * half, (out + u + v) * half, (out + u - v) * half}, color);
    });
}

Shape RoundedBox(Vector3 size, float radius, Color color) {
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // The box that remains when the rounding is taken off every side. The clamp above keeps it
    // from turning negative; at the limit it is flat and Stitch drops the empty cells.
    const Vector3 core = size / 2.0f - radius;
    return SixSides([&](Shape& shape, Vector3 out, Vector3 u, Vector3 v) {
        // Which corner of the core each line of the grid belongs to, and how far it leans over the edge.
        constexpr std::pair<float, float> kLines[] = {{-1, -1}, {-1, 0}, {1, 0}, {1, 1}};
        const std::size_t first = shape.Corners.size();
        for (auto [sideV, leanV] : kLines) {
            for (auto [sideU, leanU] : kLines) {
                // The outer lines lean halfway towards the next side, which computes the same
                // normal there, so the two sides meet and shade alike. With size 1 and radius 0.1
                // the flat part ends at 0.4, and the shared edge lies at 0.4 + 0.071 in both
                // directions.
                const Vector3 normal = glm::normalize(out + u * leanU + v * leanV);
                shape.Corners.push_back({(out + u * sideU + v * sideV) * core + normal * radius, normal, color});
            }
        }
        // Three by three cells of two triangles make 18 a side, and 108 for the box.
        for (std::size_t row = 0; row < 3; ++row) Stitch(shape, first + row * 4, first + row * 4 + 4, 4);
    });
}

Shape Sphere(float radius, Color color, int sides) {
    return Capsule(radius, 2 * radius, color, sides);
}

Shape Dome(float radius, Color color, int sides) {
    std::vector<Vector2> profile;
    // A quarter turn gets about a quarter of the steps of the full circle, and at least two: 12
    // sides give 3.
    AddArc(profile, {0, 0}, radius, 0, 0.5f, std::max(2, (sides + 2) / 4));
    return {Lathe(profile, color, sides), Disc(radius, color, sides).Scaled(1, -1, 1)};
}

Shape Capsule(float radius, float height, Color color, int sides) {
    // Half the length of the straight part. A height below two radii gives 0, and so a plain
    // sphere that is taller than was asked for.
    const float half = std::max(0.0f, height / 2 - radius);
    const int steps = std::max(2, (sides + 2) / 4);
    Shape shape;
    // Two rounded ends of steps + 1 rows each. With 3 steps the rows stand at -90, -60, -30, 0, 0,
    // 30, 60 and 90 degrees, and the straight wall lies between the two zeros.
    for (int row = 0; row <= 2 * steps + 1; ++row) {
        const bool upper = row > steps;
        // Without a straight part both middle rows coincide, so one is left out and the next row
        // joins the one before it.
        if (row == steps + 1 && half == 0) continue;
        const Vector2 normal = OnCircle(kPi / 2 * (row - steps - upper) / steps);
        const std::size_t first =
            AddCircle(shape, normal * radius + Vector2(0, upper ? half : -half), normal, color, sides);
        if (row > 0) Stitch(shape, first - sides - 1, first, sides + 1);
    }
    return shape;
}

Shape Cylinder(float radius, float height, Color color, int sides) {
    const float half = height / 2;
    return Lathe({{0, -half}, {radius, -half}, {radius, half}, {0, half}}, color, sides);
}

Shape Puck(float radius, float height, float rounding, Color color, int sides) {
    const float half = height / 2;
    // Keeps the bevels from overlapping. At the limit two points of the profile coincide, and
    // Lathe merges them.
    rounding = std::min({rounding, half, radius});
    const float inner = radius - rounding;
    return Lathe(
        {{0, -half}, {inner, -half}, {radius, rounding - half}, {radius, half - rounding}, {inner, half}, {0, half}},
        color, sides);
}

Shape Cone(float radius, float height, Color color, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, color, sides);
}

Shape Torus(float radius, float thickness, Color color, int sides, int tubeSides) {
    Shape shape;
    for (int row = 0; row <= tubeSides; ++row) {
        const Vector2 normal = Spoke(row, tubeSides);
        // Rows run once around the tube, and the last has the positions of the first, which closes
        // it.
        const std::size_t first = AddCircle(shape, Vector2(radius, 0) + normal * thickness, normal, color, sides);
        if (row > 0) Stitch(shape, first - sides - 1, first, sides + 1);
    }
    return shape;
}

Shape Disc(float radius, Color color, int sides) {
    return Ring(0, radius, color, sides);
}

Shape Ring(float innerRadius, float outerRadius, Color color, int sides) {
    // Listed from the outside in, because a profile running inwards faces up; the other order
    // would face down.
    return Lathe({{outerRadius, 0}, {innerRadius, 0}}, color, sides);
}

Shape Sheet(float width, float depth, Color color) {
    const float x = width / 2, z = depth / 2;
    return Shape().AddFace({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, color);
}

Shape Lathe(const std::vector<Vector2>& profile, Color color, int sides) {
    std::vector<Vector2> points = profile;
    // A repeated point would make a part of length 0, whose normal cannot be normalized.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // Normals are weighted by length, so that a short bevel does not bend the shading of a wide flat face.
    const auto outward = [&points](std::size_t i) {
        // The part turned a quarter to its right, with its length kept: a part going straight up
        // faces away from the axis.
        return Vector2(points[i + 1].y - points[i].y, points[i].x - points[i + 1].x);
    };
    // The limit of 0.45 is an angle of about 63 degrees, so a 45 degree bevel is shaded smooth and
    // a right angle stays sharp. The two ends of the profile have one part only and never count as
    // smooth.
    const auto smooth = [&](std::size_t i) {
        return i > 0 && i + 1 < points.size() &&
               Dot(glm::normalize(outward(i - 1)), glm::normalize(outward(i))) > kSmoothCosine;
    };
    const auto normalAt = [&](std::size_t point, std::size_t part) {
        return glm::normalize(smooth(point) ? outward(point - 1) + outward(point) : outward(part));
    };
    Shape shape;
    std::size_t lower = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // At a smooth point the circle made for the part below is used again. At a sharp one a
        // second circle is added in the same place, with this part's own normal. A cylinder's
        // three parts meet at right angles and so take six circles.
        if (!smooth(i)) lower = AddCircle(shape, points[i], normalAt(i, i), color, sides);
        const std::size_t upper = AddCircle(shape, points[i + 1], normalAt(i + 1, i), color, sides);
        Stitch(shape, lower, upper, sides + 1);
        lower = upper;
    }
    return shape;
}

Shape TaperedTube(const std::vector<Vector3>& path, float radius, float endRadius, Color color, int sides) {
    Shape shape;
    // A single point has no direction, and the size below would be divided by 0.
    if (path.size() < 2) return shape;
    const std::size_t last = path.size() - 1;
    // Of length 1 and slanted against all three axes, so that a path starting along an axis still
    // leaves a part of it at right angles.
    Vector3 across(0.6f, 0.48f, 0.64f);
    const auto addCircle = [&](Vector3 centre, Vector3 along, float size, float lean) {
        // Carrying the last circle's direction along keeps the tube from twisting.
        across = Unit(across - along * Dot(across, along));
        const std::size_t first = shape.Corners.size();
        for (int i = 0; i <= sides; ++i) {
            const Vector2 spoke = Spoke(i, sides);
            const Vector3 out = across * spoke.x + Cross(across, along) * spoke.y;
            // A lean of 0 is the wall, with normals pointing out; -1 and 1 are the tips, whose
            // normals point back or forward along the path.
            shape.Corners.push_back({centre + out * size, lean == 0 ? out : along * lean, color});
        }
        if (first > 0) Stitch(shape, first - sides - 1, first, sides + 1);
    };
    for (std::size_t i = 0; i <= last; ++i) {
        // From the previous point to the next, so that the circle at a bend halves the angle.
        // These two must not coincide; at the ends the point itself stands in for the missing
        // neighbour.
        const Vector3 along = Unit(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        const float size = radius + (endRadius - radius) * i / last;
        // A circle of size 0, half a radius beyond the end, closes the tube with a blunt cone.
        if (i == 0) addCircle(path[i] - along * size / 2.0f, along, 0, -1);
        addCircle(path[i], along, size, 0);
        if (i == last) addCircle(path[i] + along * size / 2.0f, along, 0, 1);
    }
    return shape;
}

Shape Tube(const std::vector<Vector3>& path, float radius, Color color, int sides) {
    return TaperedTube(path, radius, radius, color, sides);
}

std::vector<Vector3> Bend(Vector3 from, Vector3 pull, Vector3 to, int steps) {
    std::vector<Vector3> path;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // A quadratic Bezier curve: it touches both ends, while halfway it is midway between
        // `pull` and the middle of the straight line. There are steps + 1 points, and steps must
        // be at least 1.
        path.push_back(glm::mix(glm::mix(from, pull, t), glm::mix(pull, to, t), t));
    }
    return path;
}

Shape Extrude(std::vector<Vector2> outline, float depth, Color color) {
    const auto next = [&outline](std::size_t i) { return outline[(i + 1) % outline.size()]; };
    float area = 0;
    // Adds up twice the signed area, which is negative for a clockwise outline. Fill and the walls
    // below both need it counter-clockwise.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Twist(outline[i], next(i));
    if (area < 0) std::ranges::reverse(outline);

    const float half = depth / 2;
    const Shape front = Fill(outline, color).At(0, 0, half);
    Shape shape{front, front.Scaled(1, 1, -1)};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        shape.AddFace({{outline[i], half}, {outline[i], -half}, {next(i), -half}, {next(i), half}}, color);
    }
    return shape;
}

Shape Star(float radius, float depth, Color color, int points) {
    const auto rim = [&](int i) {
        // Even steps are points and odd ones notches at 0.54 of the radius.
        const Vector2 spoke = Spoke(i, 2 * points) * (i % 2 == 0 ? radius : 0.54f * radius);
        // A quarter turn, which brings step 0 from +x to the top.
        return Vector3(-spoke.y, spoke.x, 0);
    };
    Shape front;
    // The middle is raised and the rim stays at z = 0, where the mirrored back meets it.
    for (int i = 0; i < 2 * points; ++i) front.AddFace({{0, 0, depth / 2}, rim(i), rim(i + 1)}, color);
    return {front, front.Scaled(1, 1, -1)};
}

Shape Gem(float radius, Color color, int sides) {
    // The profile is in units of the radius: 2 wide and 0.85 + 0.78 = 1.63 high, with its widest
    // point at 0.3.
    return Lathe({{0, -0.85f}, {1, 0.3f}, {0.6f, 0.78f}, {0, 0.78f}}, color, sides).Scaled(radius).Faceted();
}

}
