#pragma once

#include <vector>

#include "framework/ui/ui_controller.h"
#include "games/rope/rewards/daily_reward.h"
#include "games/rope/rewards/experience.h"
#include "games/rope/rewards/treasure_keys.h"
#include "games/rope/rewards/treasure_room.h"
#include "games/rope/shop/shop_item.h"

namespace recess::rope {

/// The experience manager, its bar on the safe area, shown with `panels`, and its level-up popup.
Vaski_XPManager& AddExperience(UIController& ui, const std::vector<Ref<UIPanel>>& panels);

/// The key manager, the key counter of `gameplay`, the road on `title` and the treasure room.
TR_KeyManager& AddTreasureKeys(UIController& ui, UIPanel& title, UIPanel& gameplay);

/// The week's gifts: a panel over everything, and a glimpse of the next gift on `title`. Some days give `hats`.
Vaski_DailyRewardManager& AddDailyReward(UIController& ui, UIPanel& title, const std::vector<Ref<Dalvo_CI_Car>>& hats);

/// The ways into the treasure room after a win: with the keys held, or with three more for a video.
struct ChestRoomButtons {
    Object& GoToRoom;
    Object& VideoToRoom;
    Object& NoThanks;
};
ChestRoomButtons AddChestRoomButtons(ObjectArg success);

}
