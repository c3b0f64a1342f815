/*
 * Pays out skins won on the wheel, from a shop cell's rewarded button or from a popup's offer.
 * Each class unlocks its item; the shop cell's button also tries to equip it.
 */
#include "games/basketball/hoop_tower/skins/skin_rewards.h"

#include "games/basketball/hoop_tower/popups/popup_manager.h"
#include "games/basketball/hoop_tower/skins/skin_items.h"
#include "services/cash/upgrade_manager.h"
#include "services/shop/customization_manager.h"

namespace recess::hoop_tower {
namespace {

constexpr int kCashInPlaceOfSkin = 50;

}

void LR_CustomItem_Brenx::CollectLotteryReward() {
    LotteryReward::CollectLotteryReward();
    // The first unowned item in list order wins: with the first two owned, the third is unlocked.
    // With all owned, or an empty list, toUnlock becomes null and cash is paid instead.
    const auto locked = std::ranges::find_if(WinnableItems, [](const auto& item) { return !item->Owned(); });
    toUnlock = locked == WinnableItems.end() ? nullptr : *locked;
    if (toUnlock) {
        toUnlock->Unlock();
        LotteryManager::Instance->DisplayWonItem(*toUnlock);
    } else if (UpgradeManager::Instance) {
        UpgradeManager::Instance->AddCash(kCashInPlaceOfSkin, false);
    }
}

void RewardShopItem_Brenx::CollectReward() {
    script->Unlock();
    script->TryEquipItem();
}

void RewardShopItem_Brenx::RewardedClosed() {
    CustomizationManager::Instance->SetDescription("Watch the ad entirely");
}

void NewSkinReward_Brenx::CollectReward() {
    // Without an item there is nothing to unlock, and the popup is left open.
    if (!script->item) return;
    script->item->Unlock();
    // By its own name, since the full-screen offer carries this button too.
    UIPopupManager::Instance->HidePanelInstantly(script->PopupName);
}

}
