#include "tests/collection/scene_table.h"

namespace recess {
namespace {

const SceneRow kRows[] = {
    // Rope

    // Basketball

    // Arena
    {.Scene = "tank-arena", .WonBy = "finishing the match in first place", .LostBy = "driving off the edge"},

    // Idle
    {.Scene = "upgrade-desk", .Changes = "^\\$[0-9]", .Wallet = "Key_CurrentCash"},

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
