#include "tests/collection/scene_table.h"

namespace recess {
namespace {

const SceneRow kRows[] = {
    // Rope
    {.Scene = "rope", .WonBy = "jumping every swing of the rope", .LostBy = "standing still under the rope"},
    {.Scene = "rope-levels", .WonBy = "jumping every swing of the rope", .LostBy = "standing still under the rope"},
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

    // Driving
    {.Scene = "drift-ball", .Changes = "^[0-9]+ m$"},
    {.Scene = "drift-car", .LostBy = "driving off the road", .Changes = "[0-9]+ m"},
    {.Scene = "idle-lanes", .Changes = "^[0-9]+ cars$"},
    {.Scene = "meteor", .WonBy = "dodging the meteors until the time is up", .LostBy = "driving into a landed meteor"},
    {.Scene = "meteor-drift",
     .WonBy = "drifting clear of the meteors until the time is up",
     .LostBy = "drifting into a landed meteor"},
    {.Scene = "road-crossing",
     .WonBy = "sending walkers through the gaps in the traffic",
     .LostBy = "sending every walker into a car"},
    {.Scene = "taxi-pickup", .Changes = "^[0-9]+ m$"},
    {.Scene = "taxi", .WonBy = "driving into the exit lane", .LostBy = "switching into a car"},

    // Prototypes
    {.Scene = "slingshot", .WonBy = "collecting the stars", .LostBy = "flinging the ball into the water"},
    {.Scene = "slingshot-2d", .WonBy = "collecting the stars", .LostBy = "hopping into the water"},
    {.Scene = "drift-steer", .WonBy = "reaching the finish line", .LostBy = "leaving the road"},
};

}

const SceneRow* FindRow(std::string_view scene) {
    const auto found = std::ranges::find(kRows, scene, &SceneRow::Scene);
    return found == std::end(kRows) ? nullptr : found;
}

}
