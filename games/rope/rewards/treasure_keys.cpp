#include "games/rope/rewards/treasure_keys.h"

// Placeholder bodies, so that the rest of the game links while the rewards are being written.
namespace recess::rope {

void TR_GameplayKeyDisplayer::UpdateKeyDisplay(int) {}
void TR_PannelTreasureRoom_KeyDisplayer::UpdateKeyDisplay(int) {}
void TR_PannelTreasureRoom_KeyDisplayer::UpdateRewardedButtonDisplay(int) {}
void TR_PannelTreasureRoom_KeyDisplayer::OnEnabled() {}
void TR_RoadToChestRoomMainMenu::UpdateDisplay(int) {}
void TR_RoadToChestRoomMainMenu::OnFirstFrame() {}
void TR_KeyManager::OnCreated() { Instance = this; TreasureRoad::Instance = this; }
void TR_KeyManager::OnFirstFrame() {}
void TR_KeyManager::AddKey(int) {}
void TR_KeyManager::UseKey() {}
void TR_KeyManager::EnableRoadChest() {}
void TR_KeyManager::DisableRoadChest() {}
void TR_Key::RecoltKey() {}

}
