/*
 * Runs rewarded videos from the button press to the payout, as a single instance that outlives
 * scene loads. ShowRewarded remembers the button and type, blanks the camera, pauses the music and
 * starts the video. The provider's events then only record what happened and queue actions;
 * OnFrame runs these, pays or closes the button and resumes the music. m_Stage goes from None to
 * Playing to Ending and back, which gives a video one outcome however many events arrive. Consent
 * and ad loading are set up once the provider has initialised.
 */
#include "services/ads/monetization_manager.h"

#include <array>

#include "engine/math/format.h"
#include "engine/platform/ads.h"
#include "engine/platform/analytics.h"
#include "engine/platform/settings.h"
#include "engine/storage/prefs.h"
#include "framework/camera/camera_manager.h"
#include "framework/settings/sound_manager.h"
#include "framework/ui/ui_controller.h"
#include "services/ads/rewarded_button.h"
#include "services/consent/gdpr_manager.h"
#include "services/startup/session_manager.h"

namespace recess {
namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr float kLoadRetrySeconds = 3;
// Each of a player's first videos is reported with its number, and later every fifth.
constexpr int kFirstVideos = 20;
constexpr int kMilestoneStep = 5;

void SetLoadingLock(bool locked) {
    if (UIController::Instance) UIController::Instance->SetLoadingLockScreenState(locked);
}

// Empty when there is no sound manager or no music, so callers test the result before using it.
Ref<AudioSource> AmbientMusic() {
    if (!SoundManager::Instance) return {};
    return SoundManager::Instance->AmbiantSound;
}

}

int MonetizationManager::SessionCount() {
    return SessionManager::SessionCount();
}

void MonetizationManager::SetSessionCount(int count) {
    Prefs::SetInt(SessionManager::Key_SessionCount, count);
}

bool MonetizationManager::isRewardedAdAvailable() const {
    return Ads().IsRewardedReady(Android_rewardedAdUnitId);
}

std::string MonetizationManager::RewardedAdStateName() const {
    constexpr std::array kNames{"NOT_READY",        "LOADING", "READY",         "SHOWING",
                                "WATCHED_ENTIRELY", "SKIPPED", "FAILED_TO_LOAD"};
    // The state's number is the index here, so the names must stay in the order of AdState.
    return kNames[static_cast<std::size_t>(m_RewardedAdState)];
}

void MonetizationManager::OnCreated() {
    // A second manager, such as one from a reloaded scene, removes itself before it can subscribe
    // or count another session.
    if (Instance) {
        Destroy(Owner());
        return;
    }
    Instance = this;
    RewardedAdSource::Instance = this;
    Analytics().Initialize();
    KeepAcrossLoads(Owner());
    rewardedTotalCount = Prefs::GetInt(Key_RewardedTotalCount);
    SetSessionCount(SaturatingAdd(SessionCount(), 1));
    GDPRManager::OnConsentStateReady.Add(this, &MonetizationManager::GDPRManager_OnConsentStateReady);
}

void MonetizationManager::OnFirstFrame() {
    // A duplicate marked for destruction may still get its first frame, and must not initialise
    // the ads again.
    if (Instance != this) return;
    InitializeAds();
    CallEvery("UpdateAllRewardedButtonStates", kRefreshSeconds, kRefreshSeconds,
              &MonetizationManager::UpdateAllRewardedButtonStates);
    for (const auto& button : std::vector(*rewardedButtons)) {
        if (button) button->Initialize();
    }
}

void MonetizationManager::OnFrame() {
    // The queue is tested again after each action, so whatever an action adds still runs in this
    // frame.
    while (!callbacksToRun.empty()) {
        // Taken off first, so that a reward that faults is not paid again in the next frame.
        const Action action = callbacksToRun.front();
        callbacksToRun.erase(callbacksToRun.begin());
        (this->*action)();
    }
}

