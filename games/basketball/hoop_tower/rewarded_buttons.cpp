/*
 * Pays out what a finished video earns: a revive, stars or a bonus level. CollectReward holds the
 * payout, and three of the buttons also override RewardedClosed, so that the run moves on or ends
 * when nothing was earned. A paid bonus level is carried to the next load by the kPaidBonusKey
 * flag in Prefs, while stars go through GiveFreeStars.
 */
#include "games/basketball/hoop_tower/rewarded_buttons.h"

#include "engine/storage/prefs.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/hud_manager.h"
#include "games/basketball/hoop_tower/keys.h"
#include "games/basketball/hoop_tower/panels.h"
#include "games/basketball/hoop_tower/result_panels.h"
#include "games/basketball/stars_manager.h"
#include "services/ads/monetization_manager.h"
#include "services/challenges/challenge_manager.h"
#include "services/shop/customization_manager.h"

namespace recess::hoop_tower {

void GiveFreeStars(int count) {
    if (ChallengeManager::Instance) {
        // The event carries 0 and not an amount, so 20 stars show up as 20 events. A count of zero
        // sends none.
        for (int i = 0; i < count; ++i) ChallengeManager::Instance->DispatchChallengeEvent("starGained", 0);
    }
    if (basketball::StarsManager::Instance) basketball::StarsManager::Instance->AddStar(count);
}

void ManageRewarded::CollectReward() {
    RewardedButton::CollectReward();
    HUDManager_Brenx::Instance->CancelTimerRetry();
    GameManager_Brenx::Instance->Continue();
}

void ManageRewarded::RewardedClosed() {
    HUDManager_Brenx::Instance->CancelTimerRetry();
    GameManager_Brenx::Instance->GameOver();
}

void ManageRewardedSuccess::ButtonReward() {
    if (MonetizationManager::Instance) MonetizationManager::Instance->ShowRewarded("Success_FreeStars", this);
}

void ManageRewardedSuccess::CollectReward() {
    RewardedButton::CollectReward();
    GiveFreeStars(nbStarToAdd);
    GameManager_Brenx::Instance->LevelUp();
}

// Closing the video costs only the stars: the next level still comes, as it does after the payout.
void ManageRewardedSuccess::RewardedClosed() {
    GameManager_Brenx::Instance->LevelUp();
}

void RewardedLevelBonusSuccess::ButtonReward() {
    if (MonetizationManager::Instance) MonetizationManager::Instance->ShowRewarded("Success_LevelBonus", this);
}

void RewardedLevelBonusSuccess::CollectReward() {
    RewardedButton::CollectReward();
    Prefs::SetInt(kPaidBonusKey, 1);
    GameManager_Brenx::Instance->LevelUp();
}

void RewardedLevelBonusSuccess::RewardedClosed() {
    GameManager_Brenx::Instance->LevelUp();
}

void RB_BonusLevel_SuccessPanel::CollectReward() {
    DisableButton();
    if (const auto panel = FindInScene<HUD_Success_Brenx>()) panel->BonusLevel();
}

void RB_BonusFreeStars_Brenx::CollectReward() {
    RewardedButton::CollectReward();
    GiveFreeStars(nbStarToAdd);
    // Must follow the payment, so that the check sees the new total.
    if (CustomizationManager::Instance) CustomizationManager::Instance->CheckStarSkins();
}

void RB_BonusLevel_Popup::CollectReward() {
    DisableButton();
    if (popupPanel) popupPanel->Play();
}

void RB_PopupBonusLevelPlayButton::CollectReward() {
    RewardedButton::CollectReward();
    Watched.Raise();
}

void BonusLevelStart_Brenx::CollectReward() {
    RewardedButton::CollectReward();
    StartPaidBonusLevel();
}

void StartPaidBonusLevel() {
    // Stored before the reload, because the flag is all that tells the next scene about the
    // payment.
    Prefs::SetInt(kPaidBonusKey, 1);
    ReloadScene();
}

}
