#include "games/rope/scene/shop_and_rewards.h"

// A placeholder, so that the arena can be played while the shop and the rewards are being written.
namespace recess::rope {

void AddShopAndRewards(const Playground&) {}

}
