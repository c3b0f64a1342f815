#pragma once

#include <vector>

#include "framework/ui/ui_controller.h"
#include "games/rope/rewards/daily_reward.h"
#include "games/rope/rewards/experience.h"
#include "games/rope/rewards/treasure_keys.h"
#include "games/rope/rewards/treasure_room.h"
#include "games/rope/shop/shop_item.h"

namespace recess::rope {

/// The experience manager, its bar in `slot` on the title screen, and its level-up popup over everything.
Vaski_XPManager& AddExperience(UIController& ui, UIPanel& title, Object& slot);

/// The key manager, the road to the treasure room in `roadSlot`, the key counter in `counterSlot`, and the room.
TR_KeyManager& AddTreasureKeys(UIController& ui, Object& roadSlot, Object& counterSlot);

/// The week's gifts: a panel over everything, and a glimpse of the next gift on `title`. Some days give `hats`.
Vaski_DailyRewardManager& AddDailyReward(UIController& ui, UIPanel& title, const std::vector<Ref<Dalvo_CI_Car>>& hats);

/// The way into the treasure room after a win, with three more keys for a video, filling `slot`.
void AddChestRoomVideo(Object& slot);

}
