#include "games/rope/game_manager.h"
#include "games/rope/player.h"

// Placeholder bodies, so that the shop links while the player and the game manager are being written.
namespace recess::rope {

void Player_Rinza::EnableAlreadyEquipedHat() {}
void Player_Rinza::DisableHat() {}
void Player_Rinza::SetColor(Color) {}
void GameManager_Rinza::TakeCashFlow() {}

}
