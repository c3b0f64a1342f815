/*
 * Solves the number grid before touching it, then draws the solution with a held finger. The built
 * level becomes a plain integer grid, the solver turns that into paths, and the finger goes down
 * on a path's first cell, glides through the rest and lifts at the end. The waits between steps
 * let the game run frames between one finger position and the next.
 */
#include "engine/render/camera.h"
#include "games/words/number_path/number_path.h"
#include "games/words/number_path/path_solver.h"
#include "playtest/auto_player.h"

namespace recess::words {
namespace {

constexpr int kFramesPerCell = 6;

/// Works out a way to paint the grid and draws it, path by path, clearing first any path that is there already.
class NumberPathPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await Until([] { return GameManager_Uvrel::instance && !GameManager_Uvrel::instance->listCase.empty(); });
        co_await WaitFrames(2);
        const GameManager_Uvrel& game = *GameManager_Uvrel::instance;
        const auto paths = SolvePaths(Level(game));
        // Without a solution the play ends here and nothing is drawn.
        if (!paths) co_return;
        for (const NumberPath& path : *paths) {
            CaseScript& start = *game.GetScriptWithPos(path.front());
            if (!start.listCase.empty()) {
                co_await m_Hand.Tap(ScreenOf(*start.listCase.front()));
                co_await WaitFrames(2);
            }
            m_Hand.Down(ScreenOf(start));
            co_await WaitFrames(1);
            for (std::size_t k = 1; k < path.size(); ++k) {
                const Vector2 from = ScreenOf(*game.GetScriptWithPos(path[k - 1]));
                const Vector2 to = ScreenOf(*game.GetScriptWithPos(path[k]));
                for (int step = 1; step <= kFramesPerCell; ++step) {
                    // The finger moves in sixths of a cell: step 3 is halfway and step 6 lands
                    // exactly on the next cell. The cast keeps the division from being done in
                    // whole numbers, which would give 0 up to step 5.
                    m_Hand.MoveTo(from + (to - from) * (static_cast<float>(step) / kFramesPerCell));
                    co_await WaitFrames(1);
                }
            }
            m_Hand.Up();
            co_await WaitFrames(3);
        }
        co_await UnscaledSeconds(60);
    }

    static Vector2 ScreenOf(const CaseScript& cell) {
        return Vector2(Camera::Main()->WorldToScreen(cell.Owner().Position()));
    }

    /// The level as it was built, its numbers in their cells.
    static IntGrid Level(const GameManager_Uvrel& game) {
        IntGrid grid(game.ligne, game.colonne);
        for (int i = 0; i < game.ligne; ++i) {
            for (int j = 0; j < game.colonne; ++j) {
                const CaseScript* cell = game.GetScriptWithPos(Vector2(i, j));
                // The solver's grid holds -1 where there is no cell, the cell's maxAmount where a
                // path starts, and 0 in other cells.
                grid(i, j) = !cell ? -1 : cell->startCase ? cell->maxAmount : 0;
            }
        }
        return grid;
    }
};

const PlayerFor<NumberPathPlayer> kPlayer{"number-path"};

}
}
