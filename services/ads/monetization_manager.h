#pragma once

#include <vector>

#include "engine/core/component.h"
#include "framework/flow/roles.h"

namespace recess {

class Camera;
class RewardedButton;

enum class AdState { NOT_READY, LOADING, READY, SHOWING, WATCHED_ENTIRELY, SKIPPED, FAILED_TO_LOAD };

/// The only component that talks to the ad provider: it keeps one rewarded video loaded, shows it on request and
/// hands the outcome to the button that asked. The first one of a run is kept across scene loads.
class MonetizationManager final : public Component, public RewardedAdSource {
public:
    static constexpr std::string_view Key_RewardedTotalCount = "MM_rewardedTotalCount";
    static inline Ref<MonetizationManager> Instance;
    static inline RunScoped<std::vector<Ref<RewardedButton>>> rewardedButtons;

    std::string Android_rewardedAdUnitId = "rewarded";
    // These two only add log lines.
    bool TEST_MODE = false;
    bool ActivateAds = true;
    /// What the camera shows again after a video, in a scene without a `CameraManager`.
    LayerMask _visibleThings = kAllLayers;

    static int SessionCount();
    static void SetSessionCount(int count);
    /// True when there is an ad manager and it has a video.
    static bool IsVideoReady() { return Instance && Instance->isRewardedAdAvailable(); }

    bool isRewardedAdAvailable() const override;
    AdState RewardedAdState() const { return m_RewardedAdState; }
    std::string RewardedAdStateName() const override;

    /// Shows a video for the placement `type`. In a later frame step the button gets either its `CollectReward` or its
    /// `RewardedClosed`, once.
    void ShowRewarded(const std::string& type, const Ref<RewardedButton>& buttonClicked);

    void UpdateAllRewardedButtonStates() { SetButtonStatus(isRewardedAdAvailable()); }
    void ShowAllRewardedButtons() { SetButtonStatus(true); }
    void HideAllRewardedButtons() { SetButtonStatus(false); }

    void SetCameraState(bool enabled);
    /// Pauses the ambient music.
    void PauseGame();
    void ResumeGame();

    void TryReward();
    void ValidateRewarded();
    void CloseRewardedBeforeValidation();
    /// For developers: rewards the last button without a video.
    void Editor_ValidateRewarded();

    void GDPRManager_OnConsentStateReady(bool consentState);

private:
    /// `Ending` lasts from the provider's first word of the end until the frame step that hands the outcome over.
    enum class VideoStage { None, Playing, Ending };
    using Action = void (MonetizationManager::*)();

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void InitializeAds();
    void OnAdsInitialized(bool consentApplies);
    void InitRewardedVideo();
    void LoadRewardedAd();
    void CountVideo(const std::string& type);
    static void SetButtonStatus(bool isActive);

    void OnRewardedAdFailedEvent();
    void OnRewardedAdFailedToDisplayEvent() { OnRewardedAdDismissedEvent(); }
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent();
    void EndVideo();

    int rewardedTotalCount = 0;
    bool hasCompletedLastRewarded = false;
    Ref<RewardedButton> lastRewardedButtonClicked;
    std::string lastRewardTypeShowing;
    std::vector<Action> callbacksToRun;
    AdState m_RewardedAdState = AdState::NOT_READY;
    VideoStage m_Stage = VideoStage::None;
    Ref<Camera> m_CurrentCamera;
};

}
