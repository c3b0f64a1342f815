/*
 * Runs a single banner: a new message resets its picture, text and position, slides it in, and
 * schedules the slide out. Both slides go through `SlideTo`, which keeps at most one of them
 * alive.
 */
#include "games/shared/match/announcement_manager.h"

#include "engine/ui/label.h"

namespace recess {
namespace {

constexpr std::string_view kDiscardCall = "DiscardAnnouncement";
constexpr float kUsualSeconds = 2;

}

void AnnouncementManager::OnCreated() {
    Instance = this;
    inPosition = BannerGO->LocalPosition();
    // Only x is replaced, so the banner keeps the height it was laid out at.
    inPosition.x = X_BannerMovement;
    BannerGO->SetActive(false);
}

void AnnouncementManager::DisplayAnnouncement(std::string message, AnnouncementIconName icon, float duration) {
    BannerGO->SetActive(true);
    SetIcon(icon);
    SetMessage(std::move(message));
    BannerGO->SetLocalPosition(inPosition);
    SlideTo(0, InAnimationEase);
    // The last message's pending call would end this one early: shown at 0 s and 1.5 s for 2 s
    // each, the second would leave at 2 s, not 3.5 s.
    CancelCalls(kDiscardCall);
    CallAfter(kDiscardCall, duration, &AnnouncementManager::DiscardAnnouncement);
}

void AnnouncementManager::DiscardAnnouncement() {
    SlideTo(X_BannerMovement, OutAnimationEase).ThenDeactivate();
}

void AnnouncementManager::SetIcon(AnnouncementIconName name) {
    for (const auto& icon : AvailableIcons) icon->Owner().SetActive(icon->IconName == name);
}

void AnnouncementManager::SetMessage(std::string txt) {
    BannerText->Text = std::move(txt);
}

Tween AnnouncementManager::SlideTo(float x, Ease ease) {
    // A slide out that is still running would pull against the new slide, and switch the banner
    // off at its end.
    CancelTween(tweenBanner);
    const Tween slide = TweenLocalPosition(BannerGO, Axis::X, x, AnimationDuration).Ease(ease);
    tweenBanner = slide;
    return slide;
}

void Announce(std::string message, AnnouncementIconName icon) {
    AnnouncementManager::Instance->DisplayAnnouncement(std::move(message), icon, kUsualSeconds);
}

}
