#pragma once

#include "engine/core/component.h"

namespace recess {

class Button;

/// Offers something for watching a video, and is hidden while none is ready. A subclass pays in `CollectReward`.
class RewardedButton : public Component {
public:
    /// Set when the offline earnings are paid and cleared when their button is next enabled. Meanwhile the guarded
    /// buttons grant nothing.
    static inline RunScoped<bool> collectedDuringThisGame;

    /// True: the game shows the button, and the ad manager only hides it. False: it shows whenever a video is ready.
    bool ManuallyControlDisabling = true;

    /// Makes a press of `button` ask for the video.
    void ShowVideoOnClick(Button& button, std::string placementId);

    virtual void EnableButton() { Owner().SetActive(true); }
    /// The video was watched. The button's object is inactive by now.
    virtual void CollectReward() { DisableButton(); }
    /// The video was closed before its reward, or could not be shown.
    virtual void RewardedClosed() {}
    virtual void ShowRewardedVideo(const std::string& placementId);

    /// Registers with the ad manager.
    void Initialize();
    void UpdateStatus();
    void SetStatus(bool isActive);
    void DisableButton() { Owner().SetActive(false); }

protected:
    void OnFirstFrame() override;
    void OnEnabled() override { UpdateStatus(); }
    void OnDestroyed() override;

private:
    NotCopied<bool> inited;
};

}
