#include "games/rope/rewards/experience.h"

// Placeholder bodies, so that the rest of the game links while the rewards are being written.
namespace recess::rope {

void Vaski_XPManager::OnFirstFrame() {}
int Vaski_XPManager::CurrentXP() const { return 0; }
int Vaski_XPManager::CurrentLevel() const { return 0; }
int Vaski_XPManager::XPNeededToLevelUp() const { return 1; }
void Vaski_XPManager::AddXP(int) {}
void Vaski_XPManager::DisplayRewardPanel() {}
void Vaski_XPManager::CloseRewardPanel() {}
void Vaski_XPManager::Collect(int) {}

}
