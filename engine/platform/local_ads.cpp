/*
 * Plays the house clip in the role of an ad network and raises the events of AdService. Loading
 * puts a unit into m_ReadyUnits, ShowRewarded takes it out, and Display starts the clip, whose
 * Ended event leads to Hide. Results are raised from posted callbacks, not within the caller's own
 * request. The mode is read again at each step, so a changed setting can affect a unit that is
 * already loaded.
 */
#include <set>

#include "engine/math/format.h"
#include "engine/platform/ad_mode.h"
#include "engine/platform/ads.h"
#include "engine/platform/house_clip.h"
#include "engine/platform/service_callbacks.h"
#include "engine/platform/settings.h"
#include "engine/tween/tween.h"

namespace recess {
namespace {

constexpr int kNoFillError = 204;
constexpr int kDisplayError = 500;
constexpr const char* kRewardLabel = "reward";

/// Plays the house clip, or fails in the way that the setting "ads.mode" asks for.
class LocalAds final : public AdService {
public:
    void Initialize(const std::string& /*key*/) override {
        Record("initialize");
        PostServiceCallback([this] { OnInitialized.Raise(Settings::Flag("ads.consent_applies")); });
    }

    void SetUserConsent(bool consent) override { Record("consent", ToText(consent)); }

    void LoadRewarded(const std::string& unit) override {
        Record("load", unit);
        // In mode None the request gets no answer at all, neither loaded nor failed.
        if (Mode() != AdMode::None) PostServiceCallback([this, unit] { FinishLoading(unit); });
    }

    bool IsRewardedReady(const std::string& unit) const override { return m_ReadyUnits.contains(unit); }

    void ShowRewarded(const std::string& unit) override {
        Record("show", unit);
        // The unit is used up at once, even if the display then fails, so a second show needs
        // another load.
        const bool ready = m_ReadyUnits.erase(unit) > 0;
        PostServiceCallback([this, unit, ready] {
            // A clip still on screen makes this show fail, so two never overlap.
            if (ready && !m_Clip && Mode() != AdMode::FailDisplay) {
                Display(unit);
            } else {
                Record("display-failed", unit);
                OnDisplayFailed.Raise(unit, kDisplayError);
            }
        });
    }

private:
    // A text that names no known mode counts as House.
    static AdMode Mode() { return ParseAdMode(Settings::Text("ads.mode")).value_or(AdMode::House); }
    static void Record(const char* kind, const std::string& name = {}) { Journal::Record({"ads", kind, name}); }

    void FinishLoading(const std::string& unit) {
        if (Mode() == AdMode::FailLoad) {
            Record("load-failed", unit);
            OnLoadFailed.Raise(unit, kNoFillError);
            return;
        }
        m_ReadyUnits.insert(unit);
        Record("loaded", unit);
        OnLoaded.Raise(unit);
    }

    void Display(const std::string& unit) {
        const float seconds = Settings::Number("ads.clip_seconds");
        m_Clip = HouseClip::Show(seconds);
        // In CloseEarly no reward is given, even if the clip reports that it was watched.
        m_Clip->Ended.Add(m_Clip, [this, unit](bool watched) { Hide(unit, watched && Mode() != AdMode::CloseEarly); });
        // A clip of 10 seconds is closed after 5, in unscaled time like the clip's own countdown.
        if (Mode() == AdMode::CloseEarly)
            TweenWait(m_Clip, seconds / 2).Unscaled().OnComplete(m_Clip, &HouseClip::Close);
        Record("displayed", unit);
        OnDisplayed.Raise(unit);
    }

    void Hide(const std::string& unit, bool rewarded) {
        // The reward is posted ahead of the hidden event, and both carry a copy of the unit's
        // name.
        if (rewarded) {
            PostServiceCallback([this, unit] {
                Record("rewarded", unit);
                OnRewarded.Raise(unit, kRewardLabel, 1);
            });
        }
        PostServiceCallback([this, unit] {
            Record("hidden", unit);
            OnHidden.Raise(unit);
        });
    }

    std::set<std::string> m_ReadyUnits;
    Ref<HouseClip> m_Clip;
};

RunScoped<LocalAds> g_Ads;

}

AdService& Ads() {
    return *g_Ads;
}

}
