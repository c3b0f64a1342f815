/*
 * Watches the ball each frame: letting go clears the drag, so `Released` is raised once per shot,
 * and sinking below `WaterLevel` ends the game once.
 */
#include "games/prototypes/slingshot_2d/climb.h"

#include "engine/input/input.h"
#include "framework/flow/game_manager.h"
#include "framework/launch/slingshot_player_2d.h"

namespace recess::prototypes {

void Climb::OnFrame() {
    SlingshotPlayer2D& ball = *SlingshotPlayer2D::Instance;
    if (!Input::PointerHeld() && ball.CurrentDrag != Vector2(0)) {
        ball.CurrentDrag = Vector2(0);
        Released.Raise();
    }
    if (ball.IsAlive && ball.Owner().Position().y < WaterLevel) {
        ball.IsAlive = false;
        GameManager::Instance->GameOver();
    }
}

}
