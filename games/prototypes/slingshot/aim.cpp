#include "games/prototypes/slingshot/aim.h"

#include "framework/input/control_zone.h"
#include "framework/launch/slingshot_player.h"

namespace recess::prototypes {

void Aim::OnFirstFrame() {
    ControlZone::OnBeginDragEvent.Add(this, [this] { m_Dragging = true; });
    ControlZone::OnEndDragEvent.Add(this, &Aim::Release);
}

void Aim::OnFrame() {
    // Every frame, because the ball may come to rest in the middle of a drag.
    if (m_Dragging) SlingshotPlayer::Instance->PrepareJump();
}

void Aim::Release() {
    SlingshotPlayer& ball = *SlingshotPlayer::Instance;
    m_Dragging = false;
    // The release has pushed the ball already; a jump of no force only ends the aiming.
    ball.Jump(0, 0);
    // Otherwise a mere tap would repeat the shot.
    ball.CurrentDrag = Vector2(0);
    Released.Raise();
}

}