void MonetizationManager::InitializeAds() {
    // Subscribed before the call, so that a provider that answers at once is heard.
    Ads().OnInitialized.Add(this, &MonetizationManager::OnAdsInitialized);
    Ads().Initialize(Settings::Text("ads.key"));
    m_RewardedAdState = AdState::NOT_READY;
    if (!TEST_MODE) return;
    Log::Error("The ad integration can't be validated");
    if (ActivateAds) Log::Error("Ad Test Mode enabled");
}

void MonetizationManager::OnAdsInitialized(bool consentApplies) {
    InitRewardedVideo();
    const Ref<GDPRManager> consent = GDPRManager::Instance;
    if (!consent || !consentApplies) return;
    // An answer given earlier is passed on straight away. Otherwise the player is asked, and the
    // answer arrives through GDPRManager_OnConsentStateReady.
    if (consent->ConsentAsked()) {
        Ads().SetUserConsent(consent->HasConsent());
    } else {
        consent->AskConsent();
    }
}

void MonetizationManager::GDPRManager_OnConsentStateReady(bool consentState) {
    Ads().SetUserConsent(consentState);
}

void MonetizationManager::InitRewardedVideo() {
    AdService& ads = Ads();
    ads.OnLoadFailed.Add(this, &MonetizationManager::OnRewardedAdFailedEvent);
    ads.OnDisplayFailed.Add(this, &MonetizationManager::OnRewardedAdFailedToDisplayEvent);
    ads.OnDisplayed.Add(this, &MonetizationManager::OnRewardedAdDisplayedEvent);
    ads.OnHidden.Add(this, &MonetizationManager::OnRewardedAdDismissedEvent);
    ads.OnRewarded.Add(this, &MonetizationManager::OnRewardedAdReceivedRewardEvent);
    // Loading comes after the subscriptions, so that a failure of the first load already leads to
    // a retry.
    LoadRewardedAd();
}

void MonetizationManager::LoadRewardedAd() {
    if (Android_rewardedAdUnitId.empty()) {
        Log::Error("The rewarded ad unit id is empty");
        return;
    }
    Ads().LoadRewarded(Android_rewardedAdUnitId);
}

void MonetizationManager::SetButtonStatus(bool isActive) {
    // A copy, since showing one button may register another.
    for (const auto& button : std::vector(*rewardedButtons)) {
        if (button) button->SetStatus(isActive);
    }
}

void MonetizationManager::ShowRewarded(const std::string& type, const Ref<RewardedButton>& buttonClicked) {
    // Remembered for the later payout, which has no other way to know which button was pressed.
    lastRewardedButtonClicked = buttonClicked;
    lastRewardTypeShowing = type;
    if (!isRewardedAdAvailable()) {
        Log::Warning("No rewarded loaded to display");
        HideAllRewardedButtons();
        return;
    }
    SetCameraState(false);
    CountVideo(type);
    m_RewardedAdState = AdState::NOT_READY;
    // Cleared together with the move to Playing and before the video starts: an earlier result
    // must not count for this one, and EndVideo ignores events unless the stage is Playing.
    hasCompletedLastRewarded = false;
    m_Stage = VideoStage::Playing;
    Ads().ShowRewarded(Android_rewardedAdUnitId);
    HideAllRewardedButtons();
    PauseGame();
}

void MonetizationManager::CountVideo(const std::string& type) {
    rewardedTotalCount = SaturatingAdd(rewardedTotalCount, 1);
    Prefs::SetInt(Key_RewardedTotalCount, rewardedTotalCount);
    const std::string count = ToText(rewardedTotalCount);

    Analytics().Design("Rewarded:Displayed:" + type);
    Attribution().Track("af_Ads_Rewarded_DisplayedType_" + type);
    // Videos 1 to 20 are all reported by number, 21 to 24 are not, and 25 is, then 30 and so on.
    if (rewardedTotalCount <= kFirstVideos || rewardedTotalCount % kMilestoneStep == 0) {
        Attribution().Track("af_Ads_" + count + "_Rewarded_Watched");
    }
    Attribution().Track("af_Ads_Rewarded_Displayed", {{"af_rewardType", type}, {"af_rewardedCount", count}});
}

