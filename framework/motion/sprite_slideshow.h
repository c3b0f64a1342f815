#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace recess {

/// Shows a list of pictures in turn in the `Image` on its object, beginning with the second.
class SpriteSlideshow : public Component {
public:
    std::vector<Sprite> ImagesToShow;
    /// Shuffles the list at the start and after each round.
    bool ShuffleSlideshow = false;
    float TimeBetweenSlides = 0.5f;
    int currentImageIndex = 0;

    void ShowNextSlide();
    void StopSlideShow();
    /// Nudges the picture sideways.
    virtual void ChangeSlideAnimation();

protected:
    void OnCreated() override;

private:
    void Reshuffle();
};

}
