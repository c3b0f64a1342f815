/*
 * Checks that flat loops are filled with triangles that cover the outlines, less their holes,
 * exactly once. Each shape is numbered and filled, then judged by three measures together: no
 * triangle is turned over, the areas add up, and the edges cancel out against the loops. None of
 * this depends on which triangles are chosen, so the filling may change its method freely.
 */
#include <map>

#include "engine/slicing/cap_fill.h"
#include "tests/support/engine_test.h"

namespace recess::slicing {
namespace {

using Loops = std::vector<std::vector<LoopPoint>>;

/// Numbers the corners of the loops, all together.
Loops Number(const std::vector<std::vector<Vector2>>& shapes) {
    Loops loops;
    // The count runs on across loops, so an id alone identifies a corner of the whole shape.
    std::uint32_t id = 0;
    for (const auto& shape : shapes) {
        auto& loop = loops.emplace_back();
        for (Vector2 at : shape) loop.push_back({at, id++});
    }
    return loops;
}

std::vector<Vector2> Square(Vector2 centre, float half, bool hole = false) {
    std::vector<Vector2> corners{centre + Vector2(-half, -half), centre + Vector2(half, -half),
                                 centre + Vector2(half, half), centre + Vector2(-half, half)};
    // Reversing the corners makes the loop clockwise, which gives it a negative signed area.
    if (hole) std::reverse(corners.begin(), corners.end());
    return corners;
}

struct Fill {
    const char* Shape;
    std::vector<std::vector<Vector2>> Loops;
};

TEST(CapFill, TilesOutlinesLessTheirHolesOnceOverWithTheLoopsAsItsOnlyEdges) {
    const Fill fills[] = {
        {"square", {Square({0, 0}, 1)}},
        {"square with points along its sides",
         {{{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}}},
        {"two holes side by side", {Square({0, 0}, 3), Square({-1.5f, 0}, 1, true), Square({1.5f, 0}, 1, true)}},
        {"holes above each other, their corners level with the outline's",
         {{{-3, -3}, {3, -3}, {3, -1}, {4, 1}, {3, 3}, {-3, 3}}, Square({0, 0}, 1, true), Square({0, 2}, 0.5f, true)}},
        {"comb with a hole in its back",
         {{{0, 0}, {6, 0}, {6, 1}, {5, 1}, {5, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {1, 4}, {1, 1}, {0, 1}},
          {{3, 0.25f}, {2.5f, 0.25f}, {2.5f, 0.75f}, {3, 0.75f}}}},
        {"island in a hole", {Square({0, 0}, 3), Square({0, 0}, 2, true), Square({0, 0}, 1)}},
        {"hole whose way out passes a notch in the outline",
         {{{-4, -4}, {2, -3}, {6, 5}, {3.5f, 5}, {3, 0.8f}, {2.5f, 5}, {-4, 5}}, Square({0, 0}, 0.5f, true)}},
        {"hole whose rightmost corner looks straight at an outline corner",
         {{{-2, -2}, {2, -2}, {3, 0}, {2, 2}, {-2, 2}}, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}}},
    };
    for (const Fill& fill : fills) {
        SCOPED_TRACE(fill.Shape);
        const Loops loops = Number(fill.Loops);
        std::map<std::uint32_t, Vector2> at;
        double expected = 0;
        std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
        for (const auto& loop : loops) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                const LoopPoint &a = loop[i], &b = loop[(i + 1) % loop.size()];
                at[a.Id] = a.At;
                // Signed area by the shoelace formula: counter-clockwise loops add and clockwise
                // ones subtract. The island case gives 36 - 16 + 4 = 24. Doubles keep rounding
                // well under the tolerance used below.
                expected += (double(a.At.x) * b.At.y - double(b.At.x) * a.At.y) / 2;
                // Each loop edge starts as a debt of one, which a triangle using it in the same
                // direction pays off.
                --edges[{a.Id, b.Id}];
            }
        }

        const std::vector<std::uint32_t> triangles = FillLoops(loops);
        ASSERT_EQ(triangles.size() % 3, 0);
        double area = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const Vector2 a = at[triangles[i]], b = at[triangles[i + 1]], c = at[triangles[i + 2]];
            const double twice = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
            // Zero is allowed, since corners along a straight side can give flat triangles; a
            // negative value means a reversed one, which could hide an overlap in the total.
            EXPECT_GE(twice, 0) << "a triangle folds over";
            area += twice / 2;
            for (int k = 0; k < 3; ++k) ++edges[{triangles[i + k], triangles[i + (k + 1) % 3]}];
        }
        EXPECT_NEAR(area, expected, 1e-6);
        // Inner edges come once each way; the loops' own edges once, the loop's way.
        for (const auto& [edge, count] : edges) {
            const auto back = edges.find({edge.second, edge.first});
            // A paid loop edge is 0 and has no partner; an inner edge is 1 both ways. A side that
            // skips over a corner leaves -1 on the short edges and an unmatched 1 on the long one.
            EXPECT_EQ(count, back == edges.end() ? 0 : back->second) << edge.first << " to " << edge.second;
        }
    }
}

}
}
