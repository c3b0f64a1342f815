/*
 * Steps through the pictures on a repeating timer, nudging the object at each change.
 */
#include "framework/motion/sprite_slideshow.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/util/extensions.h"

namespace recess {
namespace {

constexpr std::string_view kTimer = "ShowNextSlide";
constexpr float kNudge = 10;
constexpr float kNudgeSeconds = 0.05f;

}

void SpriteSlideshow::OnCreated() {
    Reshuffle();
    CallEvery(kTimer, 0, TimeBetweenSlides, &SpriteSlideshow::ShowNextSlide);
}

void SpriteSlideshow::ShowNextSlide() {
    if (ImagesToShow.empty()) {
        // Ends the timer, so that the error is not logged again at each tick.
        StopSlideShow();
        return Log::Error("Slideshow has no images to show");
    }
    // Advances before showing, so three pictures come up at indexes 1, 2, 0, 1. Reshuffling waits
    // for the wrap, so a full round shows each entry once.
    if (++currentImageIndex >= Count(ImagesToShow)) {
        currentImageIndex = 0;
        Reshuffle();
    }
    Owner().Get<Image>().Picture = ImagesToShow[currentImageIndex];
    ChangeSlideAnimation();
}

void SpriteSlideshow::StopSlideShow() {
    CancelCalls(kTimer);
}

void SpriteSlideshow::ChangeSlideAnimation() {
    TweenLocalPosition(this, Axis::X, Owner().LocalPosition().x + kNudge, kNudgeSeconds).PingPong(1);
}

void SpriteSlideshow::Reshuffle() {
    if (ShuffleSlideshow) IListExtensions::Shuffle(ImagesToShow);
}

}
