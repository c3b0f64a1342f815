#pragma once

#include <string>

#include "engine/core/event.h"

namespace recess {

/// A source of rewarded videos. Its events are raised between frames, never inside one of its calls.
class AdService {
public:
    virtual ~AdService() = default;

    /// `key` is the setting "ads.key". `OnInitialized` follows.
    virtual void Initialize(const std::string& key) = 0;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    /// Leads to `OnDisplayFailed`, or to `OnDisplayed` and later `OnHidden`. A video that was watched to its end also
    /// raises `OnRewarded`, in the same pause between frames as `OnHidden`.
    virtual void ShowRewarded(const std::string& unit) = 0;

    /// Tells whether a consent dialog applies to the player.
    Event<bool> OnInitialized;
    // Each of these tells the ad unit; a failure adds its error code, and the reward its label and amount.
    Event<const std::string&> OnLoaded;
    Event<const std::string&, int> OnLoadFailed;
    Event<const std::string&> OnDisplayed;
    Event<const std::string&, int> OnDisplayFailed;
    Event<const std::string&> OnClicked;
    Event<const std::string&, const std::string&, int> OnRewarded;
    Event<const std::string&> OnHidden;
};

/// The provider of this run.
AdService& Ads();

}
