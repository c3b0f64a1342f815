#include "games/idle/upgrade_desk/desk_manager.h"

#include "engine/math/format.h"
#include "engine/ui/label.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/ui_controller.h"
#include "services/cash/upgrade.h"
#include "services/cash/upgrade_manager.h"
#include "services/offline/offline_manager.h"

namespace recess::idle {
namespace {

constexpr float kSecondsPerMinute = 60;

}

void DeskManager::Open() {
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
}

void DeskManager::OfferEarnings() {
    if (!UpgradeManager::Instance->IsOfflineRewardDue()) return;
    UpgradeManager::Instance->ShowOfflineReward();
    UIController::Instance->ShowPanel(UIPanelName::OFFLINE_REWARD, false);
}

void DeskManager::OnFirstFrame() {
    for (const auto& upgrade : Upgrades) upgrade->CallOnUpgrade.Add(this, &DeskManager::UpdateLevel);
    UpdateLevel();
    OfferEarnings();
}

void DeskManager::OnFrame() {
    const bool due = UpgradeManager::Instance->IsOfflineRewardDue();
    EarningsButton->SetActive(due);
    // Either button of the panel restarts the offline clock, the video's only some time after it was pressed.
    if (!due && OfflinePanel->IsShown()) {
        OfflineManager::Instance->CollectReward();
        UIController::Instance->HidePanel(UIPanelName::OFFLINE_REWARD);
    }
}

void DeskManager::OnFocus(bool focused) {
    if (focused) OfferEarnings();
}

// The desk has no levels to win, so each purchase counts as one. The level that other games share is not written.
void DeskManager::UpdateLevel() {
    int level = 1;
    for (const auto& upgrade : Upgrades) level = SaturatingAdd(level, upgrade->CurrentLevel());
    level = std::max(level, LevelManager::Instance->CurrentLevelIndex);
    LevelManager::Instance->StartLevel(level);

    const float perSecond = level < UpgradeManager::kFirstOfflineLevel ? 0 : UpgradeManager::Instance->CashPerSecond();
    AwayRateText->Text = "Away +$" + Format(perSecond * kSecondsPerMinute * UpgradeManager::kGainFactor, "0") + "/min";
}

}
