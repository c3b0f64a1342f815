#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace recess {

class Label;

enum class AnnouncementIconName {
    LEVEL_UP,
    TOOK_FRIST_PLACE,
    LOST_FIRST_PLACE,
    KILLED_SOMEONE,
    REMAINING_PLAYERS,
    TIMER_UPDATE,
};

/// Marks its object as one of the banner's pictures.
class AnnouncementIcon : public Component {
public:
    AnnouncementIconName IconName = AnnouncementIconName::LEVEL_UP;
};

/// Slides one banner at a time in from the side and out again. A new announcement replaces the last at once.
class AnnouncementManager : public Component {
public:
    static inline Ref<AnnouncementManager> Instance;

    std::vector<Ref<AnnouncementIcon>> AvailableIcons;
    Ref<Object> BannerGO;
    Ref<Label> BannerText;
    /// The banner's local x while it is out of view.
    float X_BannerMovement = 3000;
    float AnimationDuration = 0.25f;
    Ease InAnimationEase = Ease::OutCubic;
    Ease OutAnimationEase = Ease::InCubic;

    /// `duration` includes the slide in.
    void DisplayAnnouncement(std::string message, AnnouncementIconName icon, float duration);
    void DiscardAnnouncement();
    void SetIcon(AnnouncementIconName name);
    void SetMessage(std::string txt);

private:
    void OnCreated() override;
    Tween SlideTo(float x, Ease ease);

    Vector3 inPosition{0};
    TweenId tweenBanner = kNoTween;
};

/// Shows a message on the scene's banner for the usual two seconds.
void Announce(std::string message, AnnouncementIconName icon);

}
