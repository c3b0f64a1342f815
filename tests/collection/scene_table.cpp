#include "tests/collection/scene_table.h"

namespace recess {
namespace {

const SceneRow kRows[] = {
    // Rope
    // Past the tutorial: a third level, with an arena's opponents and its rope's turns back, or twelve jumps.
    {.Scene = "rope",
     .WonBy = "jumping every swing of the rope",
     .LostBy = "standing still under the rope",
     .Progress = {{"CurrentLevelQuorvel", 3}}},
    {.Scene = "rope-levels",
     .WonBy = "jumping every swing of the rope",
     .LostBy = "standing still under the rope",
     .Progress = {{"CurrentLevelQuorvel", 3}}},
    {.Scene = "rope-endless", .LostBy = "standing still under the rope", .Changes = "^[0-9]+$"},

    // Basketball
    {.Scene = "hoop-tower",
     .WonBy = "flicking the ball through every hoop up to the top",
     .LostBy = "missing a hoop after the first dunk"},
    {.Scene = "hoop-tower-endless", .LostBy = "missing a hoop after the first dunk", .Changes = "^[0-9]+$"},
    {.Scene = "hoop-target", .Changes = "^[0-9]+$"},
    {.Scene = "cut-and-dunk",
     .WonBy = "cutting the last rope when the ball's path leads into the hoop",
     .LostBy = "cutting it when the ball would fly wide"},
    {.Scene = "tap-dribble", .Changes = "^[0-9]+ m$"},
    {.Scene = "hop-ball", .Changes = "^[0-9]+ m$"},

    // Arena
    {.Scene = "tank-arena", .WonBy = "finishing the match in first place", .LostBy = "driving off the edge"},
    {.Scene = "snake-arena", .WonBy = "eating the most orbs", .LostBy = "steering into a bot snake"},

    // Idle
    {.Scene = "upgrade-desk", .Changes = "\\$", .Wallet = "Key_CurrentCash"},

    // Prototypes
    {.Scene = "slingshot", .WonBy = "collecting the stars", .LostBy = "flinging the ball into the water"},
    {.Scene = "slingshot-2d", .WonBy = "collecting the stars", .LostBy = "hopping into the water"},
    {.Scene = "drift-steer", .WonBy = "reaching the finish line", .LostBy = "leaving the road"},

    // Slicing and timing
    // From the third level on, where enemy blocks stand in the tunnel.
    {.Scene = "cable-swing",
     .WonBy = "swinging through the tunnel to the end line",
     .LostBy = "swinging into an enemy block",
     .Progress = {{"LM_CurrentLevel", 3}}},
    {.Scene = "grapple-swing", .Changes = "^[0-9]+ m$"},
    {.Scene = "knife-swing", .Changes = "^[0-9]+ m$"},
    {.Scene = "saw-runner", .LostBy = "steering into the steel", .Changes = "^[0-9]+$"},
    {.Scene = "grid-block", .Changes = "^\\(-?[0-9]+, -?[0-9]+\\)$"},
    {.Scene = "magnet", .Changes = "^Magnet at \\(-?[0-9]+, -?[0-9]+\\)$"},
    {.Scene = "line-drawer", .Changes = "^[0-9]+ lines$"},
    {.Scene = "chest-lock",
     .WonBy = "tapping as the arrow meets a zone until the last chest opens",
     .LostBy = "tapping with the arrow far from every zone"},
};

}

const SceneRow* FindRow(std::string_view scene) {
    const auto found = std::ranges::find(kRows, scene, &SceneRow::Scene);
    return found == std::end(kRows) ? nullptr : found;
}

}
