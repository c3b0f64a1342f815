/*
 * Ties a button's visibility to whether a video is ready, and passes presses on to the ad manager.
 * Enabling the button registers it in the manager's shared list and refreshes it; destroying it
 * takes it off again.
 */
#include "services/ads/rewarded_button.h"

#include "engine/ui/button.h"
#include "services/ads/monetization_manager.h"

namespace recess {

void RewardedButton::ShowVideoOnClick(Button& button, std::string placementId) {
    button.OnClick(this, [self = Ref(this), id = std::move(placementId)] { self->ShowRewardedVideo(id); });
}

void RewardedButton::ShowRewardedVideo(const std::string& placementId) {
    if (MonetizationManager::Instance) {
        MonetizationManager::Instance->ShowRewarded(placementId, this);
    } else {
        Log::Error("No Monetization Manager found");
    }
}

// UpdateStatus calls back into this method, so the flag is set before anything else to end the
// recursion.
void RewardedButton::Initialize() {
    *inited = true;
    if (!MonetizationManager::Instance) return;
    auto& buttons = *MonetizationManager::rewardedButtons;
    // The first frame registers again after enabling has, hence the check for duplicates.
    if (std::find(buttons.begin(), buttons.end(), this) == buttons.end()) buttons.emplace_back(this);
    UpdateStatus();
}

void RewardedButton::UpdateStatus() {
    if (!*inited) Initialize();
    if (MonetizationManager::Instance) SetStatus(MonetizationManager::Instance->isRewardedAdAvailable());
}

void RewardedButton::SetStatus(bool isActive) {
    if (!isActive) {
        DisableButton();
    } else if (!ManuallyControlDisabling) {
        EnableButton();
    }
}

void RewardedButton::OnFirstFrame() {
    // Catches a button that was enabled before the manager existed: its flag is already set, so
    // UpdateStatus alone would not register it.
    if (MonetizationManager::Instance) Initialize();
}

void RewardedButton::OnDestroyed() {
    std::erase_if(*MonetizationManager::rewardedButtons,
                  [this](const Ref<RewardedButton>& button) { return !button || button == this; });
}

}
