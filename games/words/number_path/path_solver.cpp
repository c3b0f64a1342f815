/*
 * Solves a level by depth-first search with backtracking, growing one start cell's path to full
 * length before turning to the next.
 */
#include "games/words/number_path/path_solver.h"

#include <array>
#include <functional>

namespace recess::words {

std::optional<std::vector<NumberPath>> SolvePaths(const IntGrid& grid) {
    const int across = grid.Length(0), down = grid.Length(1);
    std::vector<NumberPath> paths;
    int empty = 0, wanted = 0;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < down; ++j) {
            if (grid(i, j) == 0) ++empty;
            if (grid(i, j) > 0) {
                paths.push_back({{i, j}});
                wanted += grid(i, j);
            }
        }
    }
    // Each number must be used up exactly, so starts of 3 and 2 need five empty cells; any other
    // total skips the search.
    if (wanted != empty) return std::nullopt;
    IntGrid taken = grid;
    constexpr std::array<glm::ivec2, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    // Grows path `p` cell by cell, then the next path; every cell taken is marked so that no two paths share one.
    std::function<bool(std::size_t)> grow = [&](std::size_t p) -> bool {
        if (p == paths.size()) return true;
        NumberPath& path = paths[p];
        const glm::ivec2 start = path.front();
        // The path includes its start, so a start of 3 is done at four cells.
        if (Count(path) - 1 == grid(start.x, start.y)) return grow(p + 1);
        const glm::ivec2 last = path.back();
        for (const glm::ivec2& step : kSteps) {
            const glm::ivec2 next = last + step;
            // Holes, starts and taken cells are all non-zero here, so one test blocks them.
            if (!grid.Contains(next.x, next.y) || taken(next.x, next.y) != 0) continue;
            taken(next.x, next.y) = -2;
            path.push_back(next);
            if (grow(p)) return true;
            // Undoing the step frees the cell for the next direction or an earlier path.
            path.pop_back();
            taken(next.x, next.y) = 0;
        }
        return false;
    };
    if (!grow(0)) return std::nullopt;
    return paths;
}

}
