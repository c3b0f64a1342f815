/*
 * Holds what the shared tests need to be told about a scene: whether it can be won or lost, what
 * is stored before its launch, which texts its play changes and which keys hold its money. FindRow
 * hands over the row of one scene, which EveryScene::SetUp copies, and from then on the row's
 * fields decide which branches a test takes. AllWallets gathers the money keys of the whole table
 * for the saving test. The table is constant, so the two functions can be called in either order
 * and as often as needed.
 */
#include "tests/collection/scene_table.h"

namespace recess {
namespace {

// A row without WonBy must give Changes, or the win test stops before any play; the matching texts
// must then differ between the first 5 seconds and the end of up to 55 more. WonBy and LostBy are
// only tested for being empty or printed in failure messages, so leaving out LostBy also leaves
// out the losing run. Each key in Wallets must be paid from at least once in the saving test, so
// name one only if its script gets to spend there. With LeftToChance false, seeds 7 and 8 must
// give the same worlds; with true, different ones.
const SceneRow kRows[] = {
    // Rope
    // Past the tutorial: a third level, with an arena's opponents and its rope's turns back, or twelve jumps.
    {.Scene = "rope",
     .WonBy = "jumping every swing of the rope",
     .LostBy = "standing still under the rope",
     .Progress = {{"CurrentLevelQuorvel", 3}, {"Coins", 5000}},
     .Wallets = {"Coins"}},
    {.Scene = "rope-levels",
     .WonBy = "jumping every swing of the rope",
     .LostBy = "standing still under the rope",
     .Progress = {{"CurrentLevelQuorvel", 3}, {"Coins", 5000}},
     .Wallets = {"Coins"}},
    {.Scene = "rope-endless", .LostBy = "standing still under the rope", .Changes = "^[0-9]+$"},

    // Basketball
    // Each level of the tower draws from the same numbers on every run, so that a retried tower is the one that won.
    // Its stars of old become cash at the first launch.
    {.Scene = "hoop-tower",
     .WonBy = "flicking the ball through every hoop up to the top",
     .LostBy = "missing a hoop after the first dunk",
     .Progress = {{"Pirvel", 40}},
     .Wallets = {"Pirvel"},
     .LeftToChance = false},
    {.Scene = "hoop-tower-endless", .LostBy = "missing a hoop after the first dunk", .Changes = "^[0-9]+$"},
    {.Scene = "hoop-target", .Changes = "^[0-9]+$"},
    {.Scene = "cut-and-dunk",
     .WonBy = "cutting the last rope when the ball's path leads into the hoop",
     .LostBy = "cutting it when the ball would fly wide",
     .LeftToChance = false},
    {.Scene = "tap-dribble", .Changes = "^[0-9]+ m$", .LeftToChance = false},
    {.Scene = "hop-ball", .Changes = "^[0-9]+ m$", .LeftToChance = false},

    // Arena
    {.Scene = "tank-arena", .WonBy = "finishing the match in first place", .LostBy = "driving off the edge"},
    {.Scene = "snake-arena", .WonBy = "eating the most orbs", .LostBy = "steering into a bot snake"},

    // Idle
    {.Scene = "upgrade-desk", .Changes = "\\$", .Wallets = {"Key_CurrentCash"}, .LeftToChance = false},

    // Driving
    {.Scene = "drift-ball", .Changes = "^[0-9]+ m$", .LeftToChance = false},
    {.Scene = "drift-car", .LostBy = "driving off the road", .Changes = "[0-9]+ m", .LeftToChance = false},
    // Its only draw picks the look of the next car.
    {.Scene = "idle-lanes", .Changes = "^[0-9]+ cars$", .LeftToChance = false},
    {.Scene = "meteor", .WonBy = "dodging the meteors until the time is up", .LostBy = "driving into a landed meteor"},
    {.Scene = "meteor-drift",
     .WonBy = "drifting clear of the meteors until the time is up",
     .LostBy = "drifting into a landed meteor"},
    {.Scene = "road-crossing",
     .WonBy = "sending walkers through the gaps in the traffic",
     .LostBy = "sending every walker into a car"},
    {.Scene = "taxi-pickup", .Changes = "^[0-9]+ m$", .LeftToChance = false},
    {.Scene = "taxi", .WonBy = "driving into the exit lane", .LostBy = "switching into a car"},

    // Fruit, tennis and sheep
    // From the third level on, where bombs are thrown too.
    {.Scene = "fruit-blender",
     .WonBy = "slicing fruit near the top of its flight until the blender is full",
     .LostBy = "tapping a bomb",
     .Progress = {{"LM_CurrentLevel", 3}}},
    {.Scene = "fruit-queue", .LostBy = "letting the clock run out", .Changes = "^[0-9]+ s$"},
    {.Scene = "sheep-herding",
     .WonBy = "drawing a funnel of fences into a clear lane to the pen of each field",
     .LostBy = "funnelling the flock off the side of the field"},
    {.Scene = "tennis-duel",
     .WonBy = "sliding under every return until the opponent lets the ball through",
     .LostBy = "sliding out of the line of the opponent's return"},

    // Words
    {.Scene = "word-table", .Changes = "^[0-9]+$"},
    {.Scene = "word-table-deck", .Changes = "^[0-9]+$"},
    {.Scene = "word-replace", .Changes = "^[0-9]+$"},
    {.Scene = "word-solitaire", .Changes = "^[0-9]+$"},
    {.Scene = "word-solitaire-endless", .Changes = "^[0-9]+$"},
    {.Scene = "word-solitaire-deck", .Changes = "^[0-9]+$"},
    // Its grids are drawn by chance only once the fourteen fixed ones are done.
    {.Scene = "number-path",
     .WonBy = "drawing a path of the right length from every number until no cell is left",
     .LeftToChance = false},
    {.Scene = "aqueduct", .Changes = "^WATER"},
    {.Scene = "word-islands", .WonBy = "spelling and sending the word of each of the seven islands"},

    // Shooters
    {.Scene = "tube-shooter",
     .WonBy = "turning the tube so that the ship meets a gap in every ring",
     .LostBy = "turning the strongest part of each ring into the ship's way"},
    {.Scene = "ball-stream", .Changes = "^[0-9]+$", .LeftToChance = false},
    {.Scene = "flick-kick", .Changes = "^[0-9]+$", .LeftToChance = false},
    {.Scene = "tower-lanes", .Changes = "^(TOWERS|VOLLEY) [0-9]+$"},
    {.Scene = "catapult", .Changes = "^KNOCKED [0-9]+$"},
    {.Scene = "cannon-hop", .Changes = "^(CANNON [0-9]+ / [0-9]+|SPLASHES [0-9]+)$", .LeftToChance = false},
    // A machine costs a few minutes of drops; every third level is won by diamonds instead.
    {.Scene = "coin-pusher",
     .WonBy = "dropping coins across the tray in front of the pusher until the next machine is paid for",
     .Patience = 300},
    {.Scene = "fire-fighter",
     .LostBy = "never holding the cannon, so that time runs out twice",
     .Changes = "^BUILDING [0-9]+$"},

    // Prototypes
    {.Scene = "slingshot",
     .WonBy = "collecting the stars",
     .LostBy = "flinging the ball into the water",
     .LeftToChance = false},
    {.Scene = "slingshot-2d",
     .WonBy = "collecting the stars",
     .LostBy = "hopping into the water",
     .LeftToChance = false},
    {.Scene = "drift-steer", .WonBy = "reaching the finish line", .LostBy = "leaving the road", .LeftToChance = false},

    // Golf and slider
    {.Scene = "golf-islands",
     .WonBy = "hopping with perfect releases or the star, then putting a little past the flag"},
    {.Scene = "golf-planet",
     .WonBy = "charging less as the flag comes near, and turning round when it lies behind",
     .LeftToChance = false},
    {.Scene = "golf-island-hop",
     .WonBy = "letting go as the gauge passes each hop's force, then a short hop into the hole",
     .LeftToChance = false},
    {.Scene = "golf", .WonBy = "letting go just under the gauge's mark, a perfect shot that flies into the hole"},
    {.Scene = "rail-slider",
     .WonBy = "leaning against each bend and letting go in every jump zone",
     .LostBy = "leaning hard into the first bend"},
    {.Scene = "lane-dash", .LostBy = "keeping to the lane of the next block", .Changes = "^[0-9]+$"},
    {.Scene = "fly-runner", .Changes = "^[0-9]+$"},
    {.Scene = "bounce-ball", .Changes = "^[0-9]+ bounces?$", .LeftToChance = false},
    {.Scene = "charge-jump", .Changes = "^[0-9]+ jumps?$", .LeftToChance = false},

    // Slicing and timing
    // From the third level on, where enemy blocks stand in the tunnel.
    {.Scene = "cable-swing",
     .WonBy = "swinging through the tunnel to the end line",
     .LostBy = "swinging into an enemy block",
     .Progress = {{"LM_CurrentLevel", 3}}},
    {.Scene = "grapple-swing", .Changes = "^[0-9]+ m$", .LeftToChance = false},
    {.Scene = "knife-swing", .Changes = "^[0-9]+ m$", .LeftToChance = false},
    {.Scene = "saw-runner", .LostBy = "steering into the steel", .Changes = "^[0-9]+$"},
    {.Scene = "chainsaw-hold",
     .WonBy = "driving on while the way is clear and waiting as a steel roller crosses",
     .LostBy = "driving into a steel roller"},
    {.Scene = "chainsaw-tap",
     .WonBy = "tapping when the post ahead will be under water as the chainsaw passes",
     .LostBy = "hopping into a risen post"},
    {.Scene = "chainsaw-charge",
     .WonBy = "letting go of a charge when the posts of the hop will be under water",
     .LostBy = "letting go into a risen post"},
    {.Scene = "grid-block", .Changes = "^\\(-?[0-9]+, -?[0-9]+\\)$", .LeftToChance = false},
    {.Scene = "magnet", .Changes = "^Magnet at \\(-?[0-9]+, -?[0-9]+\\)$", .LeftToChance = false},
    {.Scene = "line-drawer", .Changes = "^[0-9]+ lines?$", .LeftToChance = false},
    {.Scene = "ring-cannon", .Changes = "^[0-9]+ left$", .LeftToChance = false},
    {.Scene = "rope-cut-shot", .Changes = "^[0-9]+ links?$", .LeftToChance = false},
    {.Scene = "chest-lock",
     .WonBy = "tapping as the arrow meets a zone until the last chest opens",
     .LostBy = "tapping with the arrow far from every zone"},
    {.Scene = "curve-race",
     .WonBy = "holding to roll while no trap is in the way, and letting go in front of the traps",
     .LostBy = "stopping on a trap's line"},
};

}

// Answers null for a scene without a row, which SetUp turns into a failure that names the scene.
// The whole name has to match, so "rope" does not find "rope-levels" or the other way round. The
// pointer leads into the table itself: it stays valid while the tests run, and the caller must not
// delete it.
const SceneRow* FindRow(std::string_view scene) {
    // The search stops at the first match, so a second row for the same scene would never be used,
    // although its wallets would still be gathered by AllWallets.
    const auto found = std::ranges::find(kRows, scene, &SceneRow::Scene);
    // In a plain array the search yields a pointer, and a miss yields the one past the last row.
    // That must not be read, so it becomes null, which callers can test for.
    return found == std::end(kRows) ? nullptr : found;
}

// The saving test looks at each of these keys in every scene, not just at those in the scene's own
// row. A scene that spends from a wallet its row leaves out is thus still checked for half
// purchases, provided that another row names the key.
std::vector<std::string> AllWallets() {
    // The set drops repeats and sorts: "Coins" stands in two rows, and the four rows with wallets
    // together give "Coins", "Key_CurrentCash" and "Pirvel".
    std::set<std::string> wallets;
    for (const SceneRow& row : kRows) wallets.insert(row.Wallets.begin(), row.Wallets.end());
    // The braces hold two iterators of the set, not two strings, so they pick the vector's range
    // constructor and copy the names out before the set is destroyed.
    return {wallets.begin(), wallets.end()};
}

}
