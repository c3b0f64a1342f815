/*
 * Passes the touch steering on to the human's tank by setting its Move flag and TargetPosition,
 * which the tank acts on in its own frame.
 */
#include "games/arena/tanks/player_brusko.h"

#include "engine/ui/label.h"
#include "games/arena/tanks/tank.h"
#include "games/arena/tanks/tank_match.h"
#include "games/arena/tanks/weapons.h"

namespace recess::tanks {

void PlayerBrusko::OnCreated() {
    Instance = this;
    SteeredPlayer::Instance = this;
}

void PlayerBrusko::OnFirstFrame() {
    PlayerTank->SetPilot(*SelfIOPlayer);
}

void PlayerBrusko::SetMovement(bool state) {
    if (!PlayerTank) return Log::Error("No tank to control");
    PlayerTank->Move = state;
}

void PlayerBrusko::SetDirection(Vector2 drag) {
    if (!PlayerTank) return Log::Error("No tank to control");
    // Both axes are negated: a drag of (0, -1) puts the target one unit ahead on +z.
    PlayerTank->TargetPosition = PlayerTank->Owner().Position() + Vector3(-drag.x, 0, -drag.y);
}

void UIPanelKilledBy::Show(float animDuration) {
    UIPanel::Show(animDuration);
    if (Missile::HumanKiller) KilledByTextDisplayer->Text = Missile::HumanKiller->PlayerName + " killed YOU!";
}

}
