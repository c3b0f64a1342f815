#include "engine/slicing/cap_fill.h"

#include <algorithm>
#include <optional>

namespace recess::slicing {
namespace {

using Polygon = std::vector<LoopPoint>;

// Twice the signed area of the triangle (a, b, c), in double so that long thin caps keep their sign.
double Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

double Area(const Polygon& loop) {
    double twice = 0;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        twice += double(loop[j].At.x) * loop[i].At.y - double(loop[i].At.x) * loop[j].At.y;
    }
    return twice / 2;
}

bool Encloses(const Polygon& loop, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vector2 a = loop[j].At, b = loop[i].At;
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (double(point.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

// Inside or on the edges of a counter-clockwise triangle.
bool InTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 point) {
    return Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
}

// Whether the way from the corner at `index` towards `point` starts inside the polygon.
bool OpensTowards(const Polygon& polygon, std::size_t index, Vector2 point) {
    const std::size_t count = polygon.size();
    const Vector2 before = polygon[(index + count - 1) % count].At, at = polygon[index].At,
                  after = polygon[(index + 1) % count].At;
    const bool leftOfOut = Turn(at, after, point) > 0, leftOfIn = Turn(before, at, point) > 0;
    return Turn(before, at, after) >= 0 ? leftOfOut && leftOfIn : leftOfOut || leftOfIn;
}

// Joins a hole to its outline by a cut from the hole's rightmost point to a corner of the outline that it sees.
bool Bridge(Polygon& outline, const Polygon& hole) {
    const auto rightmost = std::max_element(hole.begin(), hole.end(), [](const LoopPoint& a, const LoopPoint& b) {
        return a.At.x < b.At.x || (a.At.x == b.At.x && a.At.y > b.At.y);
    });
    const Vector2 from = rightmost->At;

    // The nearest crossing of a ray to the right with the outline.
    std::optional<std::size_t> edge;
    double nearest = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i].At, b = outline[(i + 1) % outline.size()].At;
        if (a.y == b.y || std::min(a.y, b.y) > from.y || std::max(a.y, b.y) < from.y) continue;
        const double x = a.x + (double(from.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
        if (x >= from.x && (!edge || x < nearest)) {
            edge = i;
            nearest = x;
        }
    }
    if (!edge) return false;

    const std::size_t count = outline.size();
    const Vector2 hit(float(nearest), from.y);
    const std::size_t first = *edge, second = (*edge + 1) % count;
    std::size_t target = outline[first].At.x > outline[second].At.x ? first : second;
    if (outline[first].At == hit || outline[second].At == hit) target = outline[first].At == hit ? first : second;
    const Vector2 end = outline[target].At;
    if (end != hit) {
        // A corner inside the triangle between the ray and the chosen end would hide it: take the one nearest the ray.
        Vector2 a = from, b = hit, c = end;
        if (Turn(a, b, c) < 0) std::swap(b, c);
        double bestSlope = -2, bestDistance = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vector2 corner = outline[i].At;
            if (corner == end || corner == from || !InTriangle(a, b, c, corner)) continue;
            const Vector2 way = corner - from;
            const double distance = Length(way);
            const double slope = distance > 0 ? way.x / distance : -1;
            if (slope > bestSlope || (slope == bestSlope && distance < bestDistance)) {
                bestSlope = slope;
                bestDistance = distance;
                target = i;
            }
        }
    }
    // Earlier bridges leave a corner twice; take the copy whose inside faces the hole.
    for (std::size_t i = 0; i < count; ++i) {
        if (outline[i].At == outline[target].At && OpensTowards(outline, i, from)) {
            target = i;
            break;
        }
    }

    Polygon joined;
    joined.reserve(count + hole.size() + 2);
    joined.insert(joined.end(), outline.begin(), outline.begin() + std::ptrdiff_t(target) + 1);
    joined.insert(joined.end(), rightmost, hole.end());
    joined.insert(joined.end(), hole.begin(), rightmost + 1);
    joined.insert(joined.end(), outline.begin() + std::ptrdiff_t(target), outline.end());
    outline = std::move(joined);
    return true;
}

// Cuts ears off a counter-clockwise polygon. Where none is clean, as on a cap with bad points, the least bad goes.
void ClipEars(const Polygon& polygon, std::vector<std::uint32_t>& triangles) {
    const std::size_t count = polygon.size();
    if (count < 3) return;
    std::vector<std::size_t> previous(count), next(count);
    for (std::size_t i = 0; i < count; ++i) {
        previous[i] = (i + count - 1) % count;
        next[i] = (i + 1) % count;
    }
    const auto at = [&](std::size_t i) { return polygon[i].At; };
    const auto turn = [&](std::size_t i) { return Turn(at(previous[i]), at(i), at(next[i])); };
    const auto isEar = [&](std::size_t i) {
        if (turn(i) <= 0) return false;
        const Vector2 a = at(previous[i]), b = at(i), c = at(next[i]);
        for (std::size_t j = next[next[i]]; j != previous[i]; j = next[j]) {
            const Vector2 point = at(j);
            if (point != a && point != b && point != c && InTriangle(a, b, c, point)) return false;
        }
        return true;
    };
    const auto cut = [&](std::size_t i) {
        triangles.insert(triangles.end(), {polygon[previous[i]].Id, polygon[i].Id, polygon[next[i]].Id});
        next[previous[i]] = next[i];
        previous[next[i]] = previous[i];
        return previous[i];
    };

    std::size_t left = count, corner = 0, tried = 0;
    while (left > 3) {
        if (isEar(corner)) {
            corner = cut(corner);
            --left;
            tried = 0;
        } else if (++tried > left) {
            std::size_t best = corner;
            for (std::size_t j = next[corner]; j != corner; j = next[j]) {
                if (turn(j) > turn(best)) best = j;
            }
            corner = cut(best);
            --left;
            tried = 0;
        } else {
            corner = next[corner];
        }
    }
    cut(corner);
}

// A hole in nothing comes from a surface turned inside out: it is closed the way it goes.
void FillAlone(const Polygon& hole, std::vector<std::uint32_t>& triangles) {
    Polygon mirrored = hole;
    for (LoopPoint& point : mirrored) point.At.y = -point.At.y;
    ClipEars(mirrored, triangles);
}

}

std::vector<std::uint32_t> FillLoops(const std::vector<std::vector<LoopPoint>>& loops) {
    std::vector<double> areas;
    std::vector<std::size_t> outlines, holes;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        areas.push_back(loops[i].size() < 3 ? 0 : Area(loops[i]));
        if (loops[i].size() < 3) continue;
        (areas[i] < 0 ? holes : outlines).push_back(i);
    }

    std::vector<std::vector<std::size_t>> holesOf(loops.size());
    std::vector<std::uint32_t> triangles;
    for (std::size_t hole : holes) {
        std::optional<std::size_t> owner;
        for (std::size_t outline : outlines) {
            if ((!owner || areas[outline] < areas[*owner]) && Encloses(loops[outline], loops[hole][0].At)) {
                owner = outline;
            }
        }
        if (owner) {
            holesOf[*owner].push_back(hole);
        } else {
            FillAlone(loops[hole], triangles);
        }
    }

    const auto rightmost = [&](std::size_t loop) {
        float x = loops[loop][0].At.x;
        for (const LoopPoint& point : loops[loop]) x = std::max(x, point.At.x);
        return x;
    };
    for (std::size_t outline : outlines) {
        std::vector<std::size_t>& inside = holesOf[outline];
        std::sort(inside.begin(), inside.end(),
                  [&](std::size_t a, std::size_t b) { return rightmost(a) > rightmost(b); });
        Polygon polygon = loops[outline];
        for (std::size_t hole : inside) {
            if (!Bridge(polygon, loops[hole])) FillAlone(loops[hole], triangles);
        }
        ClipEars(polygon, triangles);
    }
    return triangles;
}

}