void MonetizationManager::OnRewardedAdFailedEvent() {
    // A load that fails again comes back here, so attempts go on three seconds apart until one
    // succeeds.
    CallAfter("LoadRewardedAd", kLoadRetrySeconds, &MonetizationManager::LoadRewardedAd);
}

void MonetizationManager::OnRewardedAdDisplayedEvent() {
    SetLoadingLock(true);
    SetCameraState(false);
}

void MonetizationManager::OnRewardedAdDismissedEvent() {
    // The next video starts loading as soon as this one is hidden, to be ready for the next offer.
    LoadRewardedAd();
    EndVideo();
}

void MonetizationManager::OnRewardedAdReceivedRewardEvent() {
    m_RewardedAdState = AdState::NOT_READY;
    // Ending counts as well as Playing: if the hiding is reported first, a reward that arrives
    // before the queued TryReward has run is still paid. Once the stage is None, a late report
    // changes nothing.
    if (m_Stage != VideoStage::None) hasCompletedLastRewarded = true;
    EndVideo();
}

// The provider may report the reward and the hiding in either order; only the first of them queues the outcome.
void MonetizationManager::EndVideo() {
    // The view and the lock screen are restored before the stage is tested, so a second event does
    // no harm by repeating it.
    SetCameraState(true);
    SetLoadingLock(false);
    if (m_Stage != VideoStage::Playing) return;
    m_Stage = VideoStage::Ending;
    // The outcome is queued ahead of the resume, so the music starts again after the reward has
    // been handled.
    callbacksToRun.push_back(&MonetizationManager::TryReward);
    callbacksToRun.push_back(&MonetizationManager::ResumeGame);
}

void MonetizationManager::TryReward() {
    // Reset before the button is called, so a reward that faults does not leave the manager stuck
    // at Ending.
    m_Stage = VideoStage::None;
    // The exchange reads the flag and clears it in one step, so a completed video is paid once.
    if (std::exchange(hasCompletedLastRewarded, false)) {
        ValidateRewarded();
    } else {
        CloseRewardedBeforeValidation();
    }
}

void MonetizationManager::ValidateRewarded() {
    // The button may be gone by now, for example with its scene; the video is still reported as
    // watched.
    if (lastRewardedButtonClicked) lastRewardedButtonClicked->CollectReward();
    Analytics().Design("Rewarded:Watched:" + lastRewardTypeShowing);
    Attribution().Track("af_Ads_Rewarded_Watched");
    hasCompletedLastRewarded = false;
}

void MonetizationManager::CloseRewardedBeforeValidation() {
    if (lastRewardedButtonClicked) lastRewardedButtonClicked->RewardedClosed();
    Analytics().Design("Rewarded:Closed:" + lastRewardTypeShowing);
    Attribution().Track("af_Ads_Rewarded_Closed");
}

void MonetizationManager::Editor_ValidateRewarded() {
    Log::Error("Auto validate Rewarded video in editor");
    // Takes the same way through the queue as a real video, but goes directly to the payout
    // without TryReward.
    callbacksToRun.push_back(&MonetizationManager::ValidateRewarded);
}

void MonetizationManager::SetCameraState(bool enabled) {
    // The camera found is kept for later calls. When the reference is empty the main camera is
    // tried first, then any camera in the scene.
    if (!m_CurrentCamera) m_CurrentCamera = Camera::Main();
    if (!m_CurrentCamera) m_CurrentCamera = FindInScene<Camera>();
    if (!m_CurrentCamera) {
        Log::Error("No camera found");
    } else if (CameraManager::Instance) {
        CameraManager::Instance->SetCamerasEnabled(enabled);
    } else {
        // Without a camera manager the camera stays on but draws no layers, and _visibleThings
        // brings the picture back.
        m_CurrentCamera->CullingMask = enabled ? _visibleThings : kNoLayers;
    }
}

void MonetizationManager::PauseGame() {
    if (const auto music = AmbientMusic()) music->Pause();
}

void MonetizationManager::ResumeGame() {
    if (const auto music = AmbientMusic()) music->Resume();
}

}
