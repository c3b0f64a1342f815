/*
 * Loads the grid-block and magnet scenes, drives them with simulated keys and touches, and checks
 * the positions and texts that result. Moves are not written down for the board test: a
 * breadth-first search reads the stoppers, the block and the player from the loaded scene, then
 * its keys are replayed on the real block. The search therefore has to run after the launch and
 * before a key moves the block, as it takes the block's current cell for the start.
 */
#include "games/slicing_timing/prototypes/toys.h"

#include <map>
#include <queue>
#include <set>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "playtest/inspection.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

using testing::Contains;
using testing::Not;

using Cell = std::pair<int, int>;

Cell CellOf(const Object& object) {
    return {RoundToInt(object.Position().x), RoundToInt(object.Position().z)};
}

/// The shortest run of arrow keys that slides the block into the player on the board as the scene laid it out, each
/// slide running on until the next cell holds a wall or a stone; empty when no run of keys does it.
std::vector<Key> SolveBoard() {
    std::set<Cell> blocked;
    for (const Ref<Snappable>& stopper : FindAllInScene<Snappable>()) blocked.insert(CellOf(stopper->Owner()));
    const Cell player = CellOf(*FindByTag("Player"));
    const Cell start = CellOf(FindInScene<GridMovable>()->Owner());
    constexpr std::pair<Key, Cell> kSlides[] = {
        {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
    // Bounds a slide that meets nothing. Such a slide ends with a coordinate at 20 or -20, where
    // the inner loop no longer runs, so that cell leads nowhere and the search still ends.
    constexpr int kFarEnough = 20;
    std::map<Cell, std::vector<Key>> reached{{start, {}}};
    std::queue<Cell> next;
    next.push(start);
    while (!next.empty()) {
        const Cell from = next.front();
        next.pop();
        for (const auto& [key, step] : kSlides) {
            Cell at = from;
            while (std::abs(at.first) < kFarEnough && std::abs(at.second) < kFarEnough) {
                const Cell ahead{at.first + step.first, at.second + step.second};
                // Contact is enough: the run ends when the next cell is the player's. The test
                // stands before the one for blocked cells, so a stopper on the player's own cell
                // would not hide the goal.
                if (ahead == player) {
                    std::vector<Key> keys = reached[from];
                    keys.push_back(key);
                    return keys;
                }
                if (blocked.contains(ahead)) break;
                at = ahead;
            }
            // try_emplace leaves a cell that is already known untouched. Cells are taken in order
            // of run length, so the first run stored for a cell is a shortest one, and each cell
            // is queued once.
            if (reached.try_emplace(at, reached[from]).second) {
                reached[at].push_back(key);
                next.push(at);
            }
        }
    }
    return {};
}

TEST_F(PlayTest, GridBlocksRoundToEvenAndMarkersCutTowardZero) {
    Launch("grid-block");
    GridMovable& block = *FindInScene<GridMovable>();
    Snappable& marker = *FindInScene<Snappable>();
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The 2.6 case shows that other
    // values go to the nearest whole number.
    for (const auto& [x, snapped] : {std::pair{2.5f, 2.f}, {3.5f, 4.f}, {-2.5f, -2.f}, {2.6f, 3.f}}) {
        block.Owner().SetPosition({x, 0.5f, 0});
        block.Snap();
        EXPECT_FLOAT_EQ(block.Owner().Position().x, snapped) << x;
    }
    // Values that tell cutting from the alternatives: flooring would turn -1.7 into -2, and
    // rounding would turn 2.9 into 3.
    marker.Owner().SetPosition({-1.7f, 0.5f, 2.9f});
    marker.Snap();
    EXPECT_EQ(marker.Owner().Position(), Vector3(-1, 0, 2));
}

TEST_F(PlayTest, TheLastArrowTestedWinsAndTheBlockSlidesUntilItMeetsSomething) {
    Launch("grid-block");
    Press("play");
    GridMovable& block = *FindInScene<GridMovable>();
    m_Hand.SetKey(Key::Left, true);
    m_Hand.SetKey(Key::Right, true);
    Frames(1);
    EXPECT_GT(block.r->Velocity().x, 0) << "right beats left";
    m_Hand.SetKey(Key::Left, false);
    m_Hand.SetKey(Key::Right, false);
    Play(3);
    EXPECT_NEAR(block.Owner().Position().x, std::round(block.Owner().Position().x), 0.01f) << "it stops on the grid";
}

// The board can be solved by slides that each end at rest, and the scene says so once the block has merged.
TEST_F(PlayTest, TheGridBoardCanBeSolvedAndSaysSo) {
    Launch("grid-block");
    Press("play");
    const std::vector<Key> keys = SolveBoard();
    ASSERT_FALSE(keys.empty()) << "no run of slides reaches the gold block";
    EXPECT_GE(keys.size(), 3u) << "a puzzle, not one slide";
    for (const Key key : keys) {
        // Checked before each key, so the text can't have been there from the start or appear
        // before the last slide.
        EXPECT_THAT(VisibleTexts(), Not(Contains("SOLVED!")));
        TapKey(key);
        Play(1.5f);
    }
    EXPECT_THAT(VisibleTexts(), Contains("SOLVED!"));
}

TEST_F(PlayTest, TheMagnetFollowsAndPullsOnlyWhileThePointerIsHeld) {
    Launch("magnet");
    Press("play");
    MagnetManager& magnet = *MagnetManager::Instance;
    ASSERT_FALSE(magnet.MagneticBodies.empty());
    const Vector3 rest = magnet.MagnetTarget->Position();
    const Vector2 spot = Vector2(Camera::Main()->WorldToScreen({4, 0, -4}));
    Play(0.5f);
    EXPECT_EQ(magnet.MagnetTarget->Position(), rest) << "without a finger it stays";
    const auto spread = [&] {
        float total = 0;
        for (const Ref<Body>& body : magnet.MagneticBodies) {
            // A body that is gone adds nothing to the sum.
            if (body) total += Distance(body->Owner().Position(), {4, 0, -4});
        }
        return total;
    };
    // Taken before the finger goes down, since the pull changes the distances from then on.
    const float before = spread();
    m_Hand.Down(spot);
    Play(1.5f);
    EXPECT_NEAR(magnet.MagnetTarget->Position().x, 4, 0.3f);
    EXPECT_LT(spread(), before - 5) << "the pieces close in";
    m_Hand.Up();
}

}
}
