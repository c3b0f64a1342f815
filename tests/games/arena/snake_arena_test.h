#pragma once

#include "engine/core/scene.h"
#include "games/arena/snakes/enemy_snake.h"
#include "games/arena/snakes/orbs.h"
#include "games/arena/snakes/player_snake.h"
#include "games/arena/snakes/snake_match.h"
#include "tests/support/play_test.h"

namespace recess::snakes {

/// The snake arena as it ships, started at once.
class SnakeArena : public PlayTest {
protected:
    /// Plays the match for that long; the bots start far enough away to leave the human alone for a few seconds.
    void StartMatch(float sessionTime = 60) {
        Launch("snake-arena");
        GameManager_Pelko::Instance->SessionTime = sessionTime;
        Press("play");
        Calm();
        Frames();
    }

    /// Stops every snake where it is and the bots from noticing anything, so that nothing eats unless told to.
    static void Calm() {
        for (const auto& snake : FindAllInScene<Snake>()) snake->moveSpeed = 0;
        for (const auto& zone : FindAllInScene<NearDetectionController>()) zone->SetEnabled(false);
        for (const auto& bot : FindAllInScene<EnemySnake>()) bot->StopHunting();
    }

    static PlayerSnake& Human() { return *PlayerSnake::Instance; }
    static std::vector<Ref<EnemySnake>> Bots() { return FindAllInScene<EnemySnake>(); }
    static int OrbsOnThePlanet() { return Count(FindAllInScene<OrbBehavior>()); }

    /// An orb of that value where a snake's head is, to be eaten at the next physics step.
    static OrbBehavior& OrbAt(const Snake& snake, int value) { return OrbAt(snake.SnakeHead->Position(), value); }
    static OrbBehavior& OrbAt(Vector3 position, int value) {
        OrbBehavior& orb = Copy(*OrbSpawner::Instance->allOrbTemplates.front(), position, {});
        orb.orbValue = value;
        return orb;
    }
};

}
